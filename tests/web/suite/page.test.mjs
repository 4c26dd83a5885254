// The game's page in headless Chromium: it loads cleanly from its own folder, shows the
// desktop's title screen, plays, takes hits, and keeps the focus and Tab in the game.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {canvasPixels, clickAt, firstVisit, hitAFace, openBrowser, openGame, pagePoint} from '../harness.mjs';
import {differingPixels, displaySignature, kCaption, kHitsDisplay, kQuietSpot, kStart, kTimeDisplay,
        textArea} from '../playfield.mjs';
import {referenceTitleFrame} from '../reference.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

describe('the page', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('loads from its own folder with no console error', async () => {
    const {page, problems, requests} = await openGame(session);
    await sleep(300);
    // The marker file is looked for beside the page and is normally absent: the browser
    // notes that one 404 in the console, and nothing else may be there.
    const marker = session.base + 'im.res';
    const unexpected = problems.filter((p) => !p.includes(marker) && !p.includes('404 (Not Found)'));
    const notFound = problems.filter((p) => p.includes('404 (Not Found)')).length;
    assert.deepEqual(unexpected, []);
    assert.ok(notFound <= 1, `only the marker may be missing: ${problems}`);
    for (const url of requests) assert.ok(url.startsWith(session.base), `left the folder: ${url}`);
    // The caption as the page's title; a tab shows its two blanks as one, as browsers do.
    assert.equal(await page.evaluate(() => document.querySelector('title').textContent), kCaption);
    const looks = await page.evaluate(() => ({
      background: getComputedStyle(document.body).backgroundColor,
      shown: Array.from(document.body.children).filter((e) => e.tagName !== 'SCRIPT').map((e) => e.tagName),
      icon: document.querySelector('link[rel=icon]').href,
    }));
    assert.equal(looks.background, 'rgb(0, 0, 0)');
    assert.deepEqual(looks.shown, ['CANVAS']);
    const icon = await page.evaluate(async (url) => {
      const bytes = new Uint8Array(await (await fetch(url)).arrayBuffer());
      return Array.from(bytes.subarray(0, 6));
    }, looks.icon);
    assert.deepEqual(icon, [0, 0, 1, 0, 1, 0], 'the favicon is the game icon, one image');
    await page.close();
  });

  test('a first visit transfers at most 250 KB compressed before the first press, 600 KB with a first game\'s sounds',
       async (t) => {
    // A profile that has never seen the page: nothing cached, no service worker yet.
    const fresh = await openBrowser();
    try {
      const [page] = await fresh.browser.pages();
      const {beforeTap, total, files} = await firstVisit(fresh, page);
      const loaded = files.map(([file]) => file);
      for (const file of ['index.html', 'kavix.js', 'kavix.wasm', 'fonts/KavixDisplay-Bold.woff2', 'service_worker.js',
                          'Sound/1.wav', 'Sound/2.wav', 'Sound/3.wav']) {
        assert.ok(loaded.includes(file), `${file} among ${loaded}`);
      }
      t.diagnostic(`first visit: ${(beforeTap / 1024).toFixed(1)} KB before the first press, ` +
                   `${(total / 1024).toFixed(1)} KB with the first game's sounds and the worker's cache`);
      for (const [file, bytes] of files) t.diagnostic(`  ${file}: ${(bytes / 1024).toFixed(1)} KB`);
      assert.ok(beforeTap <= 250 * 1024, `${(beforeTap / 1024).toFixed(1)} KB before the first press`);
      assert.ok(total <= 600 * 1024, `${(total / 1024).toFixed(1)} KB`);
    } finally {
      await fresh.close();
    }
  });

  test('shows the desktop title screen pixel for pixel outside the displays\' text', async () => {
    const {page} = await openGame(session);
    const reference = referenceTitleFrame();
    const shown = await canvasPixels(page);
    assert.equal(shown.width, reference.width);
    assert.equal(shown.height, reference.height);
    const wrong = differingPixels(shown, reference);
    assert.equal(wrong.length, 0, `${wrong.length} pixels differ, first ${wrong.slice(0, 8).join(' ')}`);
    await page.close();
  });

  test('Start starts a game: the time display counts, and a face clicked on the screen is a hit', async () => {
    const {page, problems} = await openGame(session);
    await clickAt(page, kStart.x, kStart.y);
    // The countdown's first tick comes a second after Start.
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  49'), {timeout: 5000});
    const first = displaySignature(await canvasPixels(page), kTimeDisplay);
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  48'), {timeout: 5000});
    const second = displaySignature(await canvasPixels(page), kTimeDisplay);
    assert.ok(first.includes('1') && second.includes('1'), 'the time display shows text');
    assert.notEqual(first, second, 'the time display changed with the count');

    const hitsBefore = displaySignature(await canvasPixels(page), kHitsDisplay);
    const hit = await hitAFace(page, (x, y) => clickAt(page, x, y));
    assert.ok(hit, 'a click on a face counted a hit');
    const hitsAfter = displaySignature(await canvasPixels(page), kHitsDisplay);
    assert.ok(!hitsBefore.includes('1') && hitsAfter.includes('1'), 'the hits display shows the count');
    assert.deepEqual(problems.filter((p) => !p.includes('404')), []);
    await page.close();
  });

  test('the focus stays with the game, and Tab walks the displays', async () => {
    const {page} = await openGame(session);
    await clickAt(page, kQuietSpot.x, kQuietSpot.y);
    const caretIn = async (display) => {
      // The caret blinks: look for it for a while.
      for (let i = 0; i < 12; i++) {
        const frame = await canvasPixels(page);
        const area = textArea(display);
        for (let y = area.y; y < area.y + area.h; y++) {
          const at = (y * frame.width + area.x + 1) * 4;
          if (frame.rgba[at] > 200 && frame.rgba[at + 1] > 200 && frame.rgba[at + 2] > 200) return true;
        }
        await sleep(100);
      }
      return false;
    };
    assert.ok(await caretIn(kHitsDisplay), 'the hits display holds the focus first');
    await page.keyboard.press('Tab');
    assert.ok(await caretIn(kTimeDisplay), 'Tab took the caret to the time display');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'playfield', 'Tab stayed in the game');
    await page.keyboard.press('Tab');
    assert.ok(await caretIn(kHitsDisplay), 'and back');
    await page.close();
  });
});

