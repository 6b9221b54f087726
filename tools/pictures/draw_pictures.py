#!/usr/bin/env python3
"""Draws the question pictures and edition icons of the three editions.

Standard library only: every picture is drawn on a small RGB canvas at three
times its final size and scaled down, which smooths the edges, then written as
a PNG (tools/pngfile.py). Run from anywhere:

    python3 tools/pictures/draw_pictures.py

The pictures land in assets/<edition>/Pictures/ and the icons in
assets/<edition>/Icons/. The questions that ask about a picture name it in the
questions table as "Pictures\\<file name without extension>", so a changed
file name must be changed there too.
"""

import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools"))
import pngfile  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
SUPERSAMPLE = 3

# 5 x 7 bitmap font: the capitals, digits and the few signs the pictures use.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "m": ["00000", "00000", "11010", "10101", "10101", "10101", "10101"],
    " ": ["00000"] * 7,
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "°": ["01100", "10010", "10010", "01100", "00000", "00000", "00000"],
    "€": ["00111", "01000", "11110", "01000", "11110", "01000", "00111"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
}

WHITE = (255, 255, 255)
BLACK = (30, 30, 30)
GREY = (120, 120, 120)
LIGHT_GREY = (215, 215, 215)


class Canvas:
    """An RGB canvas drawn in final-size coordinates at SUPERSAMPLE times the resolution."""

    def __init__(self, width, height, background=WHITE):
        self.width = width
        self.height = height
        self.w = width * SUPERSAMPLE
        self.h = height * SUPERSAMPLE
        self.pixels = bytearray(bytes(background) * (self.w * self.h))

    def _put(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.pixels[i:i + 3] = bytes(color)

    def _span(self, y, x0, x1, color):
        if y < 0 or y >= self.h:
            return
        x0 = max(0, x0)
        x1 = min(self.w - 1, x1)
        if x1 < x0:
            return
        i = (y * self.w + x0) * 3
        self.pixels[i:i + 3 * (x1 - x0 + 1)] = bytes(color) * (x1 - x0 + 1)

    def rect(self, x0, y0, x1, y1, color):
        s = SUPERSAMPLE
        for y in range(round(y0 * s), round(y1 * s)):
            self._span(y, round(x0 * s), round(x1 * s) - 1, color)

    def frame(self, x0, y0, x1, y1, color, width=1):
        self.rect(x0, y0, x1, y0 + width, color)
        self.rect(x0, y1 - width, x1, y1, color)
        self.rect(x0, y0, x0 + width, y1, color)
        self.rect(x1 - width, y0, x1, y1, color)

    def polygon(self, points, color):
        """Even-odd scanline fill."""
        s = SUPERSAMPLE
        pts = [(x * s, y * s) for x, y in points]
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self._span(y, int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)), color)

    def ellipse(self, cx, cy, rx, ry, color):
        s = SUPERSAMPLE
        cx, cy, rx, ry = cx * s, cy * s, rx * s, ry * s
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * math.sqrt(1 - dy * dy)
            self._span(y, int(math.ceil(cx - half - 0.5)), int(math.floor(cx + half - 0.5)), color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def ring(self, cx, cy, r, color, width=2):
        s = SUPERSAMPLE
        cx, cy, ro, ri = cx * s, cy * s, r * s, (r - width) * s
        for y in range(max(0, int(cy - ro)), min(self.h, int(cy + ro) + 1)):
            for x in range(max(0, int(cx - ro)), min(self.w, int(cx + ro) + 1)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if ri <= d <= ro:
                    self._put(x, y, color)

    def line(self, x0, y0, x1, y1, color, width=2):
        """A thick segment with round ends, drawn as the pixels near the segment."""
        s = SUPERSAMPLE
        x0, y0, x1, y1, r = x0 * s, y0 * s, x1 * s, y1 * s, width * s / 2
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        for y in range(max(0, int(min(y0, y1) - r)), min(self.h, int(max(y0, y1) + r) + 1)):
            for x in range(max(0, int(min(x0, x1) - r)), min(self.w, int(max(x0, x1) + r) + 1)):
                px, py = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
                if math.hypot(px - x0 - t * dx, py - y0 - t * dy) <= r:
                    self._put(x, y, color)

    def arrow(self, x0, y0, x1, y1, color, width=3, head=10):
        angle = math.atan2(y1 - y0, x1 - x0)
        bx, by = x1 - head * math.cos(angle), y1 - head * math.sin(angle)
        self.line(x0, y0, bx, by, color, width)
        left = (bx + head * 0.6 * math.sin(angle), by - head * 0.6 * math.cos(angle))
        right = (bx - head * 0.6 * math.sin(angle), by + head * 0.6 * math.cos(angle))
        self.polygon([(x1, y1), left, right], color)

    def arc(self, cx, cy, r, start_deg, end_deg, color, width=2):
        steps = max(8, int(abs(end_deg - start_deg) / 4))
        pts = []
        for i in range(steps + 1):
            a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
            pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            self.line(xa, ya, xb, yb, color, width)

    def text(self, x, y, string, color, size=2, anchor="left"):
        """Bitmap text; size is the width of one font pixel, anchor left/centre/right at x."""
        advance = 6 * size
        total = advance * len(string) - size
        if anchor == "centre":
            x -= total / 2
        elif anchor == "right":
            x -= total
        for ch in string:
            glyph = FONT[ch]
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * size, y + row * size, x + (col + 1) * size,
                                  y + (row + 1) * size, color)
            x += advance

    def save(self, path):
        """Box-filters down to the final size and writes an 8-bit RGB PNG."""
        s = SUPERSAMPLE
        rows = []
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                acc = [0, 0, 0]
                for sy in range(s):
                    base = ((y * s + sy) * self.w + x * s) * 3
                    for sx in range(s):
                        i = base + sx * 3
                        acc[0] += self.pixels[i]
                        acc[1] += self.pixels[i + 1]
                        acc[2] += self.pixels[i + 2]
                n = s * s
                row += bytes((acc[0] // n, acc[1] // n, acc[2] // n))
            rows.append(bytes(row))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pngfile.write_rgb(path, rows)


# ---------------------------------------------------------------- NORDA

def draw_kompasroos():
    """Compass rose with north marked; the letter A marks south-east."""
    c = Canvas(300, 300)
    cx, cy = 150, 150
    c.circle(cx, cy, 108, (235, 242, 250))
    c.ring(cx, cy, 108, (70, 100, 150), 3)
    for deg in range(0, 360, 45):
        a = math.radians(deg)
        main = deg % 90 == 0
        length = 95 if main else 62
        tip = (cx + length * math.sin(a), cy - length * math.cos(a))
        side = 14 if main else 10
        left = (cx + side * math.sin(a - math.pi / 2), cy - side * math.cos(a - math.pi / 2))
        right = (cx + side * math.sin(a + math.pi / 2), cy - side * math.cos(a + math.pi / 2))
        dark = (40, 60, 110) if main else (120, 140, 180)
        light = (150, 170, 210) if main else (200, 210, 230)
        c.polygon([(cx, cy), left, tip], dark)
        c.polygon([(cx, cy), tip, right], light)
    c.circle(cx, cy, 6, (200, 40, 40))
    c.text(cx, 8, "N", (200, 40, 40), 4, "centre")
    a = math.radians(135)
    c.text(cx + 80 * math.sin(a), cy - 80 * math.cos(a) - 14, "A", BLACK, 4, "centre")
    return c


PRECIPITATION = [62, 50, 55, 45, 55, 65, 75, 95, 70, 72, 70, 68]
TEMPERATURE = [3, 3, 6, 9, 13, 16, 18, 17, 15, 11, 7, 4]


def draw_klimaatgrafiek():
    """Climate chart: precipitation bars (mm, left axis) and temperature line (°C, right)."""
    c = Canvas(360, 260)
    left, right, top, bottom = 46, 314, 30, 220
    c.text(left - 6, 8, "MM", (40, 90, 170), 2, "centre")
    c.text(right + 8, 8, "°C", (190, 40, 40), 2, "centre")
    for i in range(6):  # 0 to 100 mm, and 0 to 25 °C on the same grid lines
        y = bottom - i * (bottom - top) / 5
        c.rect(left, y, right, y + 1, LIGHT_GREY)
        c.text(left - 6, y - 7, str(i * 20), (40, 90, 170), 2, "right")
        c.text(right + 6, y - 7, str(i * 5), (190, 40, 40), 2, "left")
    step = (right - left) / 12
    for m, mm in enumerate(PRECIPITATION):
        x = left + m * step
        c.rect(x + 3, bottom - mm * (bottom - top) / 100, x + step - 3, bottom, (70, 130, 210))
        c.text(x + step / 2, bottom + 8, "JFMAMJJASOND"[m], BLACK, 2, "centre")
    pts = [(left + (m + 0.5) * step, bottom - t * (bottom - top) / 25)
           for m, t in enumerate(TEMPERATURE)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], (200, 40, 40), 3)
    for x, y in pts:
        c.circle(x, y, 3.5, (200, 40, 40))
    c.rect(left, top, left + 2, bottom + 1, BLACK)
    c.rect(right - 1, top, right + 1, bottom + 1, BLACK)
    c.rect(left, bottom, right, bottom + 2, BLACK)
    return c


def draw_prinsenvlag():
    """The Prince's flag: orange, white and blue bands on a pole."""
    c = Canvas(320, 220, (225, 238, 250))
    c.rect(34, 20, 42, 210, (110, 80, 50))
    c.circle(38, 18, 6, (200, 170, 60))
    x0, x1, y0, band = 42, 290, 30, 50
    for i, color in enumerate([(240, 120, 20), (255, 255, 255), (30, 60, 140)]):
        c.rect(x0, y0 + i * band, x1, y0 + (i + 1) * band, color)
    c.frame(x0, y0, x1, y0 + 3 * band, (90, 90, 90), 1)
    return c


def draw_piramides():
    """Three pyramids in the desert by the Nile."""
    c = Canvas(360, 240, (170, 210, 240))
    c.circle(300, 50, 24, (250, 210, 60))
    c.rect(0, 170, 360, 240, (230, 200, 130))
    c.polygon([(0, 212), (360, 198), (360, 222), (0, 236)], (60, 120, 200))
    for base_x, width, height in [(20, 150, 110), (150, 170, 125), (270, 90, 62)]:
        apex = (base_x + width * 0.55, 172 - height)
        c.polygon([(base_x, 172), apex, (base_x + width * 0.55, 172)], (225, 185, 110))
        c.polygon([(base_x + width * 0.55, 172), apex, (base_x + width, 172)], (190, 145, 80))
    c.rect(322, 120, 327, 180, (120, 80, 40))
    for dx, dy in [(-22, 8), (22, 8), (-16, -6), (16, -6), (0, -12)]:
        c.line(324.5, 120, 324.5 + dx, 120 + dy, (40, 130, 50), 6)
    return c


def draw_plantencel():
    """Plant cell; A marks a chloroplast, B the cell wall, C the nucleus."""
    c = Canvas(360, 260)
    x0, y0, x1, y1 = 20, 30, 250, 230
    c.rect(x0, y0, x1, y1, (120, 150, 60))              # cell wall
    c.rect(x0 + 9, y0 + 9, x1 - 9, y1 - 9, (60, 90, 40))  # cell membrane
    c.rect(x0 + 11, y0 + 11, x1 - 11, y1 - 11, (240, 245, 205))  # cytoplasm
    c.ellipse(142, 136, 74, 60, (120, 160, 200))         # vacuole with its membrane
    c.ellipse(142, 136, 72, 58, (190, 220, 245))
    c.circle(66, 82, 24, (160, 100, 190))                # nucleus
    c.circle(66, 82, 9, (110, 60, 140))
    chloroplasts = [(58, 190), (95, 206), (210, 58), (222, 200), (225, 128), (150, 52)]
    for x, y in chloroplasts:
        c.ellipse(x, y, 13, 8, (40, 150, 50))
        c.rect(x - 7, y - 1, x + 7, y + 1, (20, 100, 30))
    labels = [("A", (225, 200), 236), ("B", (x1 - 3, 100), 146), ("C", (78, 70), 56)]
    for letter, (px, py), ly in labels:
        c.line(px, py, 300, ly + 10, BLACK, 2)
        c.circle(px, py, 3, BLACK)
        c.text(306, ly, letter, BLACK, 3)
    return c


def draw_voedselketen():
    """Food chain: grass, rabbit and fox, with arrows from eaten to eater."""
    c = Canvas(380, 120)
    boxes = [("GRAS", 10, (90, 170, 70)), ("KONIJN", 140, (160, 130, 100)),
             ("VOS", 270, (220, 120, 40))]
    for name, x, color in boxes:
        c.rect(x, 35, x + 100, 85, color)
        c.frame(x, 35, x + 100, 85, (60, 60, 60), 2)
        c.text(x + 50, 53, name, WHITE, 2, "centre")
    c.arrow(112, 60, 138, 60, BLACK)
    c.arrow(242, 60, 268, 60, BLACK)
    return c


# ---------------------------------------------------------------- NORDA, Natuur- en scheikunde

def draw_faseovergangen():
    """The three phases; A marks solid to liquid, B liquid to gas, C gas to liquid."""
    c = Canvas(380, 260)
    boxes = [("VAST", (20, 180, 140, 230), (120, 130, 150)),
             ("VLOEIBAAR", (230, 180, 360, 230), (50, 110, 200)),
             ("GAS", (130, 20, 250, 70), (60, 140, 160))]
    for name, (x0, y0, x1, y1), color in boxes:
        c.rect(x0, y0, x1, y1, color)
        c.frame(x0, y0, x1, y1, (60, 60, 60), 2)
        c.text((x0 + x1) / 2, (y0 + y1) / 2 - 7, name, WHITE, 2, "centre")
    c.arrow(146, 205, 224, 205, BLACK)
    c.text(185, 174, "A", BLACK, 3, "centre")
    # B and C run side by side between the liquid and the gas, in opposite directions
    liquid, gas = (280.0, 176.0), (228.0, 74.0)
    dx, dy = gas[0] - liquid[0], gas[1] - liquid[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length  # points to the right of the way up
    def shifted(p, k):
        return p[0] + k * nx, p[1] + k * ny
    mid = ((liquid[0] + gas[0]) / 2, (liquid[1] + gas[1]) / 2)
    c.arrow(*shifted(liquid, 10), *shifted(gas, 10), BLACK)
    c.arrow(*shifted(gas, -10), *shifted(liquid, -10), BLACK)
    bx, by = shifted(mid, 28)
    cx, cy = shifted(mid, -28)
    c.text(bx, by - 10, "B", BLACK, 3, "centre")
    c.text(cx, cy - 10, "C", BLACK, 3, "centre")
    return c


def draw_filtreren_met_letters():
    """Filtering: A marks the solid left in the filter, B the clear liquid in the beaker."""
    c = Canvas(300, 320)
    glass = (110, 110, 120)
    # beaker with the filtrate
    c.rect(92, 250, 188, 298, (170, 210, 245))
    c.rect(88, 196, 92, 302, glass)
    c.rect(188, 196, 192, 302, glass)
    c.rect(88, 298, 192, 302, glass)
    # funnel, filter paper, muddy water and the solid at the bottom of the filter
    c.polygon([(66, 36), (214, 36), (152, 142), (128, 142)], glass)
    c.polygon([(72, 40), (208, 40), (150, 138), (130, 138)], (250, 250, 245))
    c.polygon([(94, 78), (186, 78), (168, 108), (112, 108)], (200, 180, 140))
    c.polygon([(112, 108), (168, 108), (150, 138), (130, 138)], (130, 90, 50))
    c.rect(133, 142, 147, 232, glass)
    c.rect(136, 142, 144, 232, (235, 240, 245))
    for y in (240, 246):
        c.circle(140, y, 2.5, (120, 170, 230))
    labels = [("A", (150, 122), 104), ("B", (165, 276), 258)]
    for letter, (px, py), ly in labels:
        c.line(px, py, 240, ly + 10, BLACK, 2)
        c.circle(px, py, 3, BLACK)
        c.text(246, ly, letter, BLACK, 3)
    return c


def draw_schakeling():
    """A battery, a closed switch and the lamps A and B in one loop."""
    c = Canvas(340, 240)
    wire = (40, 40, 40)
    left, right, top, bottom = 50, 290, 70, 200
    lamps = [("A", 130), ("B", 215)]
    c.line(left, top, lamps[0][1] - 18, top, wire, 3)
    c.line(lamps[0][1] + 18, top, lamps[1][1] - 18, top, wire, 3)
    c.line(lamps[1][1] + 18, top, right, top, wire, 3)
    for letter, x in lamps:
        c.circle(x, top, 18, (255, 250, 220))
        c.ring(x, top, 18, wire, 3)
        c.line(x - 12, top - 12, x + 12, top + 12, wire, 3)
        c.line(x - 12, top + 12, x + 12, top - 12, wire, 3)
        c.text(x, top - 50, letter, BLACK, 3, "centre")
    # battery on the left: long thin plate (+) above a short thick plate (-)
    c.line(left, top, left, 124, wire, 3)
    c.line(left, 140, left, bottom, wire, 3)
    c.rect(left - 26, 122, left + 26, 126, wire)
    c.rect(left - 13, 136, left + 13, 142, wire)
    c.text(left + 32, 110, "+", wire, 2)
    c.line(right, top, right, bottom, wire, 3)
    # closed switch in the bottom wire
    c.line(left, bottom, 150, bottom, wire, 3)
    c.line(194, bottom, right, bottom, wire, 3)
    c.circle(150, bottom, 5, wire)
    c.circle(194, bottom, 5, wire)
    c.line(150, bottom, 194, bottom, wire, 3)
    return c


# ---------------------------------------------------------------- TALMA_ONE

SPENDING = [("JAN", 18), ("FEB", 12), ("MRT", 15), ("APR", 25), ("MEI", 20), ("JUN", 14)]


def draw_zakgeld():
    """Bar chart of Noor's monthly spending in euros, with the value above each bar."""
    c = Canvas(340, 260)
    left, right, top, bottom = 44, 326, 36, 220
    c.text(left - 8, 10, "€", BLACK, 2, "centre")
    for i in range(6):
        y = bottom - i * (bottom - top) / 5
        c.rect(left, y, right, y + 1, LIGHT_GREY)
        c.text(left - 6, y - 7, str(i * 6), GREY, 2, "right")
    step = (right - left) / len(SPENDING)
    for i, (month, euros) in enumerate(SPENDING):
        x = left + i * step
        h = euros * (bottom - top) / 30
        c.rect(x + 8, bottom - h, x + step - 8, bottom, (110, 60, 170))
        c.text(x + step / 2, bottom - h - 18, str(euros), BLACK, 2, "centre")
        c.text(x + step / 2, bottom + 10, month, BLACK, 2, "centre")
    c.rect(left, top - 10, left + 2, bottom + 1, BLACK)
    c.rect(left, bottom, right, bottom + 2, BLACK)
    return c


def draw_boom():
    """A single deciduous tree on grass."""
    c = Canvas(280, 280, (215, 235, 250))
    c.rect(0, 235, 280, 280, (110, 170, 70))
    c.polygon([(128, 240), (134, 140), (146, 140), (152, 240)], (120, 80, 45))
    c.line(140, 175, 105, 140, (120, 80, 45), 7)
    c.line(142, 165, 180, 130, (120, 80, 45), 7)
    for x, y, r in [(140, 95, 62), (92, 125, 44), (188, 122, 44), (118, 70, 40), (166, 72, 40)]:
        c.circle(x, y, r, (50, 140, 60))
    for x, y, r in [(120, 88, 14), (170, 110, 12), (140, 60, 10)]:
        c.circle(x, y, r, (80, 170, 80))
    return c


def draw_huis():
    """A house with a roof, chimney, door and windows."""
    c = Canvas(300, 260, (215, 235, 250))
    c.rect(0, 225, 300, 260, (110, 170, 70))
    c.rect(190, 40, 212, 100, (140, 60, 40))
    c.rect(60, 120, 240, 226, (215, 120, 80))
    c.polygon([(45, 124), (150, 40), (255, 124)], (150, 40, 40))
    c.rect(130, 160, 170, 226, (100, 60, 30))
    c.circle(161, 195, 3, (230, 200, 80))
    for x in (78, 188):
        c.rect(x, 145, x + 34, 180, (250, 250, 230))
        c.frame(x, 145, x + 34, 180, WHITE, 3)
        c.rect(x + 16, 145, x + 18, 180, WHITE)
        c.rect(x, 161, x + 34, 163, WHITE)
    return c


def draw_stroomkring():
    """Circuit of a battery, a lamp and an open switch."""
    c = Canvas(340, 240)
    wire = (40, 40, 40)
    left, right, top, bottom = 50, 290, 50, 190
    # top wire with the lamp in the middle
    c.line(left, top, 150, top, wire, 3)
    c.line(190, top, right, top, wire, 3)
    c.circle(170, top, 20, (255, 250, 220))
    c.ring(170, top, 20, wire, 3)
    c.line(156, top - 14, 184, top + 14, wire, 3)
    c.line(156, top + 14, 184, top - 14, wire, 3)
    # left wire with the battery: long thin plate (+) above a short thick plate (-)
    c.line(left, top, left, 110, wire, 3)
    c.line(left, 130, left, bottom, wire, 3)
    c.rect(left - 26, 108, left + 26, 112, wire)
    c.rect(left - 13, 126, left + 13, 132, wire)
    c.text(left + 32, 96, "+", wire, 2)
    # right wire with the open switch
    c.line(right, top, right, 100, wire, 3)
    c.line(right, 150, right, bottom, wire, 3)
    c.circle(right, 150, 5, wire)
    c.circle(right, 100, 5, wire)
    c.line(right, 150, right + 32, 108, wire, 3)
    c.line(left, bottom, right, bottom, wire, 3)
    return c


def draw_maatcilinder():
    """Measuring cylinder from 0 to 50 mL holding 35 mL."""
    c = Canvas(220, 320)
    x0, x1, top, bottom = 80, 140, 40, 290   # 50 mL at top, 0 at bottom
    per_ml = (bottom - top) / 50
    c.rect(x0, bottom - 35 * per_ml, x1, bottom, (120, 180, 235))
    c.rect(x0 - 3, top - 20, x0, bottom + 3, (90, 90, 90))
    c.rect(x1, top - 20, x1 + 3, bottom + 3, (90, 90, 90))
    c.rect(x0 - 3, bottom, x1 + 3, bottom + 3, (90, 90, 90))
    c.rect(x0 - 25, bottom + 3, x1 + 25, bottom + 10, (90, 90, 90))
    for ml in range(5, 51, 5):
        y = bottom - ml * per_ml
        major = ml % 10 == 0
        c.rect(x0, y - 1, x0 + (28 if major else 16), y + 1, BLACK)
        if major:
            c.text(x0 - 8, y - 7, str(ml), BLACK, 2, "right")
    c.text(x1 + 12, top - 12, "mL", BLACK, 2)
    return c


# ---------------------------------------------------------------- TALMA_TWO

def draw_driehoek():
    """Triangle ABC with angle A of 50 degrees, B of 60 and C unknown."""
    c = Canvas(340, 280)
    a, b = (40.0, 240.0), (300.0, 240.0)
    # C follows from the angles at A and B (law of sines), so the drawing is true to size
    side_ac = (b[0] - a[0]) * math.sin(math.radians(60)) / math.sin(math.radians(70))
    cpt = (a[0] + side_ac * math.cos(math.radians(50)), a[1] - side_ac * math.sin(math.radians(50)))
    c.polygon([a, b, cpt], (225, 232, 250))
    for p, q in [(a, b), (b, cpt), (cpt, a)]:
        c.line(p[0], p[1], q[0], q[1], (40, 50, 120), 3)
    c.arc(a[0], a[1], 34, 0, 50, (200, 60, 20), 2)
    c.arc(b[0], b[1], 30, 120, 180, (200, 60, 20), 2)
    c.arc(cpt[0], cpt[1], 24, 230, 300, (200, 60, 20), 2)
    c.text(a[0] - 8, a[1] + 8, "A", BLACK, 3, "centre")
    c.text(b[0] + 10, b[1] + 8, "B", BLACK, 3, "centre")
    c.text(cpt[0], cpt[1] - 30, "C", BLACK, 3, "centre")
    c.text(a[0] + 44, a[1] - 26, "50°", (200, 60, 20), 2)
    c.text(b[0] - 44, b[1] - 24, "60°", (200, 60, 20), 2, "right")
    c.text(cpt[0], cpt[1] + 30, "?", (200, 60, 20), 3, "centre")
    return c


def draw_assenstelsel():
    """Coordinate grid from 0 to 5 with point A at (3, 2)."""
    c = Canvas(280, 280)
    ox, oy, unit = 50, 240, 40
    for i in range(6):
        c.rect(ox + i * unit, oy - 5 * unit, ox + i * unit + 1, oy, LIGHT_GREY)
        c.rect(ox, oy - i * unit, ox + 5 * unit, oy - i * unit + 1, LIGHT_GREY)
        c.text(ox + i * unit, oy + 10, str(i), BLACK, 2, "centre")
        if i:
            c.text(ox - 10, oy - i * unit - 7, str(i), BLACK, 2, "right")
    c.arrow(ox, oy, ox + 5 * unit + 24, oy, BLACK, 2, 9)
    c.arrow(ox, oy, ox, oy - 5 * unit - 24, BLACK, 2, 9)
    c.text(ox + 5 * unit + 22, oy + 10, "X", BLACK, 2, "centre")
    c.text(ox - 14, oy - 5 * unit - 26, "Y", BLACK, 2, "centre")
    px, py = ox + 3 * unit, oy - 2 * unit
    c.circle(px, py, 6, (200, 30, 60))
    c.text(px + 10, py - 22, "A", (200, 30, 60), 3)
    return c


def draw_grafiek():
    """Line graph of y = 2x + 1 for x from 0 to 4, on a grid."""
    c = Canvas(330, 320)
    ox, oy, unit = 50, 290, 28
    for i in range(10):
        c.rect(ox + i * unit, oy - 9 * unit, ox + i * unit + 1, oy, LIGHT_GREY)
        c.rect(ox, oy - i * unit, ox + 9 * unit, oy - i * unit + 1, LIGHT_GREY)
    for x in range(5):
        c.text(ox + x * 2 * unit, oy + 8, str(x), BLACK, 2, "centre")
    for y in range(0, 10, 3):
        if y:
            c.text(ox - 10, oy - y * unit - 7, str(y), BLACK, 2, "right")
    c.arrow(ox, oy, ox + 9 * unit + 20, oy, BLACK, 2, 9)
    c.arrow(ox, oy, ox, oy - 9 * unit - 20, BLACK, 2, 9)
    c.text(ox + 9 * unit + 18, oy + 8, "X", BLACK, 2, "centre")
    c.text(ox - 14, oy - 9 * unit - 22, "Y", BLACK, 2, "centre")
    # one unit of x is two grid squares, one unit of y is one square
    c.line(ox, oy - 1 * unit, ox + 8 * unit, oy - 9 * unit, (200, 60, 20), 3)
    for x in range(5):
        c.circle(ox + x * 2 * unit, oy - (2 * x + 1) * unit, 5, (200, 60, 20))
    return c


def draw_krachtmeter():
    """Spring scale from 0 to 5 N with a weight pulling the pointer to 3 N."""
    c = Canvas(200, 340)
    c.rect(95, 10, 105, 30, GREY)
    c.rect(70, 30, 130, 250, (235, 235, 240))
    c.frame(70, 30, 130, 250, BLACK, 2)
    top, step = 50, 36
    for n in range(6):
        y = top + n * step
        c.rect(70, y, 92, y + 2, BLACK)
        c.text(138, y - 7, str(n), BLACK, 2)
    c.text(138, top + 5 * step + 14, "N", BLACK, 2)
    pointer = top + 3 * step
    c.line(100, 30, 100, pointer, GREY, 2)
    c.rect(78, pointer - 2, 122, pointer + 3, (200, 30, 60))
    c.line(100, pointer, 100, 280, BLACK, 2)
    c.rect(80, 280, 120, 320, (90, 90, 100))
    return c


def draw_klok():
    """Clock face showing half past three."""
    c = Canvas(280, 280)
    cx, cy, r = 140, 140, 120
    c.circle(cx, cy, r, (250, 250, 245))
    c.ring(cx, cy, r, (60, 60, 60), 6)
    for minute in range(60):
        a = math.radians(minute * 6)
        inner = r - (16 if minute % 5 == 0 else 10)
        c.line(cx + inner * math.sin(a), cy - inner * math.cos(a),
               cx + (r - 6) * math.sin(a), cy - (r - 6) * math.cos(a),
               BLACK, 3 if minute % 5 == 0 else 1)
    for hour in range(1, 13):
        a = math.radians(hour * 30)
        c.text(cx + 86 * math.sin(a), cy - 86 * math.cos(a) - 7, str(hour), BLACK, 2, "centre")
    hour_angle = math.radians(3.5 * 30)
    c.line(cx, cy, cx + 55 * math.sin(hour_angle), cy - 55 * math.cos(hour_angle), BLACK, 8)
    c.line(cx, cy, cx, cy + 92, BLACK, 5)
    c.circle(cx, cy, 7, (200, 40, 40))
    return c


def draw_franse_vlag():
    """The French flag: blue, white and red vertical bands."""
    c = Canvas(330, 220)
    x0, y0, band, height = 15, 10, 100, 200
    for i, color in enumerate([(0, 85, 164), (255, 255, 255), (239, 65, 53)]):
        c.rect(x0 + i * band, y0, x0 + (i + 1) * band, y0 + height, color)
    c.frame(x0, y0, x0 + 3 * band, y0 + height, (90, 90, 90), 1)
    return c


def draw_kat():
    """A sitting cat, seen from the front."""
    c = Canvas(260, 300, (240, 235, 225))
    fur, dark = (235, 150, 60), (150, 85, 30)
    c.ellipse(130, 215, 70, 75, fur)                        # body
    c.line(190, 270, 235, 230, fur, 14)                     # tail
    c.line(235, 230, 230, 190, fur, 14)
    c.polygon([(78, 95), (88, 30), (122, 72)], fur)         # ears
    c.polygon([(182, 95), (172, 30), (138, 72)], fur)
    c.polygon([(88, 85), (92, 48), (112, 74)], (240, 170, 160))
    c.polygon([(172, 85), (168, 48), (148, 74)], (240, 170, 160))
    c.circle(130, 110, 58, fur)                             # head
    for x in (106, 154):
        c.ellipse(x, 100, 11, 14, (120, 190, 80))
        c.ellipse(x, 100, 4, 11, BLACK)
    c.polygon([(122, 124), (138, 124), (130, 134)], (230, 110, 130))
    c.line(130, 134, 130, 142, dark, 2)
    c.line(130, 142, 118, 148, dark, 2)
    c.line(130, 142, 142, 148, dark, 2)
    for dy in (-6, 2, 10):
        c.line(112, 134, 62, 128 + dy * 1.6, dark, 2)
        c.line(148, 134, 198, 128 + dy * 1.6, dark, 2)
    for x in (100, 160):
        c.ellipse(x, 282, 22, 12, fur)
    return c


# ---------------------------------------------------------------- TALMA additions

def draw_filtreren():
    """Filtration: a funnel with filter paper on a stand above a beaker, muddy water
    above the paper and clear drops falling into the beaker."""
    c = Canvas(280, 320)
    steel, glass = (110, 110, 120), (150, 170, 190)
    mud, clear = (150, 110, 70), (170, 210, 240)
    c.rect(30, 300, 250, 308, steel)                         # foot of the stand
    c.rect(44, 40, 52, 300, steel)                           # rod
    c.rect(52, 96, 104, 102, steel)                          # clamp arm to the ring
    c.ellipse(140, 100, 58, 9, steel)                        # ring holding the funnel
    c.ellipse(140, 100, 50, 5, WHITE)
    c.polygon([(88, 92), (192, 92), (146, 166), (134, 166)], (235, 235, 235))   # filter paper
    c.polygon([(96, 98), (184, 98), (164, 130), (116, 130)], mud)               # muddy water on top
    c.line(80, 86, 134, 170, glass, 4)                       # funnel walls and stem
    c.line(200, 86, 146, 170, glass, 4)
    c.rect(134, 168, 146, 210, glass)
    c.rect(137, 168, 143, 210, (235, 242, 250))
    for y in (222, 238):
        c.ellipse(140, y, 3, 5, clear)                       # drops of filtrate
    c.rect(96, 250, 184, 296, clear)                         # filtrate in the beaker
    c.line(94, 200, 94, 298, glass, 4)                       # beaker
    c.line(186, 200, 186, 298, glass, 4)
    c.line(94, 298, 186, 298, glass, 4)
    c.line(186, 200, 194, 194, glass, 3)
    return c


def draw_duitse_vlag():
    """The German flag: black, red and gold horizontal bands."""
    c = Canvas(330, 220)
    x0, y0, width, band = 15, 10, 300, 200 / 3
    for i, color in enumerate([(20, 20, 20), (221, 0, 0), (255, 206, 0)]):
        c.rect(x0, y0 + i * band, x0 + width, y0 + (i + 1) * band, color)
    c.frame(x0, y0, x0 + width, y0 + 3 * band, (90, 90, 90), 1)
    return c


# ---------------------------------------------------------------- icons

EDITIONS = {
    "norda": ("N", (21, 101, 192)),
    "talma-one": ("T1", (106, 27, 154)),
    "talma-two": ("T2", (173, 20, 87)),
}


def draw_icon(letters, color):
    c = Canvas(128, 128, WHITE)
    c.rect(14, 4, 114, 124, color)
    c.rect(4, 14, 124, 114, color)
    for x, y in [(14, 14), (114, 14), (14, 114), (114, 114)]:
        c.circle(x, y, 10, color)
    size = 10 if len(letters) == 1 else 8
    c.text(64, 64 - 3.5 * size, letters, WHITE, size, "centre")
    return c


PICTURES = {
    "norda": {
        "kompasroos": draw_kompasroos,
        "klimaatgrafiek": draw_klimaatgrafiek,
        "prinsenvlag": draw_prinsenvlag,
        "piramides": draw_piramides,
        "plantencel": draw_plantencel,
        "voedselketen": draw_voedselketen,
        "faseovergangen": draw_faseovergangen,
        "filtreren": draw_filtreren_met_letters,
        "schakeling": draw_schakeling,
    },
    "talma-one": {
        "zakgeld": draw_zakgeld,
        "boom": draw_boom,
        "huis": draw_huis,
        "stroomkring": draw_stroomkring,
        "maatcilinder": draw_maatcilinder,
        "filtreren": draw_filtreren,
        "krachtmeter": draw_krachtmeter,
    },
    "talma-two": {
        "driehoek": draw_driehoek,
        "assenstelsel": draw_assenstelsel,
        "klok": draw_klok,
        "franse_vlag": draw_franse_vlag,
        "kat": draw_kat,
        "huis": draw_huis,
        "duitse_vlag": draw_duitse_vlag,
        "grafiek": draw_grafiek,
    },
}


def main():
    for edition, pictures in PICTURES.items():
        for name, draw in pictures.items():
            path = os.path.join(ASSETS, edition, "Pictures", name + ".png")
            draw().save(path)
            print("wrote", os.path.relpath(path, ROOT))
        # every edition ships all three profiles, so it carries all three icons
        for icon_edition, (letters, color) in EDITIONS.items():
            path = os.path.join(ASSETS, edition, "Icons", icon_edition + ".png")
            draw_icon(letters, color).save(path)
            print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
