// The private sound server: started in the user's mode, not --system, since a system
// instance lives at a fixed place shared by the whole machine (/var/run/pulse) and wants
// its own user and group; as root the user's mode only warns. Its runtime, state and
// home folders are a temporary folder, it loads no default script (-n) and no client
// may spawn a server of its own.
#include "harness/pulse_server.h"

#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "harness/wait.h"

namespace e2e {
namespace {

// The recorder's fragment: how often the monitor's samples come, and so how finely an
// onset is timed. The null sink renders in blocks no longer than the shortest latency
// asked of it, so it renders this often too.
constexpr const char* kRecordLatencyMs = "2";

}  // namespace

PrivatePulse::PrivatePulse() {
  std::filesystem::create_directories(dir_ / "run");
  std::filesystem::create_directories(dir_ / "home");
  WriteFile(dir_ / "server.pa",
            "load-module module-null-sink sink_name=bench rate=44100 channels=2\n"
            "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                (dir_ / "run" / "native").string() + "\nset-default-sink bench\n");
  WriteFile(dir_ / "client.conf", "autospawn = no\n");
  Start();
}

void PrivatePulse::Start() {
  SpawnOptions server;
  server.argv = {"pulseaudio", "-n", "--file=" + (dir_ / "server.pa").string(), "--daemonize=no",
                 "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                 "--log-target=stderr"};
  server.env = {{"HOME", (dir_ / "home").string()},
                {"XDG_RUNTIME_DIR", (dir_ / "run").string()},
                {"PULSE_RUNTIME_PATH", (dir_ / "run").string()},
                {"PULSE_STATE_PATH", (dir_ / "state").string()},
                {"PULSE_CLIENTCONFIG", (dir_ / "client.conf").string()}};
  // No D-Bus session to find, and none to launch on a display.
  server.unset = {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"};
  server.output_file = (dir_ / "server.log").string();
  server_ = ChildProcess(server);

  const bool up = WaitUntil([&] { return RunToEnd({"pactl", "info"}, ClientChanges(), 5000).exit_status == 0; },
                            seconds(20), milliseconds(50));
  if (!up) throw std::runtime_error("the private PulseAudio did not come up:\n" + ReadFile(dir_ / "server.log"));

  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the recorder");
  SpawnOptions recorder;
  recorder.argv = {"parec", "--device=bench.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                   std::string("--latency-msec=") + kRecordLatencyMs};
  recorder.env = ClientEnv();
  recorder.out_fd = pipe_fds[1];
  // Its complaint when the server is killed under it goes to a log, not the test's output.
  const int log = open((dir_ / "recorder.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  recorder.err_fd = log;
  recorder_ = ChildProcess(recorder);
  close(pipe_fds[1]);
  if (log >= 0) close(log);
  reader_ = std::thread([this, from = pipe_fds[0]] { Record(from); });
  // Onsets count only once the recorder hears the sink: its first samples come late.
  if (!WaitUntil([&] { return recording_.load(); }, seconds(20))) {
    throw std::runtime_error("nothing is recorded from the private PulseAudio's sink");
  }
  std::this_thread::sleep_for(milliseconds(500));
}

PrivatePulse::~PrivatePulse() { Kill(); }

void PrivatePulse::Hang() {
  if (server_.Pid() > 0) kill(server_.Pid(), SIGSTOP);
}

void PrivatePulse::Kill() {
  if (server_.Pid() > 0) kill(server_.Pid(), SIGKILL);
  server_.End();
  recorder_.End();  // its end closes the pipe, which ends the reader
  if (reader_.joinable()) reader_.join();
  recording_ = false;
}

std::map<std::string, std::string> PrivatePulse::ClientEnv() const {
  return {{"PULSE_SERVER", "unix:" + (dir_ / "run" / "native").string()},
          {"PULSE_CLIENTCONFIG", (dir_ / "client.conf").string()},
          {"PULSE_COOKIE", (dir_ / "cookie").string()},
          {"SDL_AUDIODRIVER", "pulseaudio"}};
}

EnvChanges PrivatePulse::ClientChanges() const {
  EnvChanges changes;
  for (const auto& [name, value] : ClientEnv()) changes[name] = value;
  return changes;
}

bool PrivatePulse::HasStream(pid_t pid) const {
  const std::string streams = RunToEnd({"pactl", "list", "sink-inputs"}, ClientChanges(), 5000).out;
  return streams.find("application.process.id = \"" + std::to_string(pid) + "\"") != std::string::npos;
}

void PrivatePulse::Record(int from) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got <= 0) break;
    recording_ = true;
    onsets_.Feed(buffer, static_cast<std::size_t>(got), std::chrono::steady_clock::now());
  }
  close(from);
}

}  // namespace e2e
