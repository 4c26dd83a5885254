// The desktop's title screen, drawn by the native toolkit (web_reference_frame).
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';

import {kRepo} from './harness.mjs';

export function referenceTitleFrame() {
  const tool = process.env.KAVIX_REFERENCE_FRAME_TOOL || resolve(kRepo, 'build/tests/web_reference_frame');
  const dir = mkdtempSync(join(tmpdir(), 'kavix-reference-'));
  try {
    const file = join(dir, 'title.ppm');
    execFileSync(tool, [file]);
    const bytes = readFileSync(file);
    // "P6\nW H\n255\n" and then the pixels, three bytes each.
    const header = bytes.subarray(0, 32).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
    if (!header) throw new Error('not a PPM frame');
    const width = Number(header[1]), height = Number(header[2]);
    const rgb = bytes.subarray(header[0].length);
    const rgba = new Uint8Array(width * height * 4);
    for (let i = 0; i < width * height; i++) {
      rgba[i * 4] = rgb[i * 3];
      rgba[i * 4 + 1] = rgb[i * 3 + 1];
      rgba[i * 4 + 2] = rgb[i * 3 + 2];
      rgba[i * 4 + 3] = 255;
    }
    return {width, height, rgba};
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}
