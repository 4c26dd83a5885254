// What the page must do alike in every engine players' browsers are built on: the title
// screen pixel for pixel at densities 1 and 2, whole games with their hits, badges,
// countdown, sounds and grey faces at the end, the sound's sleep after five quiet seconds,
// touch where the engine can make it, and the service worker's offline reload.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {openEngine} from './engines.mjs';
import {keptFolder} from './harness.mjs';
import {differingPixels, findTargets, kQuietSpot, kStart, kStatusBarTop} from './playfield.mjs';
import {referenceTitleFrame} from './reference.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kCountdownSteps = 50;
const kBadgeFor10 = {x: 480, y: 456, w: 32, h: 32};

// The faces to aim at, found in the page itself: the playfield stays there, and only
// their boxes come back.
// eslint-disable-next-line no-eval
const huntInPage = eval(`(() => {
  const kStatusBarTop = ${kStatusBarTop};
  ${findTargets}
  const p = window.kavix.playfield();
  return findTargets({width: p.width, height: p.height, rgba: p.data});
})`);

// Counts of a frame's pixels in r: not black, and not of the disabled look (black,
// silver, white), which is all a frozen field shows.
function count(frame, r, test) {
  let n = 0;
  for (let y = r.y; y < r.y + r.h; y++) {
    for (let x = r.x; x < r.x + r.w; x++) {
      const i = (y * frame.width + x) * 4;
      if (test(frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2])) n++;
    }
  }
  return n;
}
const lit = (r, g, b) => r + g + b > 0;
const coloured = (r, g, b) => lit(r, g, b) && !((r === 192 && g === 192 && b === 192) || (r === 255 && g === 255 && b === 255));
const kOpenField = {x: 0, y: 0, w: 585, h: kStatusBarTop};

// The device pixels of two canvases that differ, as "(x,y)".
function differingDevicePixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return [`size ${a.width}x${a.height} against ${b.width}x${b.height}`];
  const wrong = [];
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
      wrong.push(`(${(i / 4) % a.width},${Math.floor(i / 4 / a.width)})`);
    }
  }
  return wrong;
}

// The title screen at rest, the caret away: the canvas' device pixels and the playfield.
async function restingTitle(session) {
  await session.open();
  await session.evaluate(() => document.getElementById('playfield').blur());
  await sleep(300);
  return {canvas: await session.pixels('canvas'), playfield: await session.pixels('playfield')};
}

// One whole game from Start: faces hunted with clicks until the countdown's end, then the
// frozen field read. What was seen, for the checks.
async function playAGame(session) {
  const clock = (await session.evaluate(() => window.kavix.audio())).time;
  // The page's time at Start: what was drawn before belongs to the game before.
  const since = await session.evaluate(() => performance.now());
  const startedAt = Date.now();
  await session.clickAt(kStart.x, kStart.y);
  let clicks = 0;
  for (;;) {
    const now = await session.evaluate((t) => window.kavix.textsAt().filter((d) => d.at > t).map((d) => d.text).slice(-2), since);
    if (now.includes('Время :  0')) break;
    if (Date.now() - startedAt > 60000) throw new Error(`no end of the countdown within 60 s: ${now}`);
    const target = (await session.evaluate(huntInPage)).find((t) => t.y > 60 && t.w >= 24 && t.h >= 24);
    if (target) {
      await session.clickAt(target.x + Math.floor(target.w / 2), target.y + Math.floor(target.h / 2) - 3);
      clicks++;
    }
    await sleep(120);
  }
  await sleep(300);
  const frozen = await session.pixels();
  await sleep(2000);
  const later = await session.pixels();
  const drawn = await session.evaluate((t) => window.kavix.textsAt().filter((d) => d.at > t), since);
  const audio = await session.evaluate(() => window.kavix.audio());
  const hitsText = drawn.map((d) => d.text).filter((t) => t.startsWith('Попадания:')).pop() || '';
  const steps = drawn.filter((d) => d.text.startsWith('Время :'));
  return {
    clicks, hits: Number(hitsText.replace(/\D+/g, '')), frozen, later, audio,
    played: audio.played.filter((p) => p.startedAt >= clock),
    gaps: steps.slice(1).map((d, i) => (d.at - steps[i].at) / 1000),
    lastStep: steps.length ? steps[steps.length - 1].text : '',
    seconds: (Date.now() - startedAt) / 1000,
  };
}

