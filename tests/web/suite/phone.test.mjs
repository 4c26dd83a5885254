// The page on phones and dense screens: every playfield pixel a whole square of device
// pixels at any density and in both orientations, a resize or a turn fitting it again,
// the safe area kept clear, and the canvas owning every touch.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {canvasPixels, deviceSquares, hitAFace, openBrowser, openGame, pagePoint, touchScreen} from '../harness.mjs';
import {differingPixels, kQuietSpot, kStart} from '../playfield.mjs';
import {referenceTitleFrame} from '../reference.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kPortrait = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kLandscape = {...kPortrait, width: 844, height: 390};

// The title screen at rest: the caret away, so the screenshot and the playfield agree.
async function still(page) {
  await page.evaluate(() => document.getElementById('playfield').blur());
  await sleep(200);
}

describe('every playfield pixel is a whole square of device pixels', () => {
  // The view, and the factor: the density's own, lowered until the game fits.
  const kScreens = [
    {name: 'a phone upright at density 3', viewport: kPortrait, factor: 2},
    {name: 'a phone on its side at density 3', viewport: kLandscape, factor: 2},
    {name: 'a desktop at density 1.25', viewport: {width: 1280, height: 900, deviceScaleFactor: 1.25}, factor: 1},
    {name: 'a desktop at density 1.5', viewport: {width: 1280, height: 800, deviceScaleFactor: 1.5}, factor: 2},
    {name: 'a small desktop view at density 1.5', viewport: {width: 800, height: 600, deviceScaleFactor: 1.5}, factor: 1},
    {name: 'a desktop at density 2', viewport: {width: 800, height: 600, deviceScaleFactor: 2}, factor: 2},
    {name: 'a desktop at density 3', viewport: {width: 1280, height: 1024, deviceScaleFactor: 3}, factor: 3},
    {name: 'a small desktop view at density 3', viewport: {width: 700, height: 500, deviceScaleFactor: 3}, factor: 2},
  ];
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  for (const screen of kScreens) {
    test(screen.name, async () => {
      const {page} = await openGame(session, 'index.html', {viewport: screen.viewport});
      await still(page);
      const seen = await deviceSquares(page);
      assert.equal(seen.factor, screen.factor);
      // The canvas holds the playfield at the factor, and at most a few black device
      // pixels more that round it to whole CSS lengths.
      for (const [backing, playfield] of [[seen.backing.width, 585], [seen.backing.height, 503]]) {
        assert.ok(backing >= playfield * screen.factor && backing < playfield * screen.factor + 8, JSON.stringify(seen));
      }
      assert.equal(seen.wrong, 0, JSON.stringify(seen));
      // No scrolling: the game lies wholly inside the view.
      const fits = await page.evaluate(() => {
        const box = document.getElementById('playfield').getBoundingClientRect();
        return box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight &&
          document.scrollingElement.scrollHeight <= innerHeight && document.scrollingElement.scrollWidth <= innerWidth;
      });
      assert.ok(fits, 'the game fits the view');
      await page.close();
    });
  }

  test('a phone turned, and a view resized, fit the game again', async () => {
    const {page} = await openGame(session);
    const steps = [
      {viewport: kPortrait, factor: 2},
      {viewport: kLandscape, factor: 2},
      {viewport: {width: 500, height: 430, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, factor: 1},
      {viewport: kPortrait, factor: 2},
      {viewport: {width: 800, height: 600, deviceScaleFactor: 1}, factor: 1},
    ];
    for (const step of steps) {
      await page.setViewport(step.viewport);
      await page.waitForFunction((f) => window.kavix.factor() === f, {timeout: 20000}, step.factor);
      await still(page);
      const seen = await deviceSquares(page);
      assert.equal(seen.wrong, 0, `${JSON.stringify(step.viewport)}: ${JSON.stringify(seen)}`);
    }
    await page.close();
  });
});

describe('the screen\'s safe area', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  // A phone on its side with a notch on the left and the home bar below; and one whose
  // insets leave too little room for the factor of 2.
  const kInsets = [
    {name: 'a notch and a home bar', insets: {left: 59, right: 59, top: 0, bottom: 21}, factor: 2},
    {name: 'insets that take the room of the larger factor', insets: {left: 0, right: 0, top: 20, bottom: 40}, factor: 1},
  ];
  for (const {name, insets, factor} of kInsets) {
    test(`the game keeps clear of ${name} in landscape`, async () => {
      const page = await session.browser.newPage();
      await page.setViewport(kLandscape);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
      await page.goto(session.base + 'index.html', {waitUntil: 'load'});
      await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
      const box = await page.evaluate(() => document.getElementById('playfield').getBoundingClientRect().toJSON());
      assert.equal(await page.evaluate(() => window.kavix.factor()), factor);
      assert.ok(box.left >= insets.left && box.top >= insets.top, JSON.stringify(box));
      assert.ok(box.right <= kLandscape.width - insets.right && box.bottom <= kLandscape.height - insets.bottom,
                JSON.stringify(box));
      await still(page);
      assert.equal((await deviceSquares(page)).wrong, 0);
      await cdp.detach();
      await page.close();
    });
  }
});

