// The page as an app: its manifest and icons, the service worker that keeps the folder
// for playing offline after a first visit, and the worker's version, which follows the
// folder's content and nothing else.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {canvasPixels, clickAt, filesOf, keptFolder, kRepo, kSite, openBrowser, openGame} from '../harness.mjs';
import {differingPixels, kQuietSpot, kStart} from '../playfield.mjs';
import {referenceTitleFrame} from '../reference.mjs';

// A PNG's size, from its header.
function pngSize(bytes) {
  assert.equal(Buffer.from(bytes.subarray(1, 4)).toString('latin1'), 'PNG');
  const view = new DataView(bytes.buffer, bytes.byteOffset);
  return {width: view.getUint32(16), height: view.getUint32(20)};
}

describe('the manifest', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('is read back whole, standalone on black, with the home screen icons at 192 and 512 pixels', async () => {
    const {page} = await openGame(session);
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the browser took the manifest (the page\'s policy lets it load)');
    assert.equal(manifest.url, session.base + 'manifest.webmanifest');
    const data = JSON.parse(manifest.data);
    assert.equal(data.name, 'Kavix');
    assert.equal(data.short_name, 'Kavix');
    assert.equal(data.display, 'standalone');
    assert.equal(data.background_color, '#000000');
    assert.deepEqual(data.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
    const icons = [...data.icons.map((i) => ({src: i.src, sizes: i.sizes})),
                   {src: await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').getAttribute('href')),
                    sizes: '180x180'}];
    for (const icon of icons) {
      const bytes = Uint8Array.from(await page.evaluate(async (src) =>
        Array.from(new Uint8Array(await (await fetch(src)).arrayBuffer())), icon.src));
      const size = pngSize(bytes);
      assert.equal(`${size.width}x${size.height}`, icon.sizes, icon.src);
      // On the game's black, the face in the middle.
      const looks = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const c = document.createElement('canvas');
        c.width = image.width;
        c.height = image.height;
        const g = c.getContext('2d');
        g.drawImage(image, 0, 0);
        const at = (x, y) => Array.from(g.getImageData(x, y, 1, 1).data);
        return {corner: at(0, 0), middle: at(image.width >> 1, image.height >> 1)};
      }, icon.src);
      assert.deepEqual(looks.corner, [0, 0, 0, 255], `${icon.src} corner`);
      assert.ok(looks.middle[0] + looks.middle[1] > 200, `${icon.src} middle ${looks.middle}`);
    }
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'the page installs as an app');
    await cdp.detach();
    await page.close();
  });
});

describe('offline after a first visit', () => {
  let session;
  before(async () => { session = await openBrowser(); });
  after(async () => { await session.close(); });

  test('the folder is kept by the first visit, and a reload with no network shows the title and plays', async () => {
    const {page} = await openGame(session);
    // Once the first set is kept, the worker takes the page over.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
    // The player's first press: the worker fetches what the first frame did without.
    await clickAt(page, kQuietSpot.x, kQuietSpot.y);
    const {files, expected} = await keptFolder((fn) => page.evaluate(fn), 50);
    assert.deepEqual(files, expected, 'one cache of this build, holding the whole folder');

    session.offline();
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => window.kavix && window.kavix.ready, {timeout: 20000});
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker answered');
    await page.evaluate(() => document.getElementById('playfield').blur());
    await new Promise((done) => setTimeout(done, 200));
    assert.deepEqual(differingPixels(await canvasPixels(page), referenceTitleFrame()), [], 'the title screen');
    await clickAt(page, kStart.x, kStart.y);
    await page.waitForFunction(() => window.kavix.texts().includes('Время :  49'), {timeout: 5000});
    const played = (await page.evaluate(() => window.kavix.audio())).played;
    const start = played.find((p) => p.url.endsWith('/Sound/1.wav'));
    assert.ok(start && !start.fallback, `Start's own sound, kept: ${JSON.stringify(played)}`);
    await page.close();
  });
});

describe('the service worker\'s version', () => {
  // The build's step that writes the worker, run on a copy of the folder.
  const writeWorker = (folder) => {
    execFileSync('cmake', [`-DSITE=${folder}`, '-DLATER=Sound/;icons/',
                           `-DTEMPLATE=${join(kRepo, 'platform/web/page/service_worker.js')}`,
                           '-P', join(kRepo, 'platform/web/service_worker.cmake')]);
    return readFileSync(join(folder, 'service_worker.js'), 'utf8');
  };
  const version = (worker) => worker.match(/const kVersion = '([0-9a-f]{16})';/)[1];

  test('is the same for the same files, wherever they lie and whenever they were made', () => {
    const root = mkdtempSync(join(tmpdir(), 'kavix-worker-'));
    try {
      const first = join(root, 'first'), second = join(root, 'second');
      cpSync(kSite, first, {recursive: true});
      cpSync(kSite, second, {recursive: true, preserveTimestamps: false});
      assert.equal(writeWorker(first), writeWorker(second));
      // The build's own worker has the same version and table for the same files.
      const table = (worker) => worker.slice(0, worker.indexOf('const kLater'));
      assert.equal(table(writeWorker(first)), table(readFileSync(join(kSite, 'service_worker.js'), 'utf8')));
    } finally {
      rmSync(root, {recursive: true, force: true});
    }
  });

  test('changes with any file\'s content, and names every file with its digest', () => {
    const root = mkdtempSync(join(tmpdir(), 'kavix-worker-'));
    try {
      const folder = join(root, 'site');
      cpSync(kSite, folder, {recursive: true});
      const before = writeWorker(folder);
      for (const file of filesOf(folder).filter((f) => f !== 'service_worker.js')) {
        assert.ok(before.includes(`'${file}': '`), `${file} is named`);
      }
      // One byte more in each of these in turn: a new worker and a new version each time.
      const seen = new Set([version(before)]);
      for (const file of ['kavix.wasm', 'kavix.js', 'index.html', 'Sound/2.wav']) {
        const path = join(folder, file);
        const original = readFileSync(path);
        writeFileSync(path, Buffer.concat([original, Buffer.from([0])]));
        const changed = writeWorker(folder);
        assert.ok(!seen.has(version(changed)), `${file} changed the version`);
        seen.add(version(changed));
        writeFileSync(path, original);
        assert.equal(writeWorker(folder), before, `${file} put back gives the first worker again`);
      }
    } finally {
      rmSync(root, {recursive: true, force: true});
    }
  });
});
