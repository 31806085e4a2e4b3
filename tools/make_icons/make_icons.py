#!/usr/bin/env python3
"""Draws the game's home-screen icon (a paint splat under a crosshair) as PNG files.

    make_icons.py OUT_DIR [SIZE ...]      default sizes: 192 512
"""
import math
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (16, 16, 24)
PAINT = (255, 122, 26)
RING = (250, 250, 250)
# Blobs of the splat: (centre x, centre y, radius), in units of the icon's size.
BLOBS = [(0.5, 0.5, 0.27), (0.3, 0.33, 0.1), (0.72, 0.3, 0.08), (0.76, 0.66, 0.11),
         (0.32, 0.72, 0.09), (0.5, 0.16, 0.06), (0.16, 0.52, 0.06), (0.86, 0.48, 0.05)]


def coverage(distance_outside: float) -> float:
    """Anti-aliased edge: 1 inside, 0 a pixel outside."""
    return max(0.0, min(1.0, 0.5 - distance_outside))


def pixel(x: float, y: float, size: int) -> tuple:
    u, v = x / size, y / size
    colour = BACKGROUND
    splat = max(coverage((math.hypot(u - bx, v - by) - r) * size) for bx, by, r in BLOBS)
    colour = tuple(round(c + (p - c) * splat) for c, p in zip(colour, PAINT))
    radius, width = 0.2, 0.035
    ring = coverage((abs(math.hypot(u - 0.5, v - 0.5) - radius) - width / 2) * size)
    arms = 0.0
    for along, across in ((abs(u - 0.5), abs(v - 0.5)), (abs(v - 0.5), abs(u - 0.5))):
        if 0.06 < along < 0.36:
            arms = max(arms, coverage((across - width / 2) * size))
    mark = max(ring, arms)
    return tuple(round(c + (r - c) * mark) for c, r in zip(colour, RING))


def png(size: int) -> bytes:
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x + 0.5, y + 0.5, size))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + \
        chunk(b"IEND", b"")


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in [int(s) for s in sys.argv[2:]] or [192, 512]:
        (out / f"icon-{size}.png").write_bytes(png(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