describe('a screen of twice the density', () => {
  let session;
  before(async () => { session = await openBrowser(undefined, {deviceScaleFactor: 2}); });
  after(async () => { await session.close(); });

  test('gives every pixel two device pixels each way, and clicks land where they are aimed', async () => {
    const {page} = await openGame(session);
    const size = await page.evaluate(() => {
      const box = document.getElementById('playfield').getBoundingClientRect();
      return {width: box.width * devicePixelRatio, height: box.height * devicePixelRatio,
              rendering: getComputedStyle(document.getElementById('playfield')).imageRendering};
    });
    assert.deepEqual(size, {width: 1170, height: 1006, rendering: 'pixelated'});
    const p = await pagePoint(page, kStart.x, kStart.y);
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  49'), {timeout: 5000});
    await page.close();
  });
});

describe('the Start button\'s tooltip', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('is the browser\'s own: the canvas\' title while the pointer is over Start', async () => {
    const {page} = await openGame(session);
    const hint = () => page.evaluate(() => window.kavix.hint());
    assert.equal(await hint(), '');
    let p = await pagePoint(page, kStart.x, kStart.y);
    await page.mouse.move(p.x, p.y);
    assert.equal(await hint(), 'Старт');
    // The page draws no tip of its own over the game: the frame stays as it was.
    const before = await canvasPixels(page);
    await sleep(1200);
    const later = await canvasPixels(page);
    assert.ok(Buffer.from(before.rgba.subarray(0, 456 * 585 * 4)).equals(Buffer.from(later.rgba.subarray(0, 456 * 585 * 4))));
    p = await pagePoint(page, kQuietSpot.x, kQuietSpot.y);
    await page.mouse.move(p.x, p.y);
    assert.equal(await hint(), '');
    await page.close();
  });
});