function checkGame(game, label) {
  assert.ok(game.hits >= 10, `${label}: ${game.hits} hits of ${game.clicks} clicks: the badge for 10 wants 10`);
  assert.ok(count(game.frozen, kBadgeFor10, lit) > 50, `${label}: the badge for ten hits shows`);
  assert.equal(game.lastStep, 'Время :  0', `${label}: the countdown ended`);
  const median = [...game.gaps].sort((a, b) => a - b)[Math.floor(game.gaps.length / 2)];
  assert.ok(Math.abs(median - 1) < 0.005, `${label}: the countdown steps ${median} s apart (median)`);
  assert.ok(count(game.frozen, kOpenField, lit) > 0, `${label}: faces in view at the end`);
  assert.equal(count(game.frozen, kOpenField, coloured), 0, `${label}: only grey faces at the end`);
  assert.deepEqual(differingPixels(game.later, game.frozen).length, 0, `${label}: the faces stay put after the end`);
  const hitSounds = game.played.filter((p) => p.url.endsWith('/Sound/2.wav'));
  assert.ok(hitSounds.length > 0, `${label}: hits play their sound: ${JSON.stringify(game.played.slice(-3))}`);
  for (const p of game.played) {
    assert.equal(p.fallback, false, `${label}: ${p.url} is the folder's own sound`);
    assert.equal(p.state, 'running', `${label}: ${p.url} started on a running context`);
  }
  assert.ok(game.played.some((p) => p.ended), `${label}: a sound played to its end`);
}

