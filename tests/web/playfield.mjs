// Where things stand in the game's 585x503 playfield, and what the canvas' pixels say:
// the displays, the Start button, the faces in the open field.
export const kWidth = 585;
export const kHeight = 503;
export const kStatusBarTop = 456;
export const kStart = {x: 552, y: 480};
export const kCreditStrip = {x: 8, y: 416, w: 343, h: 38};
export const kHitsDisplay = {x: 8, y: 472, w: 97, h: 22};
export const kTimeDisplay = {x: 120, y: 472, w: 97, h: 22};
// A spot of the title picture away from the credit strip: it takes presses and does nothing.
export const kQuietSpot = {x: 290, y: 120};

export const kCaption = 'Kavix  © 2026 Telvarn Games';
export const kContactLink = 'mailto: kavix@telvarn.example';

// Inside a display's two rings: where its text and caret go.
export function textArea(display) {
  return {x: display.x + 2, y: display.y + 2, w: display.w - 4, h: display.h - 4};
}

export function inside(r, x, y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// The red text pixels of a display, as a string: equal strings, equal texts.
export function displaySignature(frame, display) {
  const area = textArea(display);
  let bits = '';
  // The caret blinks in the first columns; the text's signature leaves them out.
  for (let y = area.y; y < area.y + area.h; y++) {
    for (let x = area.x + 3; x < area.x + area.w; x++) {
      const i = (y * frame.width + x) * 4;
      const red = frame.rgba[i] > 96 && frame.rgba[i + 1] < 64 && frame.rgba[i + 2] < 64;
      bits += red ? '1' : '0';
    }
  }
  return bits;
}

// The boxes of the lone faces in the open field above the status bar.
export function findTargets(frame) {
  const seen = new Uint8Array(frame.width * kStatusBarTop);
  const lit = (x, y) => {
    const i = (y * frame.width + x) * 4;
    return frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2] > 0;
  };
  const boxes = [];
  for (let y0 = 0; y0 < kStatusBarTop; y0++) {
    for (let x0 = 0; x0 < frame.width; x0++) {
      if (seen[y0 * frame.width + x0] || !lit(x0, y0)) continue;
      const box = {x0, y0, x1: x0, y1: y0};
      const todo = [[x0, y0]];
      seen[y0 * frame.width + x0] = 1;
      while (todo.length) {
        const [x, y] = todo.pop();
        box.x0 = Math.min(box.x0, x); box.x1 = Math.max(box.x1, x);
        box.y0 = Math.min(box.y0, y); box.y1 = Math.max(box.y1, y);
        // Faces have black outlines inside them: neighbours up to 3 pixels away belong.
        for (let dy = -3; dy <= 3; dy++) {
          for (let dx = -3; dx <= 3; dx++) {
            const nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= frame.width || ny >= kStatusBarTop) continue;
            const at = ny * frame.width + nx;
            if (seen[at] || !lit(nx, ny)) continue;
            seen[at] = 1;
            todo.push([nx, ny]);
          }
        }
      }
      const w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
      if (w >= 12 && h >= 12 && w <= 32 && h <= 32) boxes.push({x: box.x0, y: box.y0, w, h});
    }
  }
  return boxes;
}

// The pixels of frame that differ from reference outside the displays' text (which the
// browser's face draws), as "(x,y)".
export function differingPixels(frame, reference) {
  const skip = [textArea(kHitsDisplay), textArea(kTimeDisplay)];
  const wrong = [];
  for (let y = 0; y < frame.height; y++) {
    for (let x = 0; x < frame.width; x++) {
      if (skip.some((r) => inside(r, x, y))) continue;
      const i = (y * frame.width + x) * 4;
      for (let c = 0; c < 4; c++) {
        if (frame.rgba[i + c] !== reference.rgba[i + c]) {
          wrong.push(`(${x},${y})`);
          break;
        }
      }
    }
  }
  return wrong;
}
