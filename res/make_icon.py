#!/usr/bin/env python3
"""Draws the program icon (a spade over a golden mound) into res/zentrik.ico.

Run by hand when the drawing changes; the .ico it writes is kept in the repository."""
import struct
import sys


def pixel(x, y, size):
    u, v = (x + 0.5) / size, (y + 0.5) / size  # 0..1, v grows downwards
    # Golden mound along the bottom.
    if v > 0.72 and (u - 0.5) ** 2 / 0.25 + (v - 1.0) ** 2 / 0.09 < 1.0:
        return (40, 170, 230, 255)  # B, G, R, A
    # Blade of the spade: a rounded steel shape.
    if 0.38 < u < 0.62 and 0.42 < v < 0.72 and not (v > 0.66 and abs(u - 0.5) > 0.08):
        return (200, 200, 190, 255)
    # Handle.
    if 0.46 < u < 0.54 and 0.08 < v <= 0.42:
        return (30, 70, 120, 255)
    # Grip.
    if 0.36 < u < 0.64 and 0.05 < v < 0.11:
        return (30, 70, 120, 255)
    return (0, 0, 0, 0)


def image(size):
    rows = []
    for y in reversed(range(size)):  # bottom-up
        rows.append(b"".join(bytes(pixel(x, y, size)) for x in range(size)))
    xor = b"".join(rows)
    mask_row = ((size + 31) // 32) * 4
    and_mask = bytes(mask_row * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    return header + xor + and_mask


def main(path):
    sizes = [16, 32, 48]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "res/zentrik.ico")
