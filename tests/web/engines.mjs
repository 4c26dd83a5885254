// The three engines players' browsers are built on, each from Debian's own package and
// driven the same way: Chromium and Firefox ESR through puppeteer-core (CDP and WebDriver
// BiDi), WebKitGTK's MiniBrowser through WebKitWebDriver (webdriver.mjs). Each session
// has the folder served as scripts/serve_web.mjs serves it, a sound server of its own
// (PulseAudio with a null sink, so the page's sound really plays) and, for WebKit, an X
// server of its own; close() ends all of it.
import {spawn, spawnSync} from 'node:child_process';
import {closeSync, existsSync, mkdirSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

import {startServer} from '../../scripts/serve_web.mjs';
import {kSite, openBrowser} from './harness.mjs';
import {startWebDriver} from './webdriver.mjs';

export const kEngines = ['chromium', 'firefox', 'webkit'];
const kFirefox = '/usr/bin/firefox-esr';
const kWebDriver = '/usr/bin/WebKitWebDriver';
// Where Debian's libwebkit2gtk-4.1-0 keeps its MiniBrowser (multiarch folder).
function miniBrowser() {
  const arch = spawnSync('dpkg-architecture', ['-qDEB_HOST_MULTIARCH'], {encoding: 'utf8'}).stdout.trim() ||
               'x86_64-linux-gnu';
  return `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Fails with what is missing, so a machine without the engine fails the suite saying why.
function need(path, pkg) {
  if (!existsSync(path)) throw new Error(`${path} is missing: install Debian's ${pkg}`);
  return path;
}

// A child that is ended with the session; its output is kept for the failure message.
function child(argv, options = {}) {
  const proc = spawn(argv[0], argv.slice(1), {stdio: ['ignore', 'pipe', 'pipe'], ...options});
  proc.output = '';
  const keep = (chunk) => { proc.output = (proc.output + chunk).slice(-4000); };
  proc.stdout.on('data', keep);
  proc.stderr.on('data', keep);
  proc.ended = new Promise((done) => proc.once('exit', done));
  proc.end = async () => {
    if (proc.exitCode !== null || proc.signalCode !== null) return;
    proc.kill('SIGTERM');
    if (!(await Promise.race([proc.ended.then(() => true), sleep(3000)]))) proc.kill('SIGKILL');
  };
  return proc;
}

// A private PulseAudio with one null sink, as the desktop's sound benchmark starts it.
async function soundServer(dir) {
  const run = join(dir, 'run');
  mkdirSync(run, {recursive: true});
  mkdirSync(join(dir, 'home'), {recursive: true});
  const socket = join(run, 'native');
  writeFileSync(join(dir, 'server.pa'), 'load-module module-null-sink sink_name=page rate=48000 channels=2\n' +
                `load-module module-native-protocol-unix auth-anonymous=1 socket=${socket}\nset-default-sink page\n`);
  writeFileSync(join(dir, 'client.conf'), 'autospawn = no\n');
  const env = {...process.env, HOME: join(dir, 'home'), XDG_RUNTIME_DIR: run, PULSE_RUNTIME_PATH: run,
               PULSE_STATE_PATH: join(dir, 'state'), PULSE_CLIENTCONFIG: join(dir, 'client.conf')};
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS']) delete env[name];
  const server = child(['pulseaudio', '-n', `--file=${join(dir, 'server.pa')}`, '--daemonize=no', '--exit-idle-time=-1',
                        '--use-pid-file=no', '--realtime=no', '--high-priority=no', '--log-target=stderr'], {env});
  const client = {PULSE_SERVER: `unix:${socket}`, PULSE_CLIENTCONFIG: join(dir, 'client.conf')};
  for (let i = 0; i < 100; i++) {
    if (spawnSync('pactl', ['info'], {env: {...process.env, ...client}, stdio: 'ignore'}).status === 0) {
      return {env: client, end: server.end};
    }
    if (server.exitCode !== null) break;
    await sleep(100);
  }
  await server.end();
  throw new Error(`the private PulseAudio did not come up: ${server.output}`);
}

// A private X server on a display it picks itself, large enough for the page at ratio.
async function xServer(dir, ratio) {
  const file = join(dir, 'display');
  writeFileSync(file, '');
  const size = `${Math.ceil(1280 * ratio)}x${Math.ceil(1024 * ratio)}x24`;
  const fd = openSync(file, 'w');
  const server = child(['Xvfb', '-displayfd', '3', '-screen', '0', size, '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'pipe', 'pipe', fd]});
  closeSync(fd);
  for (let i = 0; i < 100; i++) {
    const number = readFileSync(file, 'utf8').trim();
    if (number) return {display: `:${number}`, end: server.end};
    if (server.exitCode !== null) break;
    await sleep(100);
  }
  await server.end();
  throw new Error(`Xvfb did not start: ${server.output}`);
}

// A puppeteer browser's one tab, in the session's common shape.
async function puppeteerTab(browser, viewport) {
  const [page] = await browser.pages();
  await page.setViewport(viewport);
  return {
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    goto: (url) => page.goto(url, {waitUntil: 'load'}),
    reload: () => page.reload({waitUntil: 'load'}),
    async click(x, y) {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.up();
    },
    tap: (x, y) => page.touchscreen.tap(x, y),
    screenshot: () => page.screenshot({encoding: 'base64'}),
  };
}

async function openChromium(folder, ratio, env) {
  const viewport = {width: 800, height: 600, deviceScaleFactor: ratio, hasTouch: true};
  const session = await openBrowser(folder, {env, viewport});
  return {version: await session.browser.version(), server: session.server, base: session.base,
          pid: session.browser.process().pid,
          close: session.close, ...(await puppeteerTab(session.browser, viewport))};
}

async function openFirefox(folder, ratio, env, dir) {
  need(kFirefox, 'firefox-esr');
  const server = await startServer(folder, 0);
  const profile = join(dir, 'profile');
  mkdirSync(profile);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: kFirefox, headless: true, userDataDir: profile, env,
    // As a player's Firefox: no sound before the first gesture.
    extraPrefsFirefox: {'media.autoplay.default': 1, 'media.autoplay.blocking_policy': 0},
  });
  return {version: await browser.version(), server, base: `http://127.0.0.1:${server.address().port}/`,
          pid: browser.process().pid,
          ...(await puppeteerTab(browser, {width: 800, height: 600, deviceScaleFactor: ratio, hasTouch: true})),
          async close() {
            await browser.close();
            if (server.listening) await new Promise((done) => server.close(done));
          }};
}

async function openWebKit(folder, ratio, env, dir) {
  need(kWebDriver, 'webkit2gtk-driver');
  const binary = need(miniBrowser(), 'libwebkit2gtk-4.1-0 (with webkit2gtk-driver)');
  const x = await xServer(dir, ratio);
  const server = await startServer(folder, 0);
  let driver;
  try {
    driver = await startWebDriver(kWebDriver, {'webkitgtk:browserOptions': {binary, args: ['--automation']}},
                                  {env: {...env, DISPLAY: x.display, GDK_SCALE: String(ratio), GDK_BACKEND: 'x11'}});
  } catch (error) {
    server.close();
    await x.end();
    throw error;
  }
  await driver.setTimeouts({script: 60000, pageLoad: 30000});
  await driver.setWindowRect({width: 800, height: 600});
  const pointer = (type, actions) => driver.perform([{type: 'pointer', id: type, parameters: {pointerType: type}, actions}]);
  const press = (type, x, y) => pointer(type, [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'},
                                               {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]);
  return {
    version: `MiniBrowser ${driver.capabilities.browserVersion}`, server, base: `http://127.0.0.1:${server.address().port}/`,
    pid: driver.pid,
    evaluate: driver.evaluate,
    goto: (url) => driver.goto(url),
    reload: () => driver.refresh(),
    click: (x, y) => press('mouse', x, y),
    tap: (x, y) => press('touch', x, y),
    screenshot: () => driver.screenshot(),
    async close() {
      await driver.close();
      if (server.listening) await new Promise((done) => server.close(done));
      await x.end();
    },
  };
}

const kOpeners = {chromium: openChromium, firefox: openFirefox, webkit: openWebKit};

// A session of engine at device pixel ratio ratio, with the game's page helpers.
export async function openEngine(engine, {folder = kSite, ratio = 1} = {}) {
  const dir = mkdtempSync(join(tmpdir(), `kavix-${engine}-`));
  let sound = null, opened = null;
  try {
    sound = await soundServer(join(dir, 'sound'));
    opened = await kOpeners[engine](folder, ratio, {...process.env, ...sound.env}, dir);
  } catch (error) {
    if (sound) await sound.end();
    rmSync(dir, {recursive: true, force: true});
    throw error;
  }
  const session = {
    engine, ratio, ...opened,
    // The folder stops answering, as with the network gone.
    offline() {
      opened.server.close();
      opened.server.closeAllConnections();
    },
    async close() {
      await opened.close().catch(() => {});
      await sound.end();
      rmSync(dir, {recursive: true, force: true});
    },
    // Until fn(...args) in the page gives a true value, which is returned.
    async waitFor(fn, timeout, ...args) {
      const end = Date.now() + timeout;
      for (;;) {
        const value = await session.evaluate(fn, ...args);
        if (value) return value;
        if (Date.now() > end) throw new Error(`${engine}: not within ${timeout} ms: ${fn}`);
        await sleep(100);
      }
    },
    // The game's page opened and its first frame drawn.
    async open(path = 'index.html') {
      await session.goto(session.base + path);
      await session.waitFor(() => window.kavix && window.kavix.ready, 20000);
    },
    // Pixels of the page, RGBA: the playfield as the game put it (585x503), or the
    // canvas' own device pixels.
    async pixels(which = 'playfield') {
      const got = await session.evaluate((what) => {
        const canvas = document.getElementById('playfield');
        const image = what === 'playfield' ? window.kavix.playfield()
          : canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let i = 0; i < image.data.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, image.data.subarray(i, i + 0x8000));
        }
        return {width: image.width, height: image.height, rgba: btoa(text)};
      }, which);
      return {width: got.width, height: got.height, rgba: Uint8Array.from(Buffer.from(got.rgba, 'base64'))};
    },
    // Where a playfield pixel lies on the page, in CSS pixels (its centre).
    point(x, y) {
      return session.evaluate((px, py) => {
        const box = document.getElementById('playfield').getBoundingClientRect();
        const per = window.kavix.factor() / window.devicePixelRatio;
        return {x: box.left + (px + 0.5) * per, y: box.top + (py + 0.5) * per};
      }, x, y);
    },
    async clickAt(x, y) {
      const p = await session.point(x, y);
      await session.click(p.x, p.y);
    },
    async tapAt(x, y) {
      const p = await session.point(x, y);
      await session.tap(p.x, p.y);
    },
  };
  return session;
}
