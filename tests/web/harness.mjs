// The browser suite's harness: the built folder served on 127.0.0.1, the system's own
// Chromium started headless on a fresh profile, and readers of the canvas.
import {mkdtemp, rm} from 'node:fs/promises';
import {existsSync, readdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

import {startServer} from '../../scripts/serve_web.mjs';
import {findTargets} from './playfield.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
export const kRepo = resolve(here, '../..');
// The folder `make web` builds; KAVIX_WEB_SITE names another.
export const kSite = resolve(process.env.KAVIX_WEB_SITE || join(kRepo, 'build-web/site'));

// Every file of a folder, by its path inside it.
export function filesOf(folder) {
  return readdirSync(folder, {recursive: true, withFileTypes: true}).filter((e) => e.isFile())
    .map((e) => join(e.parentPath ?? e.path, e.name).slice(folder.length + 1)).sort();
}

// The files the service worker's one cache of this build holds, polled until they are the
// whole served folder (less the worker itself) or about tries x 100 ms have passed.
// evaluate runs a function in the page: puppeteer's page.evaluate or a session's.
export async function keptFolder(evaluate, tries) {
  const expected = filesOf(kSite).filter((f) => f !== 'service_worker.js');
  let files = [];
  for (let i = 0; i < tries && files.length !== expected.length; i++) {
    files = await evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('kavix-'));
      if (names.length !== 1) return names;
      const cache = await caches.open(names[0]);
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    });
    await new Promise((done) => setTimeout(done, 100));
  }
  return {files, expected};
}

// Debian's Chromium: its binary, or the launcher on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const candidates = ['/usr/lib/chromium/chromium'];
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    candidates.push(join(dir, 'chromium'), join(dir, 'chromium-browser'));
  }
  const found = candidates.find((p) => existsSync(p));
  if (!found) throw new Error('no Chromium found: install the chromium package');
  return found;
}

// A served folder and a browser on a profile of its own; close() ends both. viewport is
// the page's view as puppeteer takes it (a phone: isMobile and hasTouch); env, the
// browser's environment.
export async function openBrowser(folder = kSite, {deviceScaleFactor = 1, viewport = null, env = process.env} = {}) {
  const server = await startServer(folder, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(join(tmpdir(), 'kavix-chromium-'));
  const args = [
    '--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // As a player's browser: no sound before the first gesture.
    '--autoplay-policy=user-gesture-required',
  ];
  // The sandbox cannot start as root; a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir: profile, env,
                                          defaultViewport: viewport || {width: 800, height: 600, deviceScaleFactor}});
  return {
    browser, base, server,
    // The folder stops answering, as with the network gone.
    offline() {
      server.close();
      server.closeAllConnections();
    },
    async close() {
      await browser.close();
      if (server.listening) await new Promise((done) => server.close(done));
      await rm(profile, {recursive: true, force: true});
    },
  };
}

