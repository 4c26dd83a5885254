// The zip `make web-zip` packs for a host that takes one: the built folder's files, each
// as it is, at the zip's top, where such a host looks for index.html.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {filesOf, kSite} from '../harness.mjs';

test('the site\'s zip holds the folder\'s files as they are, index.html at its top', (t) => {
  const zip = process.env.KAVIX_WEB_ZIP;
  assert.ok(zip, 'KAVIX_WEB_ZIP names the zip `make web-zip` packed');
  const dir = mkdtempSync(join(tmpdir(), 'kavix-zip-'));
  try {
    execFileSync('cmake', ['-E', 'tar', 'xf', zip], {cwd: dir});
    assert.deepEqual(filesOf(dir), filesOf(kSite));
    for (const file of filesOf(kSite)) {
      assert.ok(readFileSync(join(dir, file)).equals(readFileSync(join(kSite, file))), `${file} as built`);
    }
    t.diagnostic(`${zip.split('/').pop()}: ${filesOf(dir).length} files`);
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
});
