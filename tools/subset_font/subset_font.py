#!/usr/bin/env python3
"""Cuts the UI font down to the characters the game can draw, for the phone
build's download: printable ASCII and Latin-1 (numbers, names, anything the code
puts together) and every other character written in the scene files and sources.

    subset_font.py FONT OUT FOLDER...

Keeps the glyphs' outlines, advances and the legacy 'kern' table that
stb_truetype reads, so texts lay out exactly as with the whole font. Without
fontTools (Debian's python3-fonttools) the whole font is copied and a line says so.
"""
import os
import shutil
import sys

SCANNED = (".json", ".cpp", ".h", ".script")


def characters(folders):
    # Latin-1 too, for names that come from outside (the cross-promotion list).
    chars = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(SCANNED):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(ord(c) for c in f.read() if ord(c) > 0x7E)
    return sorted(chars)


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    font, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    try:
        from fontTools import subset
    except ImportError:
        print("subset_font: no fontTools (python3-fonttools): the whole font goes into the build")
        shutil.copyfile(font, out)
        return 0
    options = subset.Options()
    options.legacy_kern = True  # stb_truetype's kerning
    options.hinting = False  # stb_truetype does not hint
    options.notdef_outline = True
    options.layout_features = ["*"]
    face = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters(folders))
    subsetter.subset(face)
    subset.save_font(face, out, options)
    print(f"subset_font: {os.path.getsize(font)} -> {os.path.getsize(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
