// What lies beside the page: the sounds through Web Audio (the start-up sound at the first
// gesture, the built-in default for a missing or broken file or one longer than the
// longest sound, a new sound cutting off the one playing), the marker file that brings
// the hand cursor, and the mail link.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {clickAt, kRepo, kSite, openBrowser, openGame, pagePoint} from '../harness.mjs';
import {kContactLink, kCreditStrip, kQuietSpot, kStart} from '../playfield.mjs';

const audio = (page) => page.evaluate(() => window.kavix.audio());

// A copy of the built folder, changed by prepare(folder).
function siteCopy(prepare) {
  const root = mkdtempSync(join(tmpdir(), 'kavix-site-'));
  const folder = join(root, 'site');
  cpSync(kSite, folder, {recursive: true});
  prepare(folder);
  return {folder, remove: () => rmSync(root, {recursive: true, force: true})};
}

describe('the sounds', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('the start-up sound waits for the first click, then plays to its end into a running context', async () => {
    const {page} = await openGame(session);
    // Before any gesture the browser allows no sound: nothing has started.
    assert.deepEqual((await audio(page)).played, []);
    await clickAt(page, kQuietSpot.x, kQuietSpot.y);
    await page.waitForFunction(() => window.kavix.audio().played.length > 0, {timeout: 5000});
    const first = (await audio(page)).played[0];
    assert.ok(first.url.endsWith('/Sound/3.wav'), first.url);
    assert.equal(first.fallback, false, 'the file itself, not the default');
    assert.ok(first.duration > 0.05);
    await page.waitForFunction(() => window.kavix.audio().played[0].ended, {timeout: 10000});
    const now = await audio(page);
    assert.equal(now.state, 'running');
    assert.ok(now.played[0].endedAt - now.played[0].startedAt >= first.duration - 0.01,
              'the context clock ran through the whole sound');
    await page.close();
  });

  test('Start cuts off the sound playing and plays its own', async () => {
    const {page} = await openGame(session);
    await clickAt(page, kStart.x, kStart.y);
    await page.waitForFunction(() => window.kavix.audio().played.some((p) => p.url.endsWith('/Sound/1.wav')),
                               {timeout: 5000});
    const {played} = await audio(page);
    const start = played.find((p) => p.url.endsWith('/Sound/1.wav'));
    assert.equal(start.fallback, false);
    // The start-up sound, asked for before the gesture, was either replaced before it began
    // or stopped by the Start sound: never both heard to the end.
    const startup = played.find((p) => p.url.endsWith('/Sound/3.wav'));
    if (startup) {
      await page.waitForFunction(() => window.kavix.audio().played.find((p) => p.url.endsWith('/Sound/3.wav')).ended,
                                 {timeout: 5000});
      const cut = (await audio(page)).played.find((p) => p.url.endsWith('/Sound/3.wav'));
      assert.ok(cut.endedAt - cut.startedAt < startup.duration - 0.01, 'the start-up sound was cut off');
    }
    await page.close();
  });
});

// The files of the table the desktops' suites play too (tests/support/sound_lengths.h),
// written by the native build beside the page.
describe('sound files around the longest sound', () => {
  let session, site, cases;
  before(async () => {
    const tool = process.env.KAVIX_SOUND_LENGTH_FILES_TOOL || resolve(kRepo, 'build/tests/web_sound_length_files');
    site = siteCopy((folder) => {
      mkdirSync(join(folder, 'lengths'));
      execFileSync(tool, [join(folder, 'lengths')]);
      cases = readFileSync(join(folder, 'lengths/cases.txt'), 'utf8').trim().split('\n').map((line) => {
        const [file, answer, name] = line.split('\t');
        return {file, plays: answer === 'plays', name};
      });
    });
    session = await openBrowser(site.folder);
  });
  after(async () => {
    await session.close();
    site.remove();
  });

  test('a file no longer than the longest sound plays itself, a longer one the built-in default', async () => {
    assert.ok(cases.length >= 8, `the table's cases: ${cases.length}`);
    const {page} = await openGame(session);
    await clickAt(page, kQuietSpot.x, kQuietSpot.y);  // the gesture that lets the page make sound
    await page.waitForFunction(() => window.kavix.audio().played.length >= 1, {timeout: 5000});
    for (const c of cases) {
      const url = `lengths/${c.file}`;
      await page.evaluate((u) => window.kavix.play(u), url);
      await page.waitForFunction((u) => window.kavix.audio().played.some((p) => p.url === u), {timeout: 30000}, url);
      const {played} = await audio(page);
      const entry = played.find((p) => p.url === url);
      // The page's check refuses exactly what the desktops refuse; what it lets through
      // plays, but for what Chromium itself cannot decode (IMA ADPCM), which gets the
      // default as any broken file does.
      assert.equal(entry.why === 'refused', !c.plays, `${c.name}: ${JSON.stringify(entry)}`);
      if (c.plays && !c.name.startsWith('IMA ADPCM')) assert.equal(entry.fallback, false, `${c.name}: ${JSON.stringify(entry)}`);
    }
    await page.close();
  });
});

