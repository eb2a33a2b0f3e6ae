#!/usr/bin/env python3
"""Regenerate burst.png and explosion.wav for Kvorrel.

Standard-library Python 3 only.  Output is deterministic (fixed seeds).

    python3 make_sounds_and_burst.py [output_dir]

burst.png     400x300, 24-bit RGB (no alpha).  Background (128,128,255),
              jagged yellow star with a red edge.
explosion.wav mono, 16-bit PCM, 22050 Hz, ~0.8 s, peak about -3 dBFS.
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

BG = (128, 128, 255)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)


# --------------------------------------------------------------------------
# burst.png
# --------------------------------------------------------------------------
def star_polygon(cx, cy, rx, ry, spikes, seed):
    """Irregular star: alternating outer/inner vertices with jitter."""
    rnd = random.Random(seed)
    pts = []
    n = spikes * 2
    phase = rnd.uniform(0, math.pi / spikes)
    for i in range(n):
        a = phase + 2 * math.pi * i / n + rnd.uniform(-0.08, 0.08)
        if i % 2 == 0:
            r = rnd.uniform(0.80, 1.0)      # outer point
        else:
            r = rnd.uniform(0.45, 0.60)     # inner notch
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return pts


def inside(poly, x, y):
    """Even-odd point-in-polygon test."""
    c = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y):
            xint = xi + (y - yi) * (xj - xi) / (yj - yi)
            if x < xint:
                c = not c
        j = i
    return c


def seg_dist2(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    qx, qy = ax + t * dx, ay + t * dy
    return (px - qx) ** 2 + (py - qy) ** 2


def make_burst(path, w=400, h=300, edge=4.0):
    poly = star_polygon(w / 2, h / 2, w * 0.49, h * 0.49, spikes=14, seed=7)
    edges = [(poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly))]
    e2 = edge * edge
    rows = []
    for y in range(h):
        py = y + 0.5
        # polygon-span cache: only test edges near this row for the border
        near = [e for e in edges
                if min(e[0][1], e[1][1]) - edge <= py <= max(e[0][1], e[1][1]) + edge]
        row = bytearray([0])  # filter type 0
        for x in range(w):
            px = x + 0.5
            if inside(poly, px, py):
                col = YELLOW
                for (a, b) in near:
                    if seg_dist2(px, py, a[0], a[1], b[0], b[1]) <= e2:
                        col = RED
                        break
            else:
                col = BG
            row.extend(col)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))  # 8-bit RGB
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --------------------------------------------------------------------------
# explosion.wav
# --------------------------------------------------------------------------
def make_explosion(path, rate=22050, dur=0.8, peak_db=-3.0):
    rnd = random.Random(1234)
    n = int(rate * dur)
    attack = int(rate * 0.006)
    out = []
    # two cascaded one-pole low-passes whose cutoff slides down over time
    lp1 = lp2 = 0.0
    brown = 0.0
    for i in range(n):
        t = i / rate
        white = rnd.uniform(-1.0, 1.0)
        brown = 0.985 * brown + 0.15 * white        # leaky-integrated (brown-ish)
        x = 0.55 * white + brown
        # cutoff from ~2.5 kHz at the crack down to ~250 Hz in the tail
        fc = 250.0 + 2250.0 * math.exp(-t * 18.0)
        a = 1.0 - math.exp(-2.0 * math.pi * fc / rate)
        lp1 += a * (x - lp1)
        lp2 += a * (lp1 - lp2)
        # envelope: fast attack, exponential decay, plus a low "thump"
        env = (i / attack) if i < attack else math.exp(-(t - attack / rate) * 5.5)
        thump = 0.9 * math.sin(2 * math.pi * (55.0 - 20.0 * t) * t) * math.exp(-t * 9.0)
        out.append((lp2 + thump) * env)
    # DC blocker (one-pole high-pass, ~20 Hz) so the brown noise has no offset
    hp_prev_x = hp_prev_y = 0.0
    r = 1.0 - 2.0 * math.pi * 20.0 / rate
    for i in range(n):
        y = out[i] - hp_prev_x + r * hp_prev_y
        hp_prev_x, hp_prev_y = out[i], y
        out[i] = y
    # short fade-out at the very end to avoid a click
    fade = int(rate * 0.03)
    for k in range(fade):
        out[n - fade + k] *= 1.0 - (k + 1) / fade
    peak = max(abs(v) for v in out) or 1.0
    gain = (10 ** (peak_db / 20.0)) / peak
    frames = b"".join(struct.pack("<h", int(round(v * gain * 32767))) for v in out)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


if __name__ == "__main__":
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    make_burst(os.path.join(outdir, "burst.png"))
    make_explosion(os.path.join(outdir, "explosion.wav"))
    print("wrote burst.png and explosion.wav to", outdir)
