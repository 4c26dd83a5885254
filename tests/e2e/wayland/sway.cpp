// Starting sway headless and taking its pictures.
#include "wayland/sway.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "harness/wait.h"

namespace e2e {
namespace {

// The same number stands as text in the setpriv arguments; the two must agree, or sway could not
// enter its own folder of mode 0700.
constexpr uid_t kNobody = 65534;

// Floating every window at 0 0 makes the output's coordinates the window's own, so callers can
// take pictures and click without asking where the window is.
std::string Config(int width, int height, int scale) {
  std::ostringstream c;
  c << "xwayland disable\n"
    << "default_border none\n"
    << "default_floating_border none\n"
    << "focus_follows_mouse no\n"
    << "output * resolution " << width << "x" << height << " scale " << scale << "\n"
    << "for_window [title=\".*\"] floating enable, move position 0 0\n";
  return c.str();
}

// The first socket in the runtime folder whose name passes the test.
template <typename Test>
std::string FindSocket(const std::filesystem::path& runtime, Test test) {
  // With an error code, a folder that cannot be opened gives no entries instead of an exception,
  // and the caller sees an empty name.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(runtime, error)) {
    const std::string name = entry.path().filename().string();
    if (test(name) && entry.is_socket(error)) return name;
  }
  return {};
}

// The compositor's socket, once it listens: a "wayland-N" entry without its ".lock".
std::string FindSocket(const std::filesystem::path& runtime) {
  return FindSocket(runtime, [](const std::string& name) {
    return name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos;
  });
}

}  // namespace

// The configuration is written before the chown, so that its owner can be changed too. The
// constructor returns only once a socket is found, so ClientEnv always has a name to give.
PrivateSway::PrivateSway(int width, int height, int scale) : width_(width), height_(height), scale_(scale) {
  const bool root = geteuid() == 0;
  WriteFile(runtime_ / "config", Config(width, height, scale));
  if (root) {
    // The compositor's own user must own its runtime folder and read its configuration.
    if (chown(runtime_.Path().c_str(), kNobody, kNobody) != 0 ||
        chown((runtime_ / "config").c_str(), kNobody, kNobody) != 0) {
      throw std::runtime_error("cannot hand the runtime folder to the compositor's user");
    }
  }
  chmod(runtime_.Path().c_str(), 0700);
  SpawnOptions options;
  // setpriv replaces itself with the command that follows, so the child's pid is sway's own and
  // Kill reaches the compositor itself.
  if (root) options.argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  for (const char* a : {"sway", "-c"}) options.argv.push_back(a);
  options.argv.push_back((runtime_ / "config").string());
  options.env = {{"XDG_RUNTIME_DIR", runtime_.Path().string()},
                 {"WLR_BACKENDS", "headless"},
                 {"WLR_LIBINPUT_NO_DEVICES", "1"},
                 {"WLR_RENDERER", "pixman"},
                 {"HOME", runtime_.Path().string()}};
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK"};
  options.output_file = (runtime_ / "sway.log").string();
  server_ = ChildProcess(options);
  // Also stops waiting when sway has ended, so a failed start is reported at once and not after 20
  // seconds; the empty socket name then tells the two outcomes apart.
  WaitUntil([&] { return !(socket_ = FindSocket(runtime_.Path())).empty() || !server_.Running(); }, seconds(20));
  if (socket_.empty()) throw std::runtime_error("sway did not come up:\n" + ReadFile(runtime_ / "sway.log"));
}

std::map<std::string, std::string> PrivateSway::ClientEnv() const {
  return {{"WAYLAND_DISPLAY", socket_}, {"XDG_RUNTIME_DIR", runtime_.Path().string()}};
}

// The region is in logical units but the picture in pixels: at scale 2, a 100x50 rectangle comes
// back as 200x100.
Image PrivateSway::Shot(const Rect& r) {
  // Shared by all compositors of the program, so no two shots get the same file name.
  static int count = 0;
  const std::filesystem::path file = runtime_ / ("shot" + std::to_string(count++) + ".ppm");
  SpawnOptions options;
  std::ostringstream region;
  region << r.x << "," << r.y << " " << r.w << "x" << r.h;
  options.argv = {"grim", "-t", "ppm", "-g", region.str(), file.string()};
  for (const auto& [name, value] : ClientEnv()) options.env[name] = value;
  int status = 0;
  const pid_t pid = Spawn(options);
  if (!WaitForExit(pid, seconds(10), &status)) {
    EndProcess(pid);
    return {};
  }
  // grim's exit status is not looked at: a missing file becomes empty bytes, which ReadPpm turns
  // into an empty image.
  std::error_code error;
  const std::string bytes = std::filesystem::exists(file, error) ? ReadFile(file) : std::string();
  std::filesystem::remove(file, error);
  return ReadPpm(bytes);
}

std::optional<std::string> PrivateSway::Ask(const std::vector<std::string>& message) {
  // Looked up at each call; the socket is then named to swaymsg with -s, as SWAYSOCK is not set
  // for it here.
  const std::string ipc = FindSocket(runtime_.Path(), [](const std::string& name) {
    return name.rfind("sway-ipc.", 0) == 0;
  });
  if (ipc.empty()) return std::nullopt;
  std::vector<std::string> argv = {"swaymsg", "-s", (runtime_ / ipc).string()};
  argv.insert(argv.end(), message.begin(), message.end());
  const Finished done = RunToEnd(argv, {}, 10000);
  if (done.exit_status != 0) return std::nullopt;
  return done.out;
}

bool PrivateSway::SetScale(int scale) {
  if (!Ask({"output * scale " + std::to_string(scale)})) return false;
  // Changed only after sway agreed, since LogicalWidth and LogicalHeight divide by it: 2400 pixels
  // become 1200 units at scale 2.
  scale_ = scale;
  return true;
}

std::vector<std::string> PrivateSway::AppIds() {
  const std::optional<std::string> tree = Ask({"-t", "get_tree"});
  std::vector<std::string> ids;
  if (!tree) return ids;
  // swaymsg prints the tree as JSON; a window of X11 has a null app_id.
  static const std::regex app_id("\"app_id\"\\s*:\\s*\"([^\"]*)\"");
  // The pattern wants a quote after the colon, so null is passed over, while an empty app_id is
  // kept as an empty string.
  for (auto it = std::sregex_iterator(tree->begin(), tree->end(), app_id); it != std::sregex_iterator(); ++it) {
    ids.push_back((*it)[1]);
  }
  return ids;
}

void PrivateSway::Kill() {
  kill(server_.Pid(), SIGKILL);
  int status = 0;
  // Waits up to 10 seconds for the end, so that callers normally go on with the compositor already
  // gone.
  server_.WaitForEnd(seconds(10), &status);
}

Image ReadPpm(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  // A number that cannot be read leaves its field at 0, so empty or foreign bytes are turned away
  // here.
  if (magic != "P6" || width <= 0 || height <= 0 || depth != 255) return {};
  in.get();  // the one blank after the header
  const size_t start = static_cast<size_t>(in.tellg());
  if (bytes.size() < start + static_cast<size_t>(width) * height * 3) return {};
  Image image(width, height);
  // Unsigned, so that channel values above 127 do not turn negative.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + start;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, p += 3) image.Set(x, y, Rgb{p[0], p[1], p[2]});
  return image;
}

}  // namespace e2e