// Opens the game's page and waits until the game has drawn its first frame. Console
// errors, failed requests and requests leaving the folder are collected.
// viewport, when given, is the page's view from the start.
export async function openGame(session, path = 'index.html', {viewport = null} = {}) {
  const page = await session.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure() && r.failure().errorText}`));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(session.base + path, {waitUntil: 'load'});
  await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
  return {page, problems, requests};
}

// The playfield's own pixels (RGBA, 585 x 503), as the game put them: not a screenshot
// of the page, and at its own size whatever the canvas' factor.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const pixels = window.kavix.playfield();
    return {width: pixels.width, height: pixels.height, rgba: Array.from(pixels.data)};
  });
  return {width: data.width, height: data.height, rgba: Uint8Array.from(data.rgba)};
}

// The page's screenshot in device pixels against the playfield: how many device pixels
// of the canvas' place on the screen are not the colour of the playfield pixel they
// belong to when each playfield pixel is a factor x factor square, at the best alignment
// within two device pixels of where the canvas' box says it is. 0: every playfield pixel
// is an exact square of device pixels.
export async function deviceSquares(page) {
  const png = await page.screenshot({encoding: 'base64', captureBeyondViewport: false});
  return page.evaluate(async (shot) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + shot;
    await image.decode();
    const screen = document.createElement('canvas');
    screen.width = image.width;
    screen.height = image.height;
    const g = screen.getContext('2d', {willReadFrequently: true});
    g.drawImage(image, 0, 0);
    const seen = g.getImageData(0, 0, screen.width, screen.height).data;
    const field = window.kavix.playfield();
    const factor = window.kavix.factor();
    const canvas = document.getElementById('playfield');
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    const wrongAt = (left, top, step) => {
      let wrong = 0;
      for (let y = 0; y < field.height * factor; y += step) {
        for (let x = 0; x < field.width * factor; x += step) {
          const sx = left + x, sy = top + y;
          const f = ((Math.floor(y / factor) * field.width) + Math.floor(x / factor)) * 4;
          if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) { wrong++; continue; }
          const s = (sy * screen.width + sx) * 4;
          if (seen[s] !== field.data[f] || seen[s + 1] !== field.data[f + 1] || seen[s + 2] !== field.data[f + 2]) wrong++;
        }
      }
      return wrong;
    };
    const left0 = Math.round(box.left * ratio), top0 = Math.round(box.top * ratio);
    let best = {wrong: Infinity, left: left0, top: top0};
    for (let dy = -2; dy <= 2; dy++) {
      for (let dx = -2; dx <= 2; dx++) {
        const wrong = wrongAt(left0 + dx, top0 + dy, 7);
        if (wrong < best.wrong) best = {wrong, left: left0 + dx, top: top0 + dy};
      }
    }
    return {wrong: wrongAt(best.left, best.top, 1), factor, left: best.left, top: best.top,
            device: {width: Math.round(box.width * ratio), height: Math.round(box.height * ratio)},
            backing: {width: canvas.width, height: canvas.height}, screen: {width: screen.width, height: screen.height}};
  }, png);
}

// Where a playfield pixel lies on the page, in CSS pixels (its centre).
export async function pagePoint(page, x, y) {
  return page.evaluate((px, py) => {
    const box = document.getElementById('playfield').getBoundingClientRect();
    const per = window.kavix.factor() / window.devicePixelRatio;
    return {x: box.left + (px + 0.5) * per, y: box.top + (py + 0.5) * per};
  }, x, y);
}

// Fingers on the page's touch screen through the browser's own touch input: each call
// gives every finger down now ({id, x, y} in CSS pixels), and the browser makes the
// presses, moves and lifts that differ from the call before.
export async function touchScreen(page) {
  const cdp = await page.createCDPSession();
  let down = [];
  const send = async (type, points) => {
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points.map((p) => ({x: p.x, y: p.y, id: p.id}))});
    down = points;
  };
  return {
    async fingers(points) {
      const lifted = down.some((d) => !points.some((p) => p.id === d.id));
      const added = points.some((p) => !down.some((d) => d.id === p.id));
      if (lifted) await send('touchEnd', down.filter((d) => points.some((p) => p.id === d.id)));
      if (added) await send('touchStart', points);
      else if (points.length > 0) await send('touchMove', points);
    },
    // One finger pressed on a playfield pixel and lifted there.
    async tap(x, y) {
      const p = await pagePoint(page, x, y);
      await this.fingers([{id: 1, ...p}]);
      await this.fingers([]);
    },
    detach: () => cdp.detach(),
  };
}

// Faces climb one pixel a beat: press(x, y) aims at the middle of one seen on the canvas,
// a few rows above where it was, and again if it got away. Whether a hit counted.
export async function hitAFace(page, press) {
  for (let attempt = 0; attempt < 40; attempt++) {
    const targets = findTargets(await canvasPixels(page));
    const target = targets.find((t) => t.y > 60 && t.w >= 24 && t.h >= 24);
    if (!target) { await new Promise((done) => setTimeout(done, 100)); continue; }
    await press(target.x + Math.floor(target.w / 2), target.y + Math.floor(target.h / 2) - 3);
    const hit = await page.waitForFunction(() => window.kavix.texts().includes('Попадания:  1'), {timeout: 500})
      .then(() => true, () => false);
    if (hit) return true;
  }
  return false;
}

export async function clickAt(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.mouse.up();
}

// A first visit as a player makes it, on a fresh profile: the page up to its first frame
// and the service worker's keeping of it, then Start pressed and the hit sound a first
// hit would fetch. What the folder sent, compressed as it sent it, in all and before the
// first press.
export async function firstVisit(session, page) {
  const sent = session.server.sent;
  sent.length = 0;
  await page.goto(session.base + 'index.html', {waitUntil: 'load'});
  await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
  await new Promise((done) => setTimeout(done, 500));
  const beforeTap = sent.reduce((sum, s) => sum + s.bytes, 0);
  await clickAt(page, 552, 480);  // Start
  await page.waitForFunction(() => window.kavix.audio().played.some((p) => p.url.endsWith('/Sound/1.wav')),
                             {timeout: 5000});
  await page.evaluate(() => fetch('Sound/2.wav').then((r) => r.arrayBuffer()));
  await new Promise((done) => setTimeout(done, 500));
  const byFile = new Map();
  for (const s of sent) byFile.set(s.path.replace(/^\//, ''), (byFile.get(s.path.replace(/^\//, '')) || 0) + s.bytes);
  const files = [...byFile.entries()];
  return {beforeTap, total: files.reduce((sum, [, bytes]) => sum + bytes, 0), files};
}
