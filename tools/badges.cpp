// Badges, joystick and cursor: shaded shapes with dark outlines on black.
#include "tools/badges.h"

#include <cstring>

namespace gen {
namespace {

// Draws small pictures in code, each function returning a finished image. A shape is first
// collected in a Mask from ellipses, rectangles and triangles, then Body shades it in a Tone's
// colours and outlines it. Parts are painted from back to front, so a later one hides the seams
// and loose ends of those before it, and the order of the calls matters. HandCursor differs: it
// turns a drawing made of text into a grid of codes.
struct Tone {
  Rgb base, light, dark, line;
};
// Derives the highlight and shadow from one base colour, so a caller picks just that and the
// outline. Gift also uses base and light directly for its flat ribbon.
Tone MakeTone(Rgb base, Rgb line) {
  return {base, Mix(base, RGB(255, 255, 255), 100), Shade(base, 170), line};
}
// The outline comes after the shading so that the fill cannot paint over it.
void Body(Image& im, const Mask& m, const Tone& t) {
  PaintShaded(im, m, t.base, t.light, t.dark);
  Outline(im, m, t.line);
}

}  // namespace

Image StartJoystick() {
  Image im(48, 48);
  const Rgb line = RGB(30, 20, 30);
  // base: a rounded slab seen from the front-top
  Mask base(48, 48);
  // Ellipse centres and radii count half pixels, while rectangles use whole pixels with both ends
  // included. Centre 48 with radius 40 is pixel 24 with a reach of 20, which matches the
  // rectangle's columns 4 to 43.
  FillEllipse(base, 48, 74, 40, 14);
  FillRect(base, 4, 37, 43, 42);
  FillEllipse(base, 48, 86, 40, 10);
  Body(im, base, MakeTone(RGB(60, 70, 90), line));
  Mask top(48, 48);
  FillEllipse(top, 48, 74, 36, 11);
  Paint(im, top, RGB(90, 100, 130));
  Outline(im, top, RGB(40, 45, 60));
  // fire button
  Mask btn(48, 48);
  FillEllipse(btn, 18, 74, 8, 5);
  Body(im, btn, MakeTone(RGB(255, 200, 0), line));
  // stick
  Mask stick(48, 48);
  // Both ends of the stick get hidden: the collar is painted over its foot at row 37 and the ball
  // over its top.
  FillRect(stick, 22, 12, 25, 37);
  Body(im, stick, MakeTone(RGB(190, 190, 200), line));
  Mask collar(48, 48);
  FillEllipse(collar, 48, 74, 14, 5);
  Body(im, collar, MakeTone(RGB(40, 40, 50), line));
  // ball
  Mask ball(48, 48);
  FillEllipse(ball, 48, 22, 20, 20);
  Body(im, ball, MakeTone(RGB(230, 30, 40), RGB(70, 0, 10)));
  FillRect(im, 19, 6, 21, 7, RGB(255, 200, 200));
  im.Set(19, 8, RGB(255, 200, 200));
  return im;
}

Image Balloons() {
  Image im(32, 32);
  const Rgb string = RGB(200, 200, 200);
  // The strings go first so that the balloons, with their small knots, cover the upper ends.
  Line(im, 10, 17, 15, 30, string);
  Line(im, 22, 20, 16, 30, string);
  Mask white(32, 32);
  FillEllipse(white, 20, 18, 16, 18);
  FillTriangle(white, 9, 17, 11, 17, 10, 19);
  Body(im, white, MakeTone(RGB(240, 240, 245), RGB(60, 60, 80)));
  Mask green(32, 32);
  // The balloons overlap near the middle, and the green one, painted later, stands in front.
  FillEllipse(green, 44, 24, 16, 18);
  FillTriangle(green, 21, 20, 23, 20, 22, 22);
  Body(im, green, MakeTone(RGB(60, 200, 80), RGB(10, 60, 20)));
  FillRect(im, 6, 4, 7, 6, RGB(255, 255, 255));
  FillRect(im, 18, 7, 19, 9, RGB(200, 255, 200));
  // Covers the spot where both strings end, at columns 15 and 16 of row 30.
  FillRect(im, 14, 29, 17, 30, RGB(230, 200, 60));
  return im;
}

Image Gift() {
  Image im(32, 32);
  const Rgb line = RGB(10, 50, 55);
  const Tone box = MakeTone(RGB(40, 200, 200), line);
  Mask lid(32, 32);
  FillRect(lid, 3, 11, 28, 16);
  Mask body(32, 32);
  FillRect(body, 5, 16, 26, 30);
  // Lid and body share row 16. The lid is painted second, so its edge lies across the top of the
  // body, and it sticks out two columns on each side.
  Body(im, body, box);
  Body(im, lid, box);
  const Tone rib = MakeTone(RGB(160, 60, 200), RGB(50, 10, 70));
  // The ribbon is filled straight into the image, one pixel inside the box's outer edges: it
  // starts at row 12 under the lid's top row 11 and ends at 29 above the body's last row 30.
  FillRect(im, 14, 12, 17, 29, rib.base);
  FillRect(im, 14, 12, 14, 29, rib.light);
  FillRect(im, 6, 21, 25, 24, rib.base);
  FillRect(im, 6, 21, 25, 21, rib.light);
  Mask loops(32, 32);
  FillEllipse(loops, 22, 14, 14, 8);
  FillEllipse(loops, 42, 14, 14, 8);
  FillRect(loops, 14, 9, 17, 10);
  Body(im, loops, rib);
  // Dark ovals inside the loops make them look hollow. Their centres, 13 and 51, add up to 64, the
  // picture's width in half pixels, so they mirror each other.
  Paint(im, [] {
    Mask k(32, 32);
    FillEllipse(k, 13, 14, 5, 4);
    FillEllipse(k, 51, 14, 5, 4);
    return k;
  }(), RGB(50, 10, 70));
  FillRect(im, 15, 8, 16, 10, RGB(210, 140, 240));
  return im;
}

Image Bow() {
  Image im(32, 32);
  const Rgb line = RGB(70, 0, 10);
  const Tone red = MakeTone(RGB(225, 30, 45), line);
  Mask tails(32, 32);
  // The right half of the bow mirrors the left by x -> 31 - x: corner 6 here becomes 25 in the
  // third triangle.
  FillTriangle(tails, 13, 15, 18, 18, 6, 30);
  FillTriangle(tails, 6, 30, 11, 30, 11, 24);
  FillTriangle(tails, 18, 15, 13, 18, 25, 30);
  FillTriangle(tails, 25, 30, 20, 30, 20, 24);
  Body(im, tails, MakeTone(RGB(200, 20, 35), line));
  Mask loops(32, 32);
  // The two loops reach past each other at columns 15 and 16, so they join into one mask and get a
  // single outline.
  FillTriangle(loops, 16, 14, 2, 5, 3, 22);
  FillTriangle(loops, 15, 14, 29, 5, 28, 22);
  FillEllipse(loops, 9, 27, 9, 16);
  FillEllipse(loops, 55, 27, 9, 16);
  Body(im, loops, red);
  // folds inside the loops
  Line(im, 6, 9, 12, 13, Shade(red.base, 150));
  Line(im, 25, 9, 19, 13, Shade(red.base, 150));
  Line(im, 6, 19, 12, 15, Shade(red.base, 150));
  Line(im, 25, 19, 19, 15, Shade(red.base, 150));
  Mask knot(32, 32);
  FillEllipse(knot, 32, 28, 9, 11);
  Body(im, knot, MakeTone(RGB(240, 60, 70), line));
  im.Set(14, 11, RGB(255, 170, 170));
  return im;
}

Image Torch() {
  Image im(32, 32);
  // laurel wreath: leaves along two arcs
  const Tone leaf = MakeTone(RGB(70, 170, 50), RGB(10, 50, 10));
  static const int pts[][2] = {{6, 27}, {4, 23}, {3, 19}, {3, 15}, {4, 11}, {6, 7}};
  Mask leaves(32, 32);
  for (const auto& p : pts) {
    // 2 * p + 1 is the middle of pixel p in half pixels, and 63 - 2 * p is its mirror: for p = 6
    // these are 13 and 51, the middles of columns 6 and 25.
    FillEllipse(leaves, 2 * p[0] + 1, 2 * p[1] + 1, 4, 6);
    FillEllipse(leaves, 63 - 2 * p[0], 2 * p[1] + 1, 4, 6);
  }
  Mask inner(32, 32);
  for (const auto& p : pts) {
    // The second row of leaves sits two pixels further in and one higher than the first.
    FillEllipse(inner, 2 * p[0] + 5, 2 * p[1] - 1, 4, 3);
    FillEllipse(inner, 59 - 2 * p[0], 2 * p[1] - 1, 4, 3);
  }
  // Joined before painting, so that touching leaves share one outline instead of each cutting into
  // the next.
  Or(leaves, inner);
  Line(im, 7, 29, 15, 30, RGB(200, 160, 40));
  Line(im, 24, 29, 16, 30, RGB(200, 160, 40));
  Body(im, leaves, leaf);
  // handle
  Mask handle(32, 32);
  FillTriangle(handle, 12, 13, 19, 13, 16, 29);
  FillRect(handle, 15, 13, 16, 29);
  Body(im, handle, MakeTone(RGB(200, 150, 60), RGB(60, 35, 10)));
  Mask cupM(32, 32);
  FillRect(cupM, 11, 12, 20, 14);
  Body(im, cupM, MakeTone(RGB(230, 200, 80), RGB(80, 50, 10)));
  // flame
  Mask flame(32, 32);
  FillEllipse(flame, 32, 18, 12, 10);
  FillTriangle(flame, 10, 9, 22, 9, 16, 0);
  FillTriangle(flame, 11, 8, 14, 8, 10, 3);
  FillTriangle(flame, 18, 8, 21, 8, 22, 2);
  // The flame is flat colour, not shaded. It is painted after the cup because its lower edge
  // overlaps the cup's top rows, and the bright core follows without an outline.
  Paint(im, flame, RGB(255, 120, 20));
  Outline(im, flame, RGB(200, 40, 0));
  Mask core(32, 32);
  FillEllipse(core, 32, 20, 6, 6);
  FillTriangle(core, 14, 8, 18, 8, 16, 3);
  Paint(im, core, RGB(255, 230, 90));
  return im;
}

Image Cup() {
  Image im(32, 32);
  const Rgb line = RGB(80, 45, 0);
  const Tone gold = MakeTone(RGB(240, 190, 30), line);
  Mask handles(32, 32);
  FillEllipse(handles, 9, 19, 9, 11);
  FillEllipse(handles, 55, 19, 9, 11);
  Mask holes(32, 32);
  FillEllipse(holes, 9, 19, 3, 5);
  FillEllipse(holes, 55, 19, 3, 5);
  // The holes are cut before Body runs, so the background shows through them and their rims are
  // outlined too.
  AndNot(handles, holes);
  Body(im, handles, gold);
  Mask bowl(32, 32);
  FillRect(bowl, 7, 3, 24, 8);
  FillEllipse(bowl, 32, 16, 18, 24);
  // The last argument false clears instead of fills. The ellipse is centred on row 8 with a reach
  // of 12 and would rise above the rim, so rows 0 to 2 are wiped to leave a flat top at row 3.
  FillRect(bowl, 0, 0, 31, 2, false);
  Body(im, bowl, gold);
  Mask stem(32, 32);
  FillRect(stem, 14, 19, 17, 24);
  FillRect(stem, 12, 23, 19, 24);
  Body(im, stem, gold);
  Mask base(32, 32);
  FillRect(base, 9, 25, 22, 29);
  Body(im, base, MakeTone(RGB(140, 80, 30), RGB(50, 25, 5)));
  FillRect(im, 12, 27, 19, 27, RGB(240, 190, 30));
  // shine and a star
  FillRect(im, 10, 5, 11, 12, RGB(255, 250, 200));
  static const char* star[] = {"..R..", ".RRR.", "RRRRR", ".R.R."};
  const Rgb c[] = {RGB(200, 120, 0)};
  // Five columns from 14 on are 14 to 18, which puts the star's tip at column 16.
  Stamp(im, 14, 8, star, 4, "R", c);
  return im;
}

std::vector<std::vector<int>> HandCursor() {
  // The loop below reads all 32 entries, so each needs its string: one left out would be a null
  // pointer.
  static const char* rows[32] = {
      "................................",
      "...........BB...................",
      "..........BWWB..................",
      "..........BWWB..................",
      "..........BWWB..................",
      "..........BWWB..................",
      "..........BWWBBB................",
      "..........BWWBWWBBB.............",
      "..........BWWBWWBWWBB...........",
      "..........BWWBWWBWWBWB..........",
      "..........BWWBWWBWWBWWB.........",
      ".......BB.BWWBWWBWWBWWB.........",
      "......BWWBBWWWWWWWWWWWB.........",
      "......BWWWBWWWWWWWWWWWB.........",
      ".......BWWWWWWWWWWWWWWB.........",
      ".......BWWWWWWWWWWWWWWB.........",
      "........BWWWWWWWWWWWWWB.........",
      "........BWWWWWWWWWWWWB..........",
      ".........BWWWWWWWWWWWB..........",
      ".........BWWWWWWWWWWB...........",
      "..........BWWWWWWWWWB...........",
      "..........BWWWWWWWWWB...........",
      "..........BBBBBBBBBBB...........",
      "..........BBBBBBBBBBB...........",
      "..........BBBBBBBBBBB...........",
      "..........BBBBBBBBBBB...........",
      "................................",
      "................................",
      "................................",
      "................................",
      "................................",
      "................................"};
  // Indexed by row first, then column: 0 is see-through, 1 stands for B and 2 for W. A string
  // shorter than 32 ends its row early, and the rest stays 0.
  std::vector<std::vector<int>> ink(32, std::vector<int>(32, 0));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32 && rows[y][x]; ++x)
      ink[size_t(y)][size_t(x)] = rows[y][x] == 'B' ? 1 : rows[y][x] == 'W' ? 2 : 0;
  return ink;
}

}  // namespace gen
