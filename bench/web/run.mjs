// The browser benchmark: Chromium's CPU with the game's page running a game, side by
// side with the floor page (floor.html), each in a headless Chromium of its own; then
// the beat the page keeps and what a first visit transfers. Prints a table for
// bench/README.md.
//   node bench/web/run.mjs [SITE]   (SITE: the built folder, build-web/site by default)
import {execFileSync} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {dirname, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromiumPath, firstVisit, kSite, openBrowser, pagePoint} from '../../tests/web/harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || kSite);
const kWarmMs = 3000;
const kMeasureMs = 20000;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The scheduler's own account of a process's CPU, all its threads, in seconds.
function cpuSeconds(pid) {
  let ns = 0;
  try {
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
    }
  } catch {
    // The process ended: it counts no more.
  }
  return ns / 1e9;
}

// CPU seconds by kind of Chromium process (renderer, GPU, browser), all of a kind summed.
async function cpuByKind(browser) {
  const cdp = await browser.target().createCDPSession();
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  const byKind = {renderer: 0, GPU: 0, browser: 0};
  for (const p of processInfo) {
    if (p.type in byKind) byKind[p.type] += cpuSeconds(p.id);
  }
  return byKind;
}

// Opens url in the browser's one tab, lets start(page) set it going, and measures.
async function measure(folder, path, start, counter) {
  const session = await openBrowser(folder);
  try {
    const [page] = await session.browser.pages();
    await page.goto(session.base + path, {waitUntil: 'load'});
    await start(page);
    await sleep(kWarmMs);
    const before = await cpuByKind(session.browser);
    const presentedBefore = await page.evaluate(counter);
    const t0 = Date.now();
    await sleep(kMeasureMs);
    const after = await cpuByKind(session.browser);
    const presentedAfter = await page.evaluate(counter);
    const seconds = (Date.now() - t0) / 1000;
    const percent = (kind) => (100 * (after[kind] - before[kind])) / seconds;
    return {
      renderer: percent('renderer'), gpu: percent('GPU'), browser: percent('browser'),
      calls: (presentedAfter.calls - presentedBefore.calls) / seconds,
      pixels: (presentedAfter.pixels - presentedBefore.pixels) / seconds,
    };
  } finally {
    await session.close();
  }
}

async function startGame(page) {
  await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
  const p = await pagePoint(page, 552, 480);
  await page.mouse.click(p.x, p.y);
}

// The countdown's ticks as the page drew them: 64 beats make one second exactly.
async function beatRate() {
  const session = await openBrowser(site);
  try {
    const [page] = await session.browser.pages();
    await page.goto(session.base + 'index.html', {waitUntil: 'load'});
    await startGame(page);
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  29'), {timeout: 40000, polling: 200});
    const drawn = await page.evaluate(() => window.kavix.textsAt());
    const at = (text) => drawn.find((d) => d.text === text).at;
    const seconds = (at('Время :  29') - at('Время :  49')) / 1000;
    return {seconds, hz: (20 * 64) / seconds};
  } finally {
    await session.close();
  }
}

// What a first visit transfers, compressed as the server sends it.
async function firstVisitBytes() {
  const session = await openBrowser(site);
  try {
    const [page] = await session.browser.pages();
    return await firstVisit(session, page);
  } finally {
    await session.close();
  }
}

// Chromium's own load varies from run to run by a fifth: the floor and the game take turns,
// kRounds times, and each figure is the median of its rounds.
const kRounds = 3;
const median = (runs) => {
  const middle = (key) => runs.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(runs.length / 2)];
  return Object.fromEntries(Object.keys(runs[0]).map((key) => [key, middle(key)]));
};
const floorRuns = [], gameRuns = [];
for (let round = 0; round < kRounds; round++) {
  floorRuns.push(await measure(here, 'floor.html', async () => {}, () => window.floor.presented));
  gameRuns.push(await measure(site, 'index.html', startGame, () => window.kavix.presented()));
}
const floor = median(floorRuns);
const game = median(gameRuns);
const title = await measure(site, 'index.html', async (page) => {
  await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
}, () => window.kavix.presented());
const beat = await beatRate();
const visit = await firstVisitBytes();

const both = (r) => r.renderer + r.gpu;
const row = (name, r) => `| ${name.padEnd(13)} | ${r.renderer.toFixed(2).padStart(14)} | ` +
  `${(r.renderer / floor.renderer).toFixed(2).padStart(7)} | ${r.gpu.toFixed(2).padStart(9)} | ` +
  `${(both(r) / both(floor)).toFixed(2).padStart(14)} | ${r.browser.toFixed(2).padStart(13)} | ` +
  `${r.calls.toFixed(1).padStart(6)} | ${Math.round(r.pixels).toString().padStart(8)} |`;
console.log(`${execFileSync(chromiumPath(), ['--version']).toString().trim()}, ` +
            `headless, ${kMeasureMs / 1000} s after ${kWarmMs / 1000} s of warm-up, median of ${kRounds} rounds`);
console.log(`Renderer %core by round: floor ${floorRuns.map((r) => r.renderer.toFixed(1)).join(', ')}; ` +
            `game ${gameRuns.map((r) => r.renderer.toFixed(1)).join(', ')}`);
console.log('');
console.log('| page          | renderer %core | x floor | GPU %core | both x floor   | browser %core | puts/s | pixels/s |');
console.log('|---------------|----------------|---------|-----------|----------------|---------------|--------|----------|');
console.log(row('floor', floor));
console.log(row('game, title', title));
console.log(row('game, running', game));
console.log('');
console.log(`Beat: 20 countdown ticks in ${beat.seconds.toFixed(3)} s, ${beat.hz.toFixed(2)} Hz.`);
console.log(`First visit: ${(visit.beforeTap / 1024).toFixed(1)} KB transferred, compressed, before the first press; ` +
            `${(visit.total / 1024).toFixed(1)} KB with the first game's sounds and the service worker's cache.`);
for (const [url, bytes] of visit.files) console.log(`  ${url}: ${(bytes / 1024).toFixed(1)} KB`);
