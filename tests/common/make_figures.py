#!/usr/bin/env python3
"""Writes a figure file of N rows to standard output: the worked example moved by whole metres,
so that every row is a different figure that computes, each with a remarks column.

    python3 make_figures.py N
"""
import sys

COORDINATES = (5000, 3000, 6200, 4000, 5100, 5200)
ANGLES = "42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005"


def main():
    rows = int(sys.argv[1])
    out = sys.stdout
    out.write("name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8,remarks\n")
    chunk = []
    for k in range(rows):
        dx, dy = k % 1000, (k // 1000) % 1000
        xa, ya, xb, yb, xc, yc = COORDINATES
        chunk.append(f"P{k + 1},{xa + dx},{ya + dy},{xb + dx},{yb + dy},{xc + dx},{yc + dy},"
                     f"{ANGLES},generated\n")
        if len(chunk) == 10000:
            out.write("".join(chunk))
            chunk = []
    out.write("".join(chunk))


if __name__ == "__main__":
    main()