describe('a phone\'s touches', () => {
  let session;
  before(async () => { session = await openBrowser(undefined, {viewport: kPortrait}); });
  after(async () => { await session.close(); });

  const audio = (page) => page.evaluate(() => window.kavix.audio());
  const started = (page) => page.waitForFunction(
    () => window.kavix.audio().played.some((p) => p.url.endsWith('/Sound/1.wav')), {timeout: 1500})
    .then(() => true, () => false);

  test('a tap on Start starts a game with its sound, and a tap on a face counts', async () => {
    const {page, problems} = await openGame(session);
    const touch = await touchScreen(page);
    await touch.tap(kStart.x, kStart.y);
    assert.ok(await started(page), 'Start played its sound');
    assert.equal((await audio(page)).state, 'running', 'the first tap let the page make sound');
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  49'), {timeout: 5000});
    assert.ok(await hitAFace(page, (x, y) => touch.tap(x, y)), 'a tap on a face counted a hit');
    assert.deepEqual(problems.filter((p) => !p.includes('404')), []);
    await touch.detach();
    await page.close();
  });

  test('a finger that slides away from Start and back before it lifts still starts', async () => {
    const {page} = await openGame(session);
    const touch = await touchScreen(page);
    const start = await pagePoint(page, kStart.x, kStart.y);
    await touch.fingers([{id: 1, ...start}]);
    // Up the screen and back: a pan or a scroll if the browser took the finger.
    for (const dy of [-20, -60, -120, -60, -20, 0]) await touch.fingers([{id: 1, x: start.x, y: start.y + dy}]);
    await touch.fingers([]);
    assert.ok(await started(page), 'the press and release on Start clicked it');
    await touch.detach();
    await page.close();
  });

  test('a second finger does nothing while the first is down', async () => {
    const {page} = await openGame(session);
    const touch = await touchScreen(page);
    const quiet = await pagePoint(page, kQuietSpot.x, kQuietSpot.y);
    const start = await pagePoint(page, kStart.x, kStart.y);
    await touch.fingers([{id: 1, ...quiet}]);
    await touch.fingers([{id: 1, ...quiet}, {id: 2, ...start}]);
    await touch.fingers([{id: 1, ...quiet}]);
    await touch.fingers([]);
    assert.equal(await started(page), false, 'the second finger\'s tap on Start did not click it');
    // Alone, the same tap does.
    await touch.tap(kStart.x, kStart.y);
    assert.ok(await started(page), 'a tap of one finger on Start clicked it');
    await touch.detach();
    await page.close();
  });

  test('a lifted finger leaves no hover and no hint, where the mouse leaves its hint', async () => {
    const reference = referenceTitleFrame();
    // Pressed on a quiet spot, moved onto Start and let go there: no click, since the
    // press was elsewhere, and the pointer ends over Start.
    const pressElsewhereLetGoOnStart = async (page, moveTo, down, up) => {
      await moveTo(kQuietSpot);
      await down();
      await moveTo(kStart);
      await up();
      await sleep(200);
      await page.evaluate(() => document.getElementById('playfield').blur());
      await sleep(200);
      return {hint: await page.evaluate(() => window.kavix.hint()),
              differing: differingPixels(await canvasPixels(page), reference).length};
    };

    const mouse = await session.browser.newPage();
    await mouse.setViewport({width: 800, height: 600});
    await mouse.goto(session.base + 'index.html', {waitUntil: 'load'});
    await mouse.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
    const byMouse = await pressElsewhereLetGoOnStart(mouse, async (spot) => {
      const p = await pagePoint(mouse, spot.x, spot.y);
      await mouse.mouse.move(p.x, p.y);
    }, () => mouse.mouse.down(), () => mouse.mouse.up());
    assert.equal(byMouse.hint, 'Старт', 'the mouse over Start shows its hint');
    await mouse.close();

    const {page} = await openGame(session);
    const touch = await touchScreen(page);
    let at = null;
    let touched = false;
    const byFinger = await pressElsewhereLetGoOnStart(page, async (spot) => {
      at = await pagePoint(page, spot.x, spot.y);
      if (touched) await touch.fingers([{id: 1, ...at}]);
    }, () => { touched = true; return touch.fingers([{id: 1, ...at}]); }, () => { touched = false; return touch.fingers([]); });
    assert.equal(byFinger.hint, '', 'no hint stays after the finger lifts');
    assert.equal(byFinger.differing, 0, 'the title screen is as it was: no raised frame');
    assert.equal(await started(page), false);
    await touch.detach();
    await page.close();
  });

  test('a sliding finger and a pinch leave the page unscrolled and unzoomed', async () => {
    const {page} = await openGame(session);
    const touch = await touchScreen(page);
    const c = await pagePoint(page, kQuietSpot.x, kQuietSpot.y);
    const view = () => page.evaluate(() => ({scale: visualViewport.scale, left: visualViewport.offsetLeft,
                                               top: visualViewport.offsetTop, x: scrollX, y: scrollY}));
    const pinchAndSlide = async () => {
      // Two fingers spread apart, as one zooms in.
      await touch.fingers([{id: 1, x: c.x - 10, y: c.y - 10}]);
      for (let d = 10; d <= 120; d += 10) {
        await touch.fingers([{id: 1, x: c.x - d, y: c.y - d}, {id: 2, x: c.x + d, y: c.y + d}]);
        await sleep(16);
      }
      await touch.fingers([]);
      // One finger dragged across and up the screen, as one scrolls.
      for (let d = 0; d <= 200; d += 20) {
        await touch.fingers([{id: 1, x: c.x + 100 - d, y: c.y + 150 - d}]);
        await sleep(16);
      }
      await touch.fingers([]);
      await sleep(300);
      return view();
    };
    assert.deepEqual(await pinchAndSlide(), {scale: 1, left: 0, top: 0, x: 0, y: 0});
    // The same gestures with the page's touches left to the browser zoom it: they are
    // gestures the browser would take.
    await page.evaluate(() => {
      for (const e of [document.documentElement, document.body, document.getElementById('playfield')]) {
        e.style.touchAction = 'auto';
      }
    });
    const loose = await pinchAndSlide();
    assert.ok(loose.scale > 1.2, JSON.stringify(loose));
    await touch.detach();
    await page.close();
  });
});