describe('a folder with the marker file and broken sounds', () => {
  let session, site;
  before(async () => {
    site = siteCopy((folder) => {
      writeFileSync(join(folder, 'im.res'), 'anything at all');
      rmSync(join(folder, 'Sound/1.wav'));
      writeFileSync(join(folder, 'Sound/3.wav'), 'RIFF but no WAVE in here');
    });
    session = await openBrowser(site.folder);
  });
  after(async () => {
    await session.close();
    site.remove();
  });

  test('shows the hand cursor everywhere, the Start button too, with its hot spot at the corner', async () => {
    const {page, problems} = await openGame(session);
    const cursor = await page.evaluate(() => window.kavix.cursor());
    assert.match(cursor, /url\("?data:image\/png;base64,/);
    assert.match(cursor, /\) 0 0, default$/);
    await clickAt(page, kStart.x, kStart.y);
    assert.equal(await page.evaluate(() => window.kavix.cursor()), cursor, 'over Start, still the hand');
    // Expected: the missing Start sound's 404, and the marker's fetch that the page itself
    // stops once the answer says the file is there.
    const expected = (p) => p.includes('Sound/1.wav') || p.includes('404') || p.includes('im.res net::ERR_ABORTED');
    assert.deepEqual(problems.filter((p) => !expected(p)), []);
    await page.close();
  });

  test('a broken start-up sound and a missing Start sound play the built-in default', async () => {
    const {page} = await openGame(session);
    await clickAt(page, kQuietSpot.x, kQuietSpot.y);
    await page.waitForFunction(() => window.kavix.audio().played.length >= 1, {timeout: 5000});
    await clickAt(page, kStart.x, kStart.y);
    await page.waitForFunction(() => window.kavix.audio().played.length >= 2, {timeout: 5000});
    const {played} = await audio(page);
    assert.ok(played[0].url.endsWith('/Sound/3.wav') && played[0].fallback, JSON.stringify(played[0]));
    assert.ok(played[1].url.endsWith('/Sound/1.wav') && played[1].fallback, JSON.stringify(played[1]));
    await page.close();
  });
});

describe('a folder named like the marker file', () => {
  let session, site;
  before(async () => {
    site = siteCopy((folder) => mkdirSync(join(folder, 'im.res')));
    session = await openBrowser(site.folder);
  });
  after(async () => {
    await session.close();
    site.remove();
  });

  test('leaves the standard cursors: the arrow, and the hand over Start', async () => {
    const {page} = await openGame(session);
    const cursorAt = async (spot) => {
      const p = await pagePoint(page, spot.x, spot.y);
      await page.mouse.move(p.x, p.y);
      return page.evaluate(() => window.kavix.cursor());
    };
    assert.equal(await cursorAt(kQuietSpot), 'default');
    assert.equal(await cursorAt(kStart), 'pointer');
    assert.equal(await cursorAt(kQuietSpot), 'default');
    await page.close();
  });
});

describe('the credit strip', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('hands the mail link to the browser, and the game stays on its page', async () => {
    const {page} = await openGame(session);
    const before = page.url();
    await clickAt(page, kCreditStrip.x + 100, kCreditStrip.y + 19);
    await page.waitForFunction(() => window.kavix.links().length > 0, {timeout: 5000});
    assert.deepEqual(await page.evaluate(() => window.kavix.links()), [kContactLink]);
    assert.equal(page.url(), before);
    assert.ok(await page.evaluate(() => window.kavix.ready));
    await page.close();
  });
});
