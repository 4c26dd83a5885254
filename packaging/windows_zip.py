#!/usr/bin/env python3
"""Zips ROOT/FOLDER into OUT the same way every time: entries in name order, each dated
EPOCH (UTC, as the zip's DOS time carries no zone), with no owner, Unix mode or extra
field of the machine that made it.

Usage: windows_zip.py ROOT FOLDER OUT EPOCH
"""
import os
import sys
import time
import zipfile


def main():
    root, folder, out, epoch = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    stamp = time.gmtime(epoch)[:6]
    part = out + ".part"
    with zipfile.ZipFile(part, "w") as archive:
        for here, folders, names in os.walk(os.path.join(root, folder)):
            folders.sort()
            inside = os.path.relpath(here, root).replace(os.sep, "/")
            entry = zipfile.ZipInfo(inside + "/", stamp)
            entry.create_system = 0  # MS-DOS: attributes only
            entry.external_attr = 0x10  # a folder
            archive.writestr(entry, b"")
            for name in sorted(names):
                entry = zipfile.ZipInfo(inside + "/" + name, stamp)
                entry.create_system = 0
                entry.external_attr = 0x20  # an ordinary file
                entry.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(here, name), "rb") as data:
                    archive.writestr(entry, data.read(), compresslevel=9)
    os.replace(part, out)


if __name__ == "__main__":
    main()
