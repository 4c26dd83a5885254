// The page's faces: cut down to the displays' letters, served as font/woff2, and drawing
// every text the displays can show, at every size the fit rule can pick, exactly as the
// whole faces they were cut from (Debian's PT Sans Bold and its narrow cut) draw it.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';

import {openBrowser, openGame} from '../harness.mjs';

// Where Debian's fonts-paratype puts the faces the page's are cut from.
const kSources = '/usr/share/fonts/truetype/paratype/';
const kFaces = [
  {family: 'Kavix Display', file: 'fonts/KavixDisplay-Bold.woff2', source: 'PTS75F.ttf'},
  {family: 'Kavix Display Narrow', file: 'fonts/KavixDisplayNarrow-Bold.woff2', source: 'PTN77F.ttf'},
];

// Every text of the displays: the hits up to 999 and the whole countdown.
function displayTexts() {
  const texts = [];
  for (let hits = 0; hits <= 999; hits++) texts.push(`Попадания:  ${hits}`);
  for (let left = 50; left >= 0; left--) texts.push(`Время :  ${left}`);
  return texts;
}

describe('the displays\' faces', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('come as small WOFF2 files of the renamed family', async () => {
    for (const face of kFaces) {
      const response = await fetch(session.base + face.file);
      assert.equal(response.status, 200, face.file);
      assert.equal(response.headers.get('content-type'), 'font/woff2', face.file);
      const bytes = Buffer.from(await response.arrayBuffer());
      assert.equal(bytes.subarray(0, 4).toString('latin1'), 'wOF2', face.file);
      assert.ok(bytes.length < 24 * 1024, `${face.file}: ${bytes.length} bytes`);
      assert.ok(!bytes.includes(Buffer.from('PT Sans', 'utf16le')), `${face.file} names the original`);
    }
  });

  test('draw every display text at every size exactly as the whole faces do', async () => {
    const {page} = await openGame(session);
    const sources = kFaces.map((f) => readFileSync(kSources + f.source).toString('base64'));
    const differing = await page.evaluate(async (faces, sourceBytes, texts) => {
      const g = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
      const families = [];
      for (let i = 0; i < faces.length; i++) {
        const bytes = Uint8Array.from(atob(sourceBytes[i]), (c) => c.charCodeAt(0));
        const whole = new FontFace(`Whole ${i}`, bytes, {weight: 'bold'});
        document.fonts.add(await whole.load());
        await document.fonts.load(`bold 11px "${faces[i].family}"`, texts[0] + texts[texts.length - 1]);
        families.push([faces[i].family, `Whole ${i}`]);
      }
      // A text as the game draws it: the face's box and the coverage read back.
      const draw = (font, text) => {
        g.font = font;
        const m = g.measureText(text);
        const ascent = Math.ceil(m.fontBoundingBoxAscent);
        const w = Math.ceil(Math.max(m.width, m.actualBoundingBoxRight));
        const h = ascent + Math.ceil(m.fontBoundingBoxDescent);
        g.canvas.width = w;
        g.canvas.height = h;
        g.font = font;
        g.fillStyle = '#fff';
        g.fillText(text, 0, ascent);
        return `${w}x${h}:${g.getImageData(0, 0, w, h).data.join(',')}`;
      };
      const wrong = [];
      let compared = 0;
      for (const [served, whole] of families) {
        for (let px = 6; px <= 11; px++) {
          for (const text of texts) {
            compared++;
            if (draw(`bold ${px}px "${served}"`, text) !== draw(`bold ${px}px "${whole}"`, text)) {
              wrong.push(`${served} ${px}px: ${text}`);
            }
          }
        }
      }
      return {compared, wrong};
    }, kFaces, sources, displayTexts());
    assert.equal(differing.compared, 2 * 6 * 1051);
    assert.deepEqual(differing.wrong.slice(0, 10), [], `${differing.wrong.length} texts differ`);
    await page.close();
  });
});