// Each test has a browser of its own, as a player's new visit: Firefox keeps the sound of
// a page held back once another page of the same browser left a game with sound running.
export function engineSuite(engine, {games = 1} = {}) {
  // A test with a session of the engine at density 1, closed whatever the test's end
  // (node's afterEach hook does not run after a test that skips itself).
  const withSession = (name, fn) => test(name, async (t) => {
    const session = await openEngine(engine);
    try {
      await fn(t, session);
    } finally {
      await session.close();
    }
  });

  describe(`the page in ${engine}`, () => {
    test('shows the title screen as the desktop draws it and as Chromium shows it, at densities 1 and 2', async (t) => {
      const reference = referenceTitleFrame();
      for (const ratio of [1, 2]) {
        const here = await openEngine(engine, {ratio});
        const chromium = engine === 'chromium' ? null : await openEngine('chromium', {ratio});
        try {
          t.diagnostic(`${here.version} at density ${ratio}`);
          const shown = await restingTitle(here);
          assert.equal(await here.evaluate(() => window.kavix.factor()), ratio);
          const wrong = differingPixels(shown.playfield, reference);
          assert.equal(wrong.length, 0, `density ${ratio}: ${wrong.length} pixels differ from the desktop's, first ${wrong.slice(0, 6)}`);
          if (chromium) {
            const theirs = await restingTitle(chromium);
            const apart = differingDevicePixels(shown.canvas, theirs.canvas);
            assert.equal(apart.length, 0, `density ${ratio}: ${apart.length} device pixels apart from Chromium's, first ${apart.slice(0, 6)}`);
          }
        } finally {
          await here.close();
          if (chromium) await chromium.close();
        }
      }
    });

    withSession(games === 1 ? 'plays a whole game: hits, the badge, the countdown, sounds, grey faces at the end'
                            : `plays ${games} whole games in a row: hits, the badge, the countdown, sounds, grey faces at the end`,
                async (t, session) => {
      await session.open();
      for (let n = 1; n <= games; n++) {
        let game;
        const startedAt = Date.now();
        try {
          game = await playAGame(session);
        } catch (error) {
          // The page itself, asked once more: a dead page process says so here.
          const page = await session.evaluate(() => 'alive').catch((e) => e.message);
          throw new Error(`game ${n} of ${games}: ${((Date.now() - startedAt) / 1000).toFixed(1)} s after Start: ` +
                          `${error.message}; the page: ${page}`);
        }
        t.diagnostic(`game ${n}: ${game.hits} hits of ${game.clicks} clicks, ${game.played.length} sounds, ${game.seconds.toFixed(1)} s`);
        checkGame(game, `game ${n}`);
      }
    });

    withSession('the sound sleeps after five quiet seconds, and the next sound plays whole from its start', async (t, session) => {
      await session.open();
      await session.clickAt(kQuietSpot.x, kQuietSpot.y);  // the first gesture: the start-up sound plays
      await session.waitFor(() => window.kavix.audio().played.some((p) => p.ended), 5000);
      const awake = await session.evaluate(() => window.kavix.audio());
      assert.equal(awake.state, 'running');
      await sleep(4000);
      assert.equal((await session.evaluate(() => window.kavix.audio())).state, 'running', 'awake before five quiet seconds');
      const asleep = await session.waitFor(() => window.kavix.audio().state === 'suspended' && window.kavix.audio(), 3000);
      assert.equal(asleep.sleeps, 1);
      const clock = asleep.time;
      await sleep(1000);
      assert.equal((await session.evaluate(() => window.kavix.audio())).time, clock, 'the clock stands while asleep');
      await session.clickAt(kStart.x, kStart.y);
      const start = await session.waitFor(() => window.kavix.audio().played.find((p) => p.url.endsWith('/Sound/1.wav') && p.ended), 5000);
      assert.equal(start.state, 'running', 'Start\'s sound started on a woken context');
      assert.ok(start.endedAt - start.startedAt >= start.duration - 0.01,
                `Start's sound played whole: ${start.endedAt - start.startedAt} s of ${start.duration}`);
    });

    withSession('a tap on Start starts a game with its sound, where the engine makes touches', async (t, session) => {
      await session.open();
      await session.evaluate(() => {
        window.kavixTouches = [];
        document.getElementById('playfield').addEventListener('pointerdown', (e) => window.kavixTouches.push(e.pointerType));
      });
      let failed = null;
      await session.tapAt(kStart.x, kStart.y).catch((e) => { failed = e.message; });
      const kinds = await session.evaluate(() => window.kavixTouches);
      if (failed || !kinds.includes('touch')) {
        assert.notEqual(engine, 'chromium', 'Chromium makes touches');
        assert.notEqual(engine, 'firefox', 'Firefox makes touches');
        t.skip(`${engine} makes no touch: ${failed || `the tap arrived as ${JSON.stringify(kinds)}`}`);
        return;
      }
      await session.waitFor(() => window.kavix.texts().includes('Время :  49'), 5000);
      const start = await session.waitFor(() => window.kavix.audio().played.find((p) => p.url.endsWith('/Sound/1.wav')), 5000);
      assert.equal(start.state, 'running', JSON.stringify(start));
    });

    withSession('reloads with no network from what the service worker kept, shows the title and plays', async (t, session) => {
      await session.open();
      await session.waitFor(() => navigator.serviceWorker.controller !== null, 15000);
      await session.clickAt(kQuietSpot.x, kQuietSpot.y);
      const {files, expected} = await keptFolder((fn) => session.evaluate(fn), 100);
      assert.deepEqual(files, expected, 'one cache of this build, holding the whole folder');
      session.offline();
      await session.reload();
      await session.waitFor(() => window.kavix && window.kavix.ready, 20000);
      assert.ok(await session.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker answered');
      await session.evaluate(() => document.getElementById('playfield').blur());
      await sleep(300);
      assert.deepEqual(differingPixels(await session.pixels(), referenceTitleFrame()), [], 'the title screen');
      await session.clickAt(kStart.x, kStart.y);
      await session.waitFor(() => window.kavix.texts().includes('Время :  49'), 5000);
      const start = await session.waitFor(() => window.kavix.audio().played.find((p) => p.url.endsWith('/Sound/1.wav')), 5000);
      assert.equal(start.fallback, false, `Start's own sound, kept: ${JSON.stringify(start)}`);
    });
  });
}
