// The faces, each drawn from shapes and small stamps: head, shading, dark outline, features.
#include "tools/faces.h"

#include <functional>

namespace gen {
namespace {

constexpr Rgb kInk = RGB(28, 22, 30);     // outlines and pupils: near black, never black
constexpr Rgb kWhite = RGB(250, 250, 246);
constexpr Rgb kGlint = RGB(255, 255, 255);
constexpr Rgb kMouth = RGB(120, 20, 30);
constexpr Rgb kTongue = RGB(240, 90, 110);

struct Tone {
  Rgb base, light, dark, line;
};
Tone MakeTone(Rgb base, Rgb line = kInk) {
  return {base, Mix(base, RGB(255, 255, 255), 90), Shade(base, 176), line};
}
// A head or part: shaded fill and a dark outline along its edge.
void Body(Image& im, const Mask& m, const Tone& t) {
  PaintShaded(im, m, t.base, t.light, t.dark);
  Outline(im, m, t.line);
}
Mask Ellipse(int cx2, int cy2, int rx2, int ry2) {
  Mask m(32, 32);
  FillEllipse(m, cx2, cy2, rx2, ry2);
  return m;
}
// A filled open mouth: the lower half of an ellipse centred on (cx2/2, y), outlined.
void OpenMouth(Image& im, int cx2, int y, int rx2, int ry2, Rgb inside, Rgb line) {
  Mask m(32, 32);
  FillEllipse(m, cx2, 2 * y, rx2, ry2);
  FillRect(m, 0, 0, 31, y - 1, false);
  Paint(im, m, inside);
  Outline(im, m, line);
}
// A thin smile: the lower rim of an ellipse, one pixel thick.
void Smile(Image& im, int cx2, int y, int rx2, int ry2, Rgb c) {
  Mask outer(32, 32), inner(32, 32);
  FillEllipse(outer, cx2, 2 * y, rx2, ry2);
  FillEllipse(inner, cx2, 2 * y - 2, rx2, ry2);
  AndNot(outer, inner);
  FillRect(outer, 0, 0, 31, y - 1, false);
  Paint(im, outer, c);
}

// Q: the classic yellow smiley, beaming.
Image Smiley() {
  Image im(32, 32);
  const Tone t = MakeTone(RGB(255, 214, 40), RGB(120, 70, 10));
  Body(im, Ellipse(32, 33, 28, 28), t);
  static const char* eye[] = {".KK.", "KWKK", "KKKK", "KKKK", "KKKK", ".KK."};
  const Rgb c[] = {kInk, kGlint};
  Stamp(im, 9, 8, eye, 6, "KW", c);
  Stamp(im, 19, 8, eye, 6, "KW", c);
  OpenMouth(im, 32, 18, 20, 16, kMouth, RGB(120, 70, 10));
  FillRect(im, 8, 19, 23, 19, kWhite);           // teeth
  FillRect(im, 13, 24, 18, 24, kTongue);          // tongue
  FillRect(im, 14, 23, 17, 23, kTongue);
  im.Set(6, 16, RGB(255, 150, 60));
  im.Set(7, 16, RGB(255, 150, 60));
  im.Set(24, 16, RGB(255, 150, 60));
  im.Set(25, 16, RGB(255, 150, 60));
  return im;
}

// W: a green alien with a big cranium, black almond eyes and two antennae.
Image Alien() {
  Image im(32, 32);
  const Tone t = MakeTone(RGB(130, 220, 70), RGB(20, 70, 20));
  Mask m = Ellipse(32, 28, 26, 20);
  Mask jaw(32, 32);
  FillTriangle(jaw, 4, 16, 27, 16, 16, 30);
  FillEllipse(jaw, 32, 52, 10, 10);
  Or(m, jaw);
  // antennae
  Line(im, 11, 6, 7, 2, RGB(100, 190, 60));
  Line(im, 20, 6, 24, 2, RGB(100, 190, 60));
  Body(im, m, t);
  const Rgb ball = RGB(255, 80, 200);
  FillRect(im, 5, 0, 7, 2, ball);
  FillRect(im, 24, 0, 26, 2, ball);
  im.Set(5, 0, RGB(255, 200, 240));
  im.Set(24, 0, RGB(255, 200, 240));
  static const char* left[] = {"KK....", "KKKK..", "KWKKK.", "KKKKKK", ".KKKKK", "..KKKK", "...KK."};
  static const char* right[] = {"....KK", "..KKKK", ".KKKWK", "KKKKKK", "KKKKK.", "KKKK..", ".KK..."};
  const Rgb c[] = {RGB(16, 20, 40), RGB(180, 240, 255)};
  Stamp(im, 7, 13, left, 7, "KW", c);
  Stamp(im, 19, 13, right, 7, "KW", c);
  FillRect(im, 14, 25, 17, 25, RGB(20, 70, 20));
  return im;
}

// E: a blue robot: square head, antenna, glowing visor eyes, a grille mouth, bolts.
Image Robot() {
  Image im(32, 32);
  const Tone t = MakeTone(RGB(110, 150, 220), RGB(20, 30, 70));
  Mask m(32, 32);
  FillRect(m, 5, 7, 26, 28);
  m.Set(5, 7, false);
  m.Set(26, 7, false);
  m.Set(5, 28, false);
  m.Set(26, 28, false);
  Mask ears(32, 32);
  FillRect(ears, 2, 14, 5, 21);
  FillRect(ears, 26, 14, 29, 21);
  Body(im, ears, MakeTone(RGB(80, 100, 150), RGB(20, 30, 70)));
  Body(im, m, t);
  FillRect(im, 15, 3, 16, 6, RGB(150, 150, 170));
  FillRect(im, 14, 0, 17, 2, RGB(255, 60, 40));
  im.Set(14, 0, RGB(255, 170, 150));
  // visor
  FillRect(im, 8, 11, 23, 17, RGB(20, 30, 70));
  FillRect(im, 9, 12, 14, 16, RGB(60, 230, 255));
  FillRect(im, 17, 12, 22, 16, RGB(60, 230, 255));
  FillRect(im, 10, 13, 13, 15, RGB(200, 255, 255));
  FillRect(im, 18, 13, 21, 15, RGB(200, 255, 255));
  // grille
  FillRect(im, 9, 21, 22, 25, RGB(20, 30, 70));
  for (int x = 10; x <= 21; x += 2) FillRect(im, x, 22, x, 24, RGB(200, 210, 230));
  // bolts
  im.Set(7, 9, RGB(40, 60, 110));
  im.Set(24, 9, RGB(40, 60, 110));
  im.Set(7, 26, RGB(40, 60, 110));
  im.Set(24, 26, RGB(40, 60, 110));
  return im;
}

// R: a pink pig, winking, with a snout and floppy ears.
Image Pig() {
  Image im(32, 32);
  const Tone t = MakeTone(RGB(255, 160, 190), RGB(110, 30, 60));
  Mask ears(32, 32);
  FillTriangle(ears, 3, 2, 4, 12, 12, 6);
  FillTriangle(ears, 28, 2, 27, 12, 19, 6);
  Body(im, ears, MakeTone(RGB(240, 120, 160), RGB(110, 30, 60)));
  Body(im, Ellipse(32, 36, 28, 26), t);
  // open eye (left) and winking eye (right)
  static const char* eye[] = {"KK", "KK", "KW"};
  const Rgb c[] = {kInk, kGlint};
  Stamp(im, 9, 11, eye, 3, "KW", c);
  static const char* wink[] = {"K...K", ".KKK."};
  Stamp(im, 19, 12, wink, 2, "K", c);
  // snout
  Mask snout = Ellipse(32, 41, 14, 10);
  Body(im, snout, MakeTone(RGB(240, 110, 150), RGB(110, 30, 60)));
  FillRect(im, 13, 19, 14, 21, RGB(110, 30, 60));
  FillRect(im, 18, 19, 19, 21, RGB(110, 30, 60));
  Smile(im, 32, 24, 10, 6, RGB(110, 30, 60));
  // blush
  FillRect(im, 5, 17, 7, 18, RGB(255, 100, 130));
  FillRect(im, 24, 17, 26, 18, RGB(255, 100, 130));
  return im;
}

// T: an orange whiz with round glasses, a quiff of hair and a toothy grin.
Image Nerd() {
  Image im(32, 32);
  const Tone t = MakeTone(RGB(255, 150, 50), RGB(100, 40, 10));
  const Mask head = Ellipse(32, 35, 26, 28);
  Body(im, head, t);
  // hair: a fringe swept to the left, and a quiff on top
  Mask hair(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (head.At(x, y) && y <= 6 + (x < 20 ? (20 - x) / 3 : 0)) hair.Set(x, y);
  FillTriangle(hair, 13, 4, 19, 4, 20, 0);
  Body(im, hair, MakeTone(RGB(130, 70, 35), RGB(50, 20, 10)));
  // glasses
  Mask rims = Ellipse(21, 27, 10, 10);
  Or(rims, Ellipse(43, 27, 10, 10));
  Paint(im, rims, RGB(190, 230, 255));
  Outline(im, rims, RGB(30, 30, 60));
  FillRect(im, 15, 13, 16, 13, RGB(30, 30, 60));
  FillRect(im, 3, 12, 5, 12, RGB(30, 30, 60));
  FillRect(im, 26, 12, 28, 12, RGB(30, 30, 60));
  FillRect(im, 9, 12, 11, 14, kInk);
  FillRect(im, 20, 12, 22, 14, kInk);
  im.Set(9, 12, kGlint);
  im.Set(20, 12, kGlint);
  // grin with buck teeth
  OpenMouth(im, 32, 21, 16, 10, kMouth, RGB(100, 40, 10));
  FillRect(im, 13, 22, 18, 24, kWhite);
  FillRect(im, 16, 22, 16, 24, RGB(200, 200, 200));
  return im;
}

// Y: a purple one-eyed monster with a shaggy top and two fangs.
Image Cyclops() {
  Image im(32, 32);
  const Tone t = MakeTone(RGB(160, 80, 220), RGB(40, 10, 70));
  Mask m = Ellipse(32, 36, 28, 26);
  for (int i = 0; i < 5; ++i) FillTriangle(m, 4 + 5 * i, 8, 10 + 5 * i, 8, 7 + 5 * i, 1 + (i % 2) * 2);
  Body(im, m, t);
  Mask eye = Ellipse(32, 28, 16, 16);
  Paint(im, eye, kWhite);
  Outline(im, eye, RGB(40, 10, 70));
  Paint(im, Ellipse(32, 30, 8, 8), RGB(60, 200, 80));
  FillRect(im, 15, 14, 16, 15, kInk);
  im.Set(14, 12, kGlint);
  OpenMouth(im, 32, 22, 20, 10, kMouth, RGB(40, 10, 70));
  static const char* fang[] = {"WW", "WW", ".W"};
  const Rgb c[] = {kWhite};
  Stamp(im, 10, 23, fang, 3, "W", c);
  Stamp(im, 20, 23, fang, 3, "W", c);
  return im;
}

// U: a jack-o'-lantern with a glowing carved face and a green stem.
Image Pumpkin() {
  Image im(32, 32);
  const Rgb line = RGB(90, 30, 0);
  Mask m = Ellipse(32, 38, 30, 24);
  const Tone t = MakeTone(RGB(240, 110, 20), line);
  Body(im, m, t);
  // ribs
  for (int y = 9; y <= 29; ++y) {
    const int dy = y - 19, bow = (dy * dy) / 25;
    im.Set(10 + bow, y, RGB(190, 70, 10));
    im.Set(21 - bow, y, RGB(190, 70, 10));
  }
  Mask stem(32, 32);
  FillRect(stem, 14, 2, 17, 8);
  FillRect(stem, 17, 1, 20, 3);
  Body(im, stem, MakeTone(RGB(80, 160, 40), RGB(20, 60, 10)));
  const Rgb glow = RGB(255, 230, 80);
  Mask eyes(32, 32);
  FillTriangle(eyes, 6, 16, 13, 16, 10, 11);
  FillTriangle(eyes, 18, 16, 25, 16, 21, 11);
  FillTriangle(eyes, 14, 20, 17, 20, 16, 17);
  Paint(im, eyes, glow);
  Outline(im, eyes, RGB(255, 160, 30));
  static const char* mouth[] = {"YY.........YY", "YYYY.YYY.YYYY", ".YYYYYYYYYYY.", "..YYY.YYYY..."};
  const Rgb c[] = {glow};
  Stamp(im, 9, 22, mouth, 4, "Y", c);
  return im;
}

// I: a grinning white skull.
Image Skull() {
  Image im(32, 32);
  const Rgb line = RGB(60, 50, 60);
  Mask m = Ellipse(32, 28, 28, 26);
  FillRect(m, 9, 22, 22, 29);
  Body(im, m, MakeTone(RGB(235, 232, 220), line));
  const Rgb hole = RGB(50, 36, 52);
  Mask sockets = Ellipse(20, 28, 10, 12);
  Or(sockets, Ellipse(44, 28, 10, 12));
  Paint(im, sockets, hole);
  im.Set(10, 14, RGB(255, 60, 60));
  im.Set(22, 14, RGB(255, 60, 60));
  Mask nose(32, 32);
  FillTriangle(nose, 14, 22, 17, 22, 16, 18);
  Paint(im, nose, hole);
  FillRect(im, 10, 25, 21, 25, line);
  for (int x = 11; x <= 21; x += 3) FillRect(im, x, 24, x, 28, line);
  FillRect(im, 10, 28, 21, 28, line);
  return im;
}

// O: a grey cat with pointed ears, green slit eyes and whiskers.
Image Cat() {
  Image im(32, 32);
  const Rgb line = RGB(40, 40, 55);
  Mask m = Ellipse(32, 38, 28, 22);
  FillTriangle(m, 3, 2, 5, 15, 13, 10);
  FillTriangle(m, 28, 2, 26, 15, 18, 10);
  Body(im, m, MakeTone(RGB(170, 170, 185), line));
  Mask inner(32, 32);
  FillTriangle(inner, 5, 6, 6, 12, 10, 10);
  FillTriangle(inner, 26, 6, 25, 12, 21, 10);
  Paint(im, inner, RGB(255, 160, 190));
  static const char* eye[] = {".GG.", "GGKG", "GGKG", "GGKG", ".GG."};
  const Rgb c[] = {RGB(120, 230, 60), kInk};
  Stamp(im, 8, 13, eye, 5, "GK", c);
  Stamp(im, 19, 13, eye, 5, "GK", c);
  FillRect(im, 15, 19, 16, 19, RGB(255, 120, 160));
  im.Set(15, 20, RGB(255, 120, 160));
  im.Set(16, 20, RGB(255, 120, 160));
  static const char* mouth[] = {"..K..", "K.K.K", ".K.K."};
  const Rgb k[] = {line};
  Stamp(im, 14, 21, mouth, 3, "K", k);
  const Rgb w = RGB(240, 240, 250);
  Line(im, 1, 18, 9, 20, w);
  Line(im, 1, 23, 9, 21, w);
  Line(im, 22, 20, 30, 18, w);
  Line(im, 22, 21, 30, 23, w);
  return im;
}

// P: a green frog with bulging eyes and its tongue out.
Image Frog() {
  Image im(32, 32);
  const Rgb line = RGB(10, 50, 20);
  Mask m = Ellipse(32, 40, 30, 20);
  Or(m, Ellipse(18, 18, 12, 12));
  Or(m, Ellipse(46, 18, 12, 12));
  Body(im, m, MakeTone(RGB(40, 170, 70), line));
  Paint(im, Ellipse(18, 18, 8, 8), kWhite);
  Paint(im, Ellipse(46, 18, 8, 8), kWhite);
  FillRect(im, 9, 8, 10, 10, kInk);
  FillRect(im, 22, 8, 23, 10, kInk);
  im.Set(9, 8, kGlint);
  im.Set(22, 8, kGlint);
  // belly tint
  Mask belly = Ellipse(32, 52, 18, 8);
  Paint(im, belly, RGB(190, 230, 110));
  // mouth and tongue
  Smile(im, 32, 18, 24, 8, line);
  Mask tongue = Ellipse(40, 46, 7, 9);
  FillRect(tongue, 18, 19, 21, 20);
  Paint(im, tongue, kTongue);
  Outline(im, tongue, RGB(130, 20, 40));
  im.Set(20, 23, RGB(190, 50, 80));
  FillRect(im, 6, 17, 6, 17, line);
  FillRect(im, 25, 17, 25, 17, line);
  return im;
}

// A: a pale ghost with a wavy hem, gasping in surprise.
Image Ghost() {
  Image im(32, 32);
  const Rgb line = RGB(40, 50, 90);
  Mask m = Ellipse(32, 28, 26, 26);
  FillRect(m, 3, 14, 28, 25);
  for (int i = 0; i < 4; ++i) FillEllipse(m, 10 + 13 * i - 3, 52, 7, 8);
  Body(im, m, MakeTone(RGB(220, 230, 255), line));
  static const char* eye[] = {".KK.", "KWKK", "KKKK", "KKKK", ".KK."};
  const Rgb c[] = {RGB(30, 30, 70), kGlint};
  Stamp(im, 8, 10, eye, 5, "KW", c);
  Stamp(im, 19, 10, eye, 5, "KW", c);
  Mask mouth = Ellipse(32, 40, 8, 10);
  Paint(im, mouth, RGB(60, 40, 90));
  FillRect(im, 6, 16, 8, 17, RGB(255, 170, 200));
  FillRect(im, 23, 16, 25, 17, RGB(255, 170, 200));
  return im;
}

// S: a red devil with horns, angry brows, yellow eyes and a fanged grin.
Image Devil() {
  Image im(32, 32);
  const Rgb line = RGB(70, 0, 10);
  Mask horns(32, 32);
  FillTriangle(horns, 2, 0, 6, 11, 12, 7);
  FillTriangle(horns, 29, 0, 25, 11, 19, 7);
  Body(im, horns, MakeTone(RGB(250, 220, 150), RGB(90, 60, 20)));
  Body(im, Ellipse(32, 34, 28, 26), MakeTone(RGB(220, 40, 40), line));
  // brows
  Line(im, 7, 10, 13, 13, line);
  Line(im, 7, 11, 13, 14, line);
  Line(im, 24, 10, 18, 13, line);
  Line(im, 24, 11, 18, 14, line);
  static const char* eyeL[] = {"YY..", "YYKY", ".YKY"};
  static const char* eyeR[] = {"..YY", "YKYY", "YKY."};
  const Rgb c[] = {RGB(255, 230, 40), kInk};
  Stamp(im, 8, 14, eyeL, 3, "YK", c);
  Stamp(im, 20, 14, eyeR, 3, "YK", c);
  OpenMouth(im, 32, 20, 20, 10, kMouth, line);
  FillRect(im, 8, 20, 23, 20, kWhite);
  static const char* fang[] = {"W", "W"};
  const Rgb w[] = {kWhite};
  Stamp(im, 10, 21, fang, 2, "W", w);
  Stamp(im, 21, 21, fang, 2, "W", w);
  // a pointed goatee
  Mask beard(32, 32);
  FillTriangle(beard, 11, 25, 20, 25, 16, 31);
  Body(im, beard, MakeTone(RGB(150, 20, 30), line));
  return im;
}

// Target 12's own face: a sleepy brown bear with round ears and a muzzle.
Image Bear() {
  Image im(32, 32);
  const Rgb line = RGB(50, 25, 10);
  Mask ears = Ellipse(11, 11, 11, 11);
  Or(ears, Ellipse(53, 11, 11, 11));
  Body(im, ears, MakeTone(RGB(150, 90, 45), line));
  Paint(im, Ellipse(11, 11, 5, 5), RGB(230, 160, 110));
  Paint(im, Ellipse(53, 11, 5, 5), RGB(230, 160, 110));
  Body(im, Ellipse(32, 34, 28, 26), MakeTone(RGB(150, 90, 45), line));
  // sleepy eyes: closed arcs
  static const char* closed[] = {"K...K", ".KKK."};
  const Rgb k[] = {line};
  Stamp(im, 8, 14, closed, 2, "K", k);
  Stamp(im, 19, 14, closed, 2, "K", k);
  Body(im, Ellipse(32, 44, 16, 12), MakeTone(RGB(230, 180, 120), line));
  FillRect(im, 14, 18, 17, 19, kInk);
  im.Set(15, 17, kInk);
  im.Set(16, 17, kInk);
  im.Set(14, 18, RGB(120, 110, 130));
  Smile(im, 32, 21, 6, 4, line);
  FillRect(im, 16, 20, 16, 21, line);
  // z z
  static const char* z[] = {"ZZZ", "..Z", ".Z.", "Z..", "ZZZ"};
  const Rgb zc[] = {RGB(180, 220, 255)};
  Stamp(im, 26, 1, z, 5, "Z", zc);
  return im;
}

}  // namespace

Image Face(int index) {
  static const std::function<Image()> kFaces[kFaceCount] = {
      Smiley, Alien, Robot, Pig, Nerd, Cyclops, Pumpkin, Skull, Cat, Frog, Ghost, Devil, Bear};
  return kFaces[index]();
}

Image IconFace() { return Smiley(); }

}  // namespace gen
