// The browser suite's harness: the built folder served on 127.0.0.1, the system's own
// Chromium started headless on a fresh profile, and readers of the canvas.
import {mkdtemp, rm} from 'node:fs/promises';
import {existsSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

import {startServer} from '../../scripts/serve_web.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
export const kRepo = resolve(here, '../..');
// The folder `make web` builds; KAVIX_WEB_SITE names another.
export const kSite = resolve(process.env.KAVIX_WEB_SITE || join(kRepo, 'build-web/site'));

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

// A served folder and a browser on a profile of its own; close() ends both.
export async function openBrowser(folder = kSite, {deviceScaleFactor = 1} = {}) {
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
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args,
                                          userDataDir: profile, defaultViewport: {width: 800, height: 600, deviceScaleFactor}});
  return {
    browser, base, server,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
      await rm(profile, {recursive: true, force: true});
    },
  };
}

// Opens the game's page and waits until the game has drawn its first frame. Console
// errors, failed requests and requests leaving the folder are collected.
export async function openGame(session, path = 'index.html') {
  const page = await session.browser.newPage();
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

// The canvas' own pixels (RGBA, 585 x 503), not a screenshot of the page.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const canvas = document.getElementById('playfield');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return {width: canvas.width, height: canvas.height, rgba: Array.from(pixels.data)};
  });
  return {width: data.width, height: data.height, rgba: Uint8Array.from(data.rgba)};
}

// Where a playfield pixel lies on the page, in CSS pixels (its centre).
export async function pagePoint(page, x, y) {
  return page.evaluate((px, py) => {
    const canvas = document.getElementById('playfield');
    const box = canvas.getBoundingClientRect();
    const per = box.width / canvas.width;
    return {x: box.left + (px + 0.5) * per, y: box.top + (py + 0.5) * per};
  }, x, y);
}

export async function clickAt(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.mouse.up();
}

// A first visit as a player makes it, with nothing cached: the page, Start pressed, and
// the hit sound a first hit would fetch. What each file took on the wire, compressed as
// the server sent it.
export async function firstVisit(session, page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  const urls = new Map();
  const sizes = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => sizes.set(urls.get(e.requestId), e.encodedDataLength));
  await page.goto(session.base + 'index.html', {waitUntil: 'load'});
  await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
  await clickAt(page, 552, 480);  // Start
  await page.waitForFunction(() => window.kavix.audio().played.some((p) => p.url.endsWith('/Sound/1.wav')),
                             {timeout: 5000});
  await page.evaluate(() => fetch('Sound/2.wav').then((r) => r.arrayBuffer()));
  await new Promise((done) => setTimeout(done, 300));
  await cdp.detach();
  const files = [...sizes.entries()].map(([url, bytes]) => [url.replace(session.base, ''), bytes]);
  return {total: files.reduce((sum, [, bytes]) => sum + bytes, 0), files};
}
