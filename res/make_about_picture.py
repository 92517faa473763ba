#!/usr/bin/env python3
"""Draws the about box picture (a spade in a mound of gold under an evening sky) into
res/about.bmp: 150 x 150 pixels, 24 bits a pixel, bottom-up rows.

Run by hand when the drawing changes; the .bmp it writes is kept in the repository."""
import math
import struct
import sys

SIZE = 150


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixel(x, y):
    """Colour (R, G, B) at (x, y); y grows downwards."""
    u, v = (x + 0.5) / SIZE, (y + 0.5) / SIZE
    # Evening sky: deep blue above, warm near the horizon.
    colour = mix((24, 40, 96), (236, 150, 80), (v - 0.05) / 0.6)
    # A low sun behind the hills.
    if (u - 0.72) ** 2 + (v - 0.58) ** 2 < 0.09 ** 2:
        colour = (252, 214, 120)
    # Two rolling hills.
    far = 0.62 + 0.05 * math.sin(u * 7.0 + 1.0)
    near = 0.74 + 0.04 * math.sin(u * 5.0 + 3.5)
    if v > far:
        colour = mix((70, 110, 70), (50, 86, 52), (v - far) / 0.2)
    if v > near:
        colour = mix((92, 140, 64), (58, 96, 44), (v - near) / 0.26)
    # The mound of gold, with a few glints.
    if v > 0.8 and (u - 0.5) ** 2 / 0.09 + (v - 0.98) ** 2 / 0.033 < 1.0:
        colour = mix((250, 210, 70), (196, 140, 30), (v - 0.8) / 0.2)
        if ((x * 73856093) ^ (y * 19349663)) % 53 == 0:
            colour = (255, 248, 200)
    # The spade, stuck in the mound: a steel blade, a wooden shaft and a grip.
    if 0.42 < u < 0.58 and 0.56 < v < 0.84 and not (v > 0.78 and abs(u - 0.5) > 0.1 - (v - 0.78) * 1.2):
        colour = mix((216, 220, 228), (140, 146, 156), (u - 0.42) / 0.16)
    if 0.475 < u < 0.525 and 0.18 < v <= 0.56:
        colour = mix((150, 96, 50), (104, 64, 32), (u - 0.475) / 0.05)
    if 0.4 < u < 0.6 and 0.13 < v < 0.19:
        colour = (104, 64, 32)
    return colour


def main(path):
    row_size = (SIZE * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up
        row = b"".join(bytes(reversed(pixel(x, y))) for x in range(SIZE))  # B, G, R
        rows.append(row + bytes(row_size - len(row)))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "res/about.bmp")
