// The page on phones and dense screens: every playfield pixel a whole square of device
// pixels at any density and in both orientations, a resize or a turn fitting it again,
// the safe area kept clear, and the canvas owning every touch.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {canvasPixels, deviceSquares, openBrowser, openGame, pagePoint, touchScreen} from '../harness.mjs';
import {findTargets, kQuietSpot, kStart} from '../playfield.mjs';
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
      await page.waitForFunction((f) => window.kavix.factor() === f, {timeout: 5000}, step.factor);
      await still(page);
      const seen = await deviceSquares(page);
      assert.equal(seen.wrong, 0, `${JSON.stringify(step.viewport)}: ${JSON.stringify(seen)}`);
    }
    await page.close();
  });
});
