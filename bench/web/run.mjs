// The browser benchmark: each engine's CPU with the game's page running a game, side by
// side with its own floor page (floor.html) at the same device pixels, both running at
// once in browsers of their own; the sound's wake-ups once quiet; the beat the page keeps
// and what a first visit transfers. Prints tables for bench/README.md.
//   node bench/web/run.mjs [SITE]   (SITE: the built folder, build-web/site by default)
// KAVIX_BENCH_ENGINES (chromium,firefox,webkit), KAVIX_BENCH_RATIOS (1,2,3), KAVIX_BENCH_ROUNDS (5) and
// KAVIX_BENCH_MS (30000, each round's measured time) choose.
import {readFileSync, readdirSync} from 'node:fs';
import {dirname, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {firstVisit, kSite, openBrowser, pagePoint} from '../../tests/web/harness.mjs';
import {openEngine} from '../../tests/web/engines.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || kSite);
const engines = (process.env.KAVIX_BENCH_ENGINES || 'chromium,firefox,webkit').split(',');
const ratios = (process.env.KAVIX_BENCH_RATIOS || '1,2,3').split(',').map(Number);
const kRounds = Number(process.env.KAVIX_BENCH_ROUNDS || 5);
const kWarmMs = 3000;
// Rounds of 10 s swing by about 15% either way; 30 s of the game's 50 fit after its
// start-up sound has gone quiet.
const kMeasureMs = Number(process.env.KAVIX_BENCH_MS || 30000);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Every process below root (root too), from the kernel's own table.
function processTree(root) {
  const parent = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parent.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const tree = [root];
  for (let i = 0; i < tree.length; i++) {
    for (const [pid, ppid] of parent) if (ppid === tree[i]) tree.push(pid);
  }
  return tree;
}

// What a browser process is for, from its command line. Firefox's parent process and
// WebKit's MiniBrowser put the frames on the screen (there is no GPU process headless),
// so they count as the GPU's.
function kindOf(pid) {
  let argv = '', exe = '';
  try {
    argv = readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ');
    exe = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return 'gone';
  }
  if (/--type=renderer|-contentproc.* tab\b|WebKitWebProces/.test(argv + exe)) return 'page';
  if (/--type=gpu-process|-contentproc.* gpu\b|WebKitGPUProces/.test(argv + exe)) return 'gpu';
  if (/audio\.mojom/.test(argv)) return 'audio';
  if ((/firefox-esr/.test(argv) && !/-contentproc/.test(argv)) || exe === 'MiniBrowser') return 'gpu';
  return 'browser';
}

// A thread that plays sound: the engines' own names for their audio threads.
const kAudioThread = /^(AudioOutputDevi|AudioIP|Cubeb|audio|pulse|webaudio|gst.*sink)/i;

// The scheduler's account of every thread of the tree, by thread id: its process' kind,
// whether it plays sound, its CPU seconds and its wake-ups (its switches to the CPU).
function account(root) {
  const threads = new Map();
  for (const pid of processTree(root)) {
    const kind = kindOf(pid);
    if (kind === 'gone') continue;
    let tasks = [];
    try { tasks = readdirSync(`/proc/${pid}/task`); } catch { continue; }
    for (const tid of tasks) {
      try {
        const cpu = Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
        const comm = readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim();
        const status = readFileSync(`/proc/${pid}/task/${tid}/status`, 'utf8');
        const wakes = Number(status.match(/^voluntary_ctxt_switches:\s+(\d+)/m)[1]) +
                      Number(status.match(/^nonvoluntary_ctxt_switches:\s+(\d+)/m)[1]);
        threads.set(tid, {kind, audio: kAudioThread.test(comm), cpu, wakes});
      } catch {
        // the thread ended: it counts no more
      }
    }
  }
  return threads;
}

// What the tree spent a second between two accounts, by kind, and the wake-ups of the
// audio threads and of the audio process. A thread that came meanwhile counts from 0;
// one that ended counts no more (an audio process that went away wakes no one).
function rates(before, after, seconds) {
  const r = {page: 0, gpu: 0, audio: 0, browser: 0, audioWakes: 0, audioProcessWakes: 0};
  for (const [tid, now] of after) {
    const then = before.get(tid) || {cpu: 0, wakes: 0};
    const wakes = now.wakes - then.wakes;
    r[now.kind] += (now.cpu - then.cpu) / seconds;
    if (now.kind === 'audio') r.audioProcessWakes += wakes / seconds;
    if (now.audio) r.audioWakes += wakes / seconds;
  }
  return r;
}

// The cost a page puts on the machine for its frames and sound: its own process, the
// GPU's and the audio's, in % of a core.
const cost = (r) => 100 * (r.page + r.gpu + r.audio);

// Start pressed; when, to tell a round that ran past the game's 50 s.
async function startGame(session) {
  await session.open();
  await session.clickAt(552, 480);
  const started = Date.now();
  await session.waitFor(() => window.kavix.texts().includes('Время :  49'), 5000);
  return started;
}
const kGameMs = 50000;

// The frames alone: Start's sound has played and its context has gone to sleep, so the
// game's sound, which the floor does not play, is left to the quiet-sound table below.
async function soundAsleep(session) {
  await session.waitFor(() => window.kavix.audio().sleeps > 0, 15000);
}

async function openFloor(session, factor) {
  await session.goto(`${session.base}floor.html?factor=${factor}`);
  await session.waitFor(() => window.floor && window.floor.presented.calls > 0, 10000);
}

// One round: the floor and the game, each in its browser, measured over the same time.
async function round(engine, ratio, factor, flip) {
  const floor = await openEngine(engine, {folder: here, ratio});
  const game = await openEngine(engine, {folder: site, ratio});
  try {
    let started = 0;
    const starts = [() => openFloor(floor, factor), async () => { started = await startGame(game); }];
    for (const start of flip ? starts.reverse() : starts) await start();
    await soundAsleep(game);
    await sleep(kWarmMs);
    const t0 = Date.now();
    const before = [account(floor.pid), account(game.pid)];
    await sleep(kMeasureMs);
    const after = [account(floor.pid), account(game.pid)];
    const seconds = (Date.now() - t0) / 1000;
    if (Date.now() - started > kGameMs) throw new Error(`${engine} at ${ratio}: the game ended inside the round`);
    const shownFactor = await game.evaluate(() => window.kavix.factor());
    if (shownFactor !== factor) throw new Error(`${engine} at ${ratio}: the game shows at factor ${shownFactor}, not ${factor}`);
    return {floor: rates(before[0], after[0], seconds), game: rates(before[1], after[1], seconds)};
  } finally {
    await floor.close();
    await game.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The sound once quiet: the audio threads' and the audio process' wake-ups a second
// while silent and awake (1 to 4.5 s after a sound) and asleep (from 6 s after it).
async function quietSound(engine) {
  const session = await openEngine(engine, {folder: site});
  try {
    await session.open();
    await session.clickAt(290, 120);  // the first gesture: the start-up sound plays
    await session.waitFor(() => window.kavix.audio().played.some((p) => p.ended), 10000);
    const window_ = async (fromMs, toMs) => {
      await sleep(fromMs);
      const before = account(session.pid);
      await sleep(toMs - fromMs);
      return rates(before, account(session.pid), (toMs - fromMs) / 1000);
    };
    const awake = await window_(1000, 4500);
    await sleep(1500);
    const asleep = await window_(0, 10000);
    const state = await session.evaluate(() => window.kavix.audio().state);
    return {awake, asleep, state};
  } finally {
    await session.close();
  }
}

// The countdown's ticks as the page drew them: 64 beats make one second exactly.
async function beatRate() {
  const session = await openBrowser(site);
  try {
    const [page] = await session.browser.pages();
    await page.goto(session.base + 'index.html', {waitUntil: 'load'});
    await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
    const p = await pagePoint(page, 552, 480);
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  29'), {timeout: 40000, polling: 200});
    const drawn = await page.evaluate(() => window.kavix.textsAt());
    const at = (text) => drawn.find((d) => d.text === text).at;
    const seconds = (at('Время :  29') - at('Время :  49')) / 1000;
    return {seconds, hz: (20 * 64) / seconds};
  } finally {
    await session.close();
  }
}

async function firstVisitBytes() {
  const session = await openBrowser(site);
  try {
    const [page] = await session.browser.pages();
    return await firstVisit(session, page);
  } finally {
    await session.close();
  }
}

const pct = (v) => v.toFixed(1).padStart(6);
console.log(`Each round: the floor and the game side by side, ${kMeasureMs / 1000} s from ${kWarmMs / 1000} s after ` +
            'the start-up sound has gone to sleep, ' +
            `page + GPU + audio processes in % of a core; median of ${kRounds} rounds, the starting order alternating.`);
console.log('');
console.log('| engine   | DPR | factor | floor % | game % | game/floor | rounds (game/floor)      |');
console.log('|----------|-----|--------|---------|--------|------------|--------------------------|');
for (const engine of engines) {
  for (const ratio of ratios) {
    const factor = Math.round(ratio);
    const rounds = [];
    try {
      for (let n = 0; n < kRounds; n++) rounds.push(await round(engine, ratio, factor, n % 2 === 1));
    } catch (error) {
      console.log(`| ${engine.padEnd(8)} | ${ratio}   | ${factor}      | not measured: ${error.message.split('\n')[0]}`);
      continue;
    }
    const floorCost = median(rounds.map((r) => cost(r.floor)));
    const gameCost = median(rounds.map((r) => cost(r.game)));
    const each = rounds.map((r) => (cost(r.game) / cost(r.floor)).toFixed(2));
    const ratioMedian = median(rounds.map((r) => cost(r.game) / cost(r.floor)));
    console.log(`| ${engine.padEnd(8)} | ${ratio}   | ${factor}      | ${pct(floorCost)}  | ${pct(gameCost)} | ` +
                `${ratioMedian.toFixed(2).padStart(10)} | ${each.join(' ').padEnd(24)} |`);
  }
}
console.log('');
console.log('The sound once quiet, wake-ups a second: the audio threads (all processes) and the audio process.');
console.log('');
console.log('| engine   | awake: audio threads | awake: audio process | asleep: audio threads | asleep: audio process | state |');
console.log('|----------|----------------------|----------------------|-----------------------|-----------------------|-------|');
for (const engine of engines) {
  const q = await quietSound(engine);
  console.log(`| ${engine.padEnd(8)} | ${q.awake.audioWakes.toFixed(1).padStart(20)} | ${q.awake.audioProcessWakes.toFixed(1).padStart(20)} | ` +
              `${q.asleep.audioWakes.toFixed(1).padStart(21)} | ${q.asleep.audioProcessWakes.toFixed(1).padStart(21)} | ${q.state} |`);
}
const beat = await beatRate();
const visit = await firstVisitBytes();
console.log('');
console.log(`Beat (Chromium): 20 countdown ticks in ${beat.seconds.toFixed(3)} s, ${beat.hz.toFixed(2)} Hz.`);
console.log(`First visit: ${(visit.beforeTap / 1024).toFixed(1)} KB transferred, compressed, before the first press; ` +
            `${(visit.total / 1024).toFixed(1)} KB with the first game's sounds and the service worker's cache.`);
for (const [url, bytes] of visit.files) console.log(`  ${url}: ${(bytes / 1024).toFixed(1)} KB`);
