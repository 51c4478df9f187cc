#!/usr/bin/env python3
"""Writes every picture of the Brenvale desktop program as SVG, and the Qt resource file.

Run from anywhere:  python3 scripts/make_pictures.py [--cli PATH] [--overlay DIR]

Output:
  boards/<board>/<NAME>.svg       the pictures a board's form layout names (boards/<board>/form.json):
                                  its board picture and the form's other pictures
  resources/pictures/<NAME>.svg   every other picture, one file per resource name (this folder
                                  belongs to the script: SVG files it does not write are removed)
  resources/brenvale.qrc          the pictures of resources/pictures under the prefix "/pictures",
                                  aliased by name (the build adds the board folders' own)

The picture names of the two catalogues (main boards and daughter cards) are asked of the built
command line (--cli, by default build/brenvale-cli): `boards --all --json` and
`cards --all --json`. The script stops with an error when a catalogue names a picture that it
cannot draw. A picture in a board folder that the script has no drawing for is the board's own,
drawn by hand, and is kept as it is; a catalogue board's picture that is not there yet gets the
generated drawing, written into the board's folder.

Every board picture is a schematic top view in one palette: a dark green board, gold pads, black
chips with light-grey labels and white silkscreen. On the four configurable boards each
peripheral fills the rectangle that the board's form highlights over it; the rectangles and the
pictures' places in the form's panel are read from the forms' layouts (boards/*/form.json).
--overlay DIR also writes copies of these pictures with the rectangles drawn on top, to check
the placement by eye.
"""

import argparse
import hashlib
import json
import math
import random
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
PICTURE_DIR = ROOT / "resources" / "pictures"
QRC_PATH = ROOT / "resources" / "brenvale.qrc"
BOARD_DIR = ROOT / "boards"
DEFAULT_CLI = ROOT / "build" / "brenvale-cli"

FONT = "DejaVu Sans, Arial, sans-serif"

# ---------------------------------------------------------------------------------------------
# Palette
# ---------------------------------------------------------------------------------------------

PCB = "#1e5b3c"
PCB_EDGE = "#0f3824"
PCB_DARK = "#184d32"       # copper pours and keep-out areas on the board
SILK = "#f4f4ee"
PAD = "#d8a842"
PAD_DARK = "#9c7424"
HOLE = "#0d1a13"
CHIP = "#1b1b1d"
CHIP_EDGE = "#48484e"
CHIP_LID = "#2a2a2f"
CHIP_TEXT = "#c8c8cc"
PLASTIC = "#202022"
PLASTIC_EDGE = "#55555a"
METAL = "#c3c8cd"
METAL_DARK = "#80878e"
METAL_TEXT = "#34383c"
IVORY = "#ebe6d6"          # light connector housings (fan header, FPC actuator)
IVORY_EDGE = "#a29b86"
LED_RED = "#ff4b3a"
LED_GREEN = "#5ef06a"
LED_AMBER = "#ffb43a"
LED_BLUE = "#58a8ff"
SEG_ON = "#ff4b3a"
SEG_OFF = "#2c1210"
LCD = "#22384a"
LCD_GLARE = "#3d5c75"
LENS = "#0e1620"
LENS_RING = "#5a6a7a"
CAP_TAN = "#c9a877"        # small passive parts
JACK_GREEN = "#6fc45a"
JACK_PINK = "#f08cb4"
JACK_BLUE = "#5a9ae0"
JACK_YELLOW = "#f2d23c"
LOGO_INK = "#1f3f66"
LOGO_ACCENT = "#d8a842"


def num(value):
    """Formats a coordinate: integers without a fraction, others with at most two places."""
    if abs(value - round(value)) < 1e-9:
        return str(int(round(value)))
    return ("%.2f" % value).rstrip("0").rstrip(".")


# ---------------------------------------------------------------------------------------------
# SVG writer
# ---------------------------------------------------------------------------------------------


class Svg:
    """A picture being drawn. Shapes with a 1-px stroke sit on half pixels: the lines stay crisp."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.parts = []

    def add(self, element):
        self.parts.append(element)

    def rect(self, x, y, w, h, fill="none", stroke=None, rx=0, dash=None, width=1):
        if w <= 0 or h <= 0:
            return
        attrs = ""
        if stroke:
            # The stroke is centred on the outline: move it half a pixel inwards.
            half = width / 2.0
            x, y, w, h = x + half, y + half, w - width, h - width
            attrs += ' stroke="%s" stroke-width="%s"' % (stroke, num(width))
            if dash:
                attrs += ' stroke-dasharray="%s"' % dash
        if rx:
            attrs += ' rx="%s"' % num(rx)
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>'
                 % (num(x), num(y), num(max(w, 0.5)), num(max(h, 0.5)), fill, attrs))

    def circle(self, cx, cy, r, fill="none", stroke=None, width=1):
        attrs = ' stroke="%s" stroke-width="%s"' % (stroke, num(width)) if stroke else ""
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>'
                 % (num(cx), num(cy), num(r), fill, attrs))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None):
        attrs = ' stroke="%s" stroke-width="1"' % stroke if stroke else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>'
                 % (num(cx), num(cy), num(rx), num(ry), fill, attrs))

    def hline(self, x1, x2, y, stroke, width=1):
        """A horizontal line covering the pixel row y (x1 to x2 exclusive)."""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
                 % (num(x1), num(y + width / 2.0), num(x2), num(y + width / 2.0), stroke,
                    num(width)))

    def vline(self, x, y1, y2, stroke, width=1):
        """A vertical line covering the pixel column x (y1 to y2 exclusive)."""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
                 % (num(x + width / 2.0), num(y1), num(x + width / 2.0), num(y2), stroke,
                    num(width)))

    def line(self, x1, y1, x2, y2, stroke, width=1):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                 'stroke-linecap="round"/>'
                 % (num(x1), num(y1), num(x2), num(y2), stroke, num(width)))

    def polygon(self, points, fill, stroke=None):
        attrs = ' stroke="%s" stroke-width="1" stroke-linejoin="round"' % stroke if stroke else ""
        pts = " ".join("%s,%s" % (num(px), num(py)) for px, py in points)
        self.add('<polygon points="%s" fill="%s"%s/>' % (pts, fill, attrs))

    def path(self, d, fill="none", stroke=None, width=1, evenodd=False):
        attrs = ""
        if stroke:
            attrs += (' stroke="%s" stroke-width="%s" stroke-linecap="round" '
                      'stroke-linejoin="round"' % (stroke, num(width)))
        if evenodd:
            attrs += ' fill-rule="evenodd"'
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, attrs))

    def text(self, x, y, content, size=7, fill=SILK, anchor="middle", bold=False, rotate=0):
        """Text whose line is vertically centred on y (the baseline is placed from the size)."""
        baseline = y + size * 0.36
        attrs = ' font-weight="bold"' if bold else ""
        if rotate:
            attrs += ' transform="rotate(%s %s %s)"' % (num(rotate), num(x), num(y))
        self.add('<text x="%s" y="%s" font-family="%s" font-size="%s" fill="%s" '
                 'text-anchor="%s"%s>%s</text>'
                 % (num(x), num(baseline), FONT, num(size), fill, anchor, attrs,
                    escape(content)))

    def render(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n' % (self.width, self.height, self.width, self.height))
        return head + "\n".join(self.parts) + "\n</svg>\n"


def fit_size(content, width, height, largest=11.0, smallest=4.0, bold=False):
    """The largest font size at which the text fits the given box (DejaVu Sans proportions)."""
    advance = 0.76 if bold else 0.66
    size = min(largest, height * 0.8, width / max(1, len(content) * advance))
    return max(smallest, round(size * 2) / 2.0)


def inset(rect, amount=2, clip=None):
    """The part of a highlight rectangle that the drawn element fills, kept inside the picture."""
    x, y, w, h = rect
    x0, y0, x1, y1 = x + amount, y + amount, x + w - amount, y + h - amount
    if clip:
        x0, y0 = max(x0, 1), max(y0, 1)
        x1, y1 = min(x1, clip[0] - 1), min(y1, clip[1] - 1)
    return x0, y0, x1 - x0, y1 - y0


def spread(start, length, count):
    """Centres of count equal cells along a span, rounded to whole pixels."""
    cell = length / float(count)
    return [start + cell * (i + 0.5) for i in range(count)], cell


# ---------------------------------------------------------------------------------------------
# Drawing helpers: board, chips and parts. Each part fills the box (x, y, w, h) it is given.
# ---------------------------------------------------------------------------------------------


def rounded_rect_path(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s "
            "V%s A%s,%s 0 0 1 %s,%s Z"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r,
                                     x + w - r, y + h, x + r, r, r, x, y + h - r, y + r, r, r,
                                     x + r, y)))


def circle_path(cx, cy, r):
    return ("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z"
            % (num(cx - r), num(cy), num(r), num(r), num(2 * r), num(r), num(r), num(-2 * r)))


def draw_board(svg, x, y, w, h, holes, radius=10, hole_radius=3.5):
    """The bare board: rounded outline and real holes (the background shows through), ringed."""
    d = rounded_rect_path(x + 0.5, y + 0.5, w - 1, h - 1, radius)
    d += " " + " ".join(circle_path(hx, hy, hole_radius) for hx, hy in holes)
    svg.path(d, fill=PCB, stroke=PCB_EDGE, evenodd=True)
    for hx, hy in holes:
        svg.circle(hx, hy, hole_radius + 1.5, stroke=PAD, width=2.5)


def pad(svg, cx, cy, r, square=False):
    """A plated through-hole pad; pin 1 is square."""
    if square:
        side = round(r * 2)
        svg.rect(round(cx - r), round(cy - r), side, side, fill=PAD)
    else:
        svg.circle(cx, cy, r, fill=PAD)
    if r >= 1.8:
        svg.circle(cx, cy, r * 0.45, fill=HOLE)


def pin_header(svg, x, y, w, h, cols, rows, body=True):
    """A pin header of cols x rows pins in a black housing, pads centred in equal cells."""
    if body:
        svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE)
    xs, cw = spread(x, w, cols)
    ys, ch = spread(y, h, rows)
    r = max(0.8, min(cw, ch) * 0.3)
    for j, cy in enumerate(ys):
        for i, cx in enumerate(xs):
            pad(svg, cx, cy, r, square=(i == 0 and j == len(ys) - 1))


def chip(svg, x, y, w, h, label="", leads=None, text_size=None, rotate=False, sub=None):
    """A black IC. leads: None, "tb" (top and bottom), "lr" or "all"; label in light grey."""
    lead = 2 if min(w, h) >= 14 else 1
    bx, by, bw, bh = x, y, w, h
    if leads:
        if "t" in leads or leads == "all":
            by, bh = by + lead, bh - 2 * lead
        if "l" in leads or leads == "all":
            bx, bw = bx + lead, bw - 2 * lead
        pitch = 3 if min(w, h) >= 14 else 2
        if leads in ("tb", "all"):
            for lx in range(bx + 2, bx + bw - 2, pitch):
                svg.rect(lx, y, 1, lead, fill=METAL)
                svg.rect(lx, y + h - lead, 1, lead, fill=METAL)
        if leads in ("lr", "all"):
            for ly in range(by + 2, by + bh - 2, pitch):
                svg.rect(x, ly, lead, 1, fill=METAL)
                svg.rect(x + w - lead, ly, lead, 1, fill=METAL)
    svg.rect(bx, by, bw, bh, fill=CHIP, stroke=CHIP_EDGE, rx=1)
    if min(bw, bh) >= 8:
        svg.circle(bx + 3.5, by + bh - 3.5, 1.2, fill=CHIP_EDGE)
    if label:
        cx, cy = bx + bw / 2.0, by + bh / 2.0
        long_side, short_side = (bh, bw) if rotate else (bw, bh)
        lines = 2 if sub else 1
        size = text_size or fit_size(label, long_side - 4, short_side / lines, bold=True)
        if sub:
            sub_size = max(4, size * 0.7)
            offset = (size + sub_size) / 2.0 * 0.6
            if rotate:
                svg.text(cx - offset, cy, label, size, CHIP_TEXT, bold=True, rotate=-90)
                svg.text(cx + offset, cy, sub, sub_size, CHIP_TEXT, rotate=-90)
            else:
                svg.text(cx, cy - offset, label, size, CHIP_TEXT, bold=True)
                svg.text(cx, cy + offset, sub, sub_size, CHIP_TEXT)
        else:
            svg.text(cx, cy, label, size, CHIP_TEXT, bold=True, rotate=-90 if rotate else 0)


def fpga(svg, x, y, size, family, hps=None):
    """The FPGA: a large square package with a lid, the family name and a pin-1 mark.

    hps: the box of the hard processor region drawn on the lid, if the device has one."""
    svg.rect(x, y, size, size, fill=CHIP, stroke=CHIP_EDGE, rx=2)
    margin = max(5, size // 12)
    svg.rect(x + margin, y + margin, size - 2 * margin, size - 2 * margin, fill=CHIP_LID,
             stroke="#3a3a40", rx=2)
    svg.polygon([(x + 2, y + size - 2), (x + 2, y + size - 10), (x + 10, y + size - 2)], PAD)
    cx = x + size / 2.0
    fam_size = fit_size(family, size - 2 * margin - 8, size * 0.16, largest=13, bold=True)
    if hps:
        hx, hy, hw, hh = hps
        svg.rect(hx, hy, hw, hh, fill="#232328", stroke=CHIP_TEXT, dash="2,2")
        svg.text(hx + hw / 2.0, hy + hh / 2.0 - 3, "HPS", fit_size("HPS", hw - 4, hh / 2,
                                                                   bold=True),
                 CHIP_TEXT, bold=True)
        svg.text(hx + hw / 2.0, hy + hh / 2.0 + 6, "CPU", 5, "#8c8c92")
        # The family name goes in the larger free part of the lid beside or below the region.
        below = y + size - margin - (hy + hh)
        right = x + size - margin - (hx + hw)
        if below >= right * 0.6:
            ty = (hy + hh + y + size - margin) / 2.0
            svg.text(cx, ty - fam_size * 0.45, family, fam_size, CHIP_TEXT, bold=True)
            svg.text(cx, ty + fam_size * 0.75, "FPGA", fam_size * 0.6, "#8c8c92")
        else:
            tx = (hx + hw + x + size - margin) / 2.0
            svg.text(tx, y + size / 2.0, family, fam_size, CHIP_TEXT, bold=True, rotate=-90)
    else:
        cy = y + size / 2.0
        svg.text(cx, cy - fam_size * 0.4, family, fam_size, CHIP_TEXT, bold=True)
        svg.text(cx, cy + fam_size * 0.8, "FPGA", fam_size * 0.6, "#8c8c92")


def oscillator(svg, x, y, w, h, freq="50M"):
    """A metal-can crystal oscillator with its frequency."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=2)
    svg.rect(x + 2, y + 2, w - 4, h - 4, stroke="#a6acb2", rx=1)
    svg.circle(x + 4, y + h - 4, 1, fill=METAL_DARK)
    vertical = h > w
    long_side, short_side = (h, w) if vertical else (w, h)
    size = fit_size(freq, long_side - 6, short_side - 4, largest=8, bold=True)
    svg.text(x + w / 2.0, y + h / 2.0, freq, size, METAL_TEXT, bold=True,
             rotate=-90 if vertical else 0)


def leds(svg, x, y, w, h, count, color=LED_RED):
    """A row of SMD LEDs, each with its two light end caps."""
    centres, cell = spread(x, w, count)
    if h >= 10:      # upright parts: caps at top and bottom
        lw = max(3, min(int(cell) - 2, 7))
        for cx in centres:
            lx = int(round(cx - lw / 2.0))
            svg.rect(lx, y, lw, h, fill="#e9e6dc")
            svg.rect(lx, y + 2, lw, h - 4, fill=color)
            svg.rect(lx + 1, y + 3, 1, max(1, h - 6), fill="#ffffff")
    else:            # lying parts: caps left and right
        lw = max(5, min(int(cell) - 3, 12))
        for cx in centres:
            lx = int(round(cx - lw / 2.0))
            svg.rect(lx, y, lw, h, fill="#e9e6dc")
            svg.rect(lx + 2, y, lw - 4, h, fill=color)
            svg.rect(lx + 3, y + 1, max(1, lw - 6), 1, fill="#ffffff")


def buttons(svg, x, y, w, h, count):
    """Tactile push-buttons: a metal square with a round black cap."""
    centres, cell = spread(x, w, count)
    side = int(min(cell - 2, h))
    for cx in centres:
        bx = int(round(cx - side / 2.0))
        by = int(round(y + (h - side) / 2.0))
        svg.rect(bx, by, side, side, fill=METAL, stroke=METAL_DARK, rx=1)
        for dx, dy in ((1, 1), (side - 3, 1), (1, side - 3), (side - 3, side - 3)):
            if side >= 12:
                svg.rect(bx + dx, by + dy, 2, 2, fill=METAL_DARK)
        svg.circle(bx + side / 2.0, by + side / 2.0, side * 0.32, fill="#2a2a2c",
                   stroke="#5a5a60")


def slide_switches(svg, x, y, w, h, count):
    """Slide switches: a black body with a white knob in the upper (on) position."""
    centres, cell = spread(x, w, count)
    bw = int(max(6, min(cell - 2, 16)))
    for cx in centres:
        bx = int(round(cx - bw / 2.0))
        svg.rect(bx, y, bw, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
        svg.rect(bx + 2, y + 2, bw - 4, h - 4, fill="#0e0e10")
        knob = max(4, (h - 4) // 2 - 1)
        svg.rect(bx + 2, y + 2, bw - 4, knob, fill="#efefea", stroke="#b8b8b0")


SEGMENTS = {  # which of the segments a..g are lit for each digit
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def seven_segment(svg, x, y, w, h, digits):
    """A block of 7-segment digits showing the given text (lit segments red, others dim)."""
    svg.rect(x, y, w, h, fill=CHIP, stroke=CHIP_EDGE, rx=1)
    count = len(digits)
    centres, cell = spread(x, w, count)
    dh = h - max(4, h * 0.16)
    dw = min(cell * 0.62, dh * 0.55)
    t = max(1.0, round(dw * 0.16))
    for cx, ch in zip(centres, digits):
        lit = SEGMENTS.get(ch, "")
        left = cx - dw / 2.0 - cell * 0.06
        top = y + (h - dh) / 2.0
        mid = top + dh / 2.0
        right = left + dw
        bars = {
            "a": (left + t, top, dw - 2 * t, t), "g": (left + t, mid - t / 2.0, dw - 2 * t, t),
            "d": (left + t, top + dh - t, dw - 2 * t, t),
            "f": (left, top + t, t, dh / 2.0 - 1.5 * t), "b": (right - t, top + t, t,
                                                               dh / 2.0 - 1.5 * t),
            "e": (left, mid + t / 2.0, t, dh / 2.0 - 1.5 * t),
            "c": (right - t, mid + t / 2.0, t, dh / 2.0 - 1.5 * t),
        }
        for name, (bx, by, bw, bh) in bars.items():
            svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                    % (num(bx), num(by), num(bw), num(bh), SEG_ON if name in lit else SEG_OFF))
        svg.circle(right + t * 1.3, top + dh - t / 2.0, t * 0.6, fill=SEG_OFF)


def rj45(svg, x, y, w, h, edge="left"):
    """An RJ45 jack seen from above: a ribbed metal shell with two link LEDs on the edge face."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=1)
    vertical_edge = edge in ("left", "right")
    if vertical_edge:
        for ry in range(y + 6, y + h - 4, 6):
            svg.hline(x + 8, x + w - 8, ry, "#a9afb5")
        lx = x + 2 if edge == "left" else x + w - 7
        svg.rect(lx, y + 3, 5, 7, fill=LED_GREEN, stroke="#2f7a36")
        svg.rect(lx, y + h - 10, 5, 7, fill=LED_AMBER, stroke="#946418")
    else:
        for rx_ in range(x + 6, x + w - 4, 6):
            svg.vline(rx_, y + 8, y + h - 8, "#a9afb5")
        ly = y + 2 if edge == "top" else y + h - 7
        svg.rect(x + 3, ly, 7, 5, fill=LED_GREEN, stroke="#2f7a36")
        svg.rect(x + w - 10, ly, 7, 5, fill=LED_AMBER, stroke="#946418")
    size = fit_size("RJ45", (h if vertical_edge else w) - 24, 12, largest=7, bold=True)
    svg.text(x + w / 2.0, y + h / 2.0, "RJ45", size, METAL_TEXT, bold=True,
             rotate=-90 if vertical_edge else 0)


def hdmi(svg, x, y, w, h, edge="left", label="HDMI"):
    """An HDMI receptacle: metal shell with the outline of its tapered mouth at the board edge."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=1)
    if edge in ("left", "right"):
        depth = max(5, min(w // 3, 9))
        mx = x + 2 if edge == "left" else x + w - 2 - depth
        my0, my1 = y + 4, y + h - 4
        taper = depth // 2
        if edge == "left":
            pts = [(mx, my0 + taper), (mx + depth, my0), (mx + depth, my1), (mx, my1 - taper)]
        else:
            pts = [(mx, my0), (mx + depth, my0 + taper), (mx + depth, my1 - taper), (mx, my1)]
        svg.polygon(pts, "#3b4046")
        tx = (x + depth + 4 + x + w) / 2.0 if edge == "left" else (x + x + w - depth - 4) / 2.0
        size = fit_size(label, h - 10, w - depth - 6, largest=8, bold=True)
        svg.text(tx, y + h / 2.0, label, size, METAL_TEXT, bold=True, rotate=-90)
    else:
        depth = max(5, min(h // 3, 9))
        my = y + 2 if edge == "top" else y + h - 2 - depth
        mx0, mx1 = x + 4, x + w - 4
        taper = depth // 2
        if edge == "top":
            pts = [(mx0, my), (mx1, my), (mx1 - taper, my + depth), (mx0 + taper, my + depth)]
        else:
            pts = [(mx0 + taper, my), (mx1 - taper, my), (mx1, my + depth), (mx0, my + depth)]
        svg.polygon(pts, "#3b4046")
        ty = (y + depth + 4 + y + h) / 2.0 if edge == "top" else (y + y + h - depth - 4) / 2.0
        size = fit_size(label, w - 8, h - depth - 6, largest=8, bold=True)
        svg.text(x + w / 2.0, ty, label, size, METAL_TEXT, bold=True)


def usb_c(svg, x, y, w, h, edge="left"):
    """A USB-C receptacle: small metal shell with its rounded slot at the board edge."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=2)
    if edge in ("left", "right"):
        sx = x + 2 if edge == "left" else x + w - 5
        svg.rect(sx, y + 3, 3, h - 6, fill="#3b4046", rx=1.5)
    else:
        sy = y + 2 if edge == "top" else y + h - 5
        svg.rect(x + 3, sy, w - 6, 3, fill="#3b4046", rx=1.5)


def sd_slot(svg, x, y, w, h, label="SD"):
    """A micro-SD holder with a card inserted from the lower edge."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=1)
    for ly in range(y + 4, y + h // 3, 3):
        svg.hline(x + 4, x + w - 4, ly, "#a9afb5")
    cx0, cx1 = x + 5, x + w - 5
    cy0, cy1 = y + h // 3 + 2, y + h - 1
    notch = (cx1 - cx0) // 4
    svg.polygon([(cx0, cy0), (cx1 - notch, cy0), (cx1 - notch, cy0 + 4), (cx1, cy0 + 6),
                 (cx1, cy1), (cx0, cy1)], "#2b3036", stroke="#15181b")
    size = fit_size(label, cx1 - cx0 - 4, cy1 - cy0 - 2, largest=8, bold=True)
    svg.text((cx0 + cx1) / 2.0, (cy0 + cy1) / 2.0 + 1, label, size, CHIP_TEXT, bold=True)


def pmod_socket(svg, x, y, w, h, label, edge="right"):
    """A right-angle 2x6 socket: twelve pads on the board, the black housing over the edge."""
    vertical = edge in ("left", "right")
    if vertical:
        pads_w = min(22, w // 2)
        px = x if edge == "right" else x + w - pads_w
        hx = x + pads_w + 2 if edge == "right" else x
        hw = w - pads_w - 2
        pin_header(svg, px, y, pads_w, h, 2, 6, body=False)
        svg.rect(hx, y, hw, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
        for gy in spread(y, h, 6)[0]:
            svg.rect(hx + hw - 7 if edge == "right" else hx + 3, int(gy) - 2, 4, 4,
                     fill="#0a0a0a")
        size = fit_size(label, h - 8, hw - 12, largest=8, bold=True)
        svg.text(hx + (hw - 8) / 2.0 + (0 if edge == "right" else 8), y + h / 2.0, label, size,
                 CHIP_TEXT, bold=True, rotate=-90)
    else:
        pads_h = min(22, h // 2)
        py = y if edge == "bottom" else y + h - pads_h
        hy = y + pads_h + 2 if edge == "bottom" else y
        hh = h - pads_h - 2
        pin_header(svg, x, py, w, pads_h, 6, 2, body=False)
        svg.rect(x, hy, w, hh, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
        size = fit_size(label, w - 8, hh - 6, largest=8, bold=True)
        svg.text(x + w / 2.0, hy + hh / 2.0, label, size, CHIP_TEXT, bold=True)


def fpc_connector(svg, x, y, w, h, vertical=True, label="MIPI"):
    """A flat-flex (camera) connector: black housing, ivory latch bar and fine contacts."""
    svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    if vertical:
        bar = max(3, w // 4)
        svg.rect(x + w - bar - 1, y + 2, bar, h - 4, fill=IVORY, stroke=IVORY_EDGE)
        for cy in range(y + 4, y + h - 3, 2):
            svg.rect(x + 1, cy, 3, 1, fill=PAD)
        size = fit_size(label, h - 8, w - bar - 6, largest=8, bold=True)
        svg.text(x + (w - bar) / 2.0 + 1, y + h / 2.0, label, size, CHIP_TEXT, bold=True,
                 rotate=-90)
    else:
        bar = max(3, h // 4)
        svg.rect(x + 2, y + h - bar - 1, w - 4, bar, fill=IVORY, stroke=IVORY_EDGE)
        for cx in range(x + 4, x + w - 3, 2):
            svg.rect(cx, y + 1, 1, 3, fill=PAD)
        size = fit_size(label, w - 8, h - bar - 6, largest=8, bold=True)
        svg.text(x + w / 2.0, y + (h - bar) / 2.0 + 1, label, size, CHIP_TEXT, bold=True)


def hsmc_connector(svg, x, y, w, h, vertical=True):
    """A high-speed mezzanine connector: three banks of fine-pitch contacts and two guide posts."""
    svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    if vertical:
        svg.circle(x + w / 2.0, y + 5, 2.5, fill=METAL, stroke=METAL_DARK)
        svg.circle(x + w / 2.0, y + h - 5, 2.5, fill=METAL, stroke=METAL_DARK)
        top, bottom = y + 10, y + h - 10
        bank = (bottom - top - 4) / 3.0
        for b in range(3):
            b0 = top + b * (bank + 2)
            svg.rect(x + 3, int(b0), w - 6, int(bank), fill="#111113")
            for cy in range(int(b0) + 2, int(b0 + bank) - 1, 2):
                svg.rect(x + 4, cy, w // 2 - 5, 1, fill=PAD)
                svg.rect(x + w // 2 + 1, cy, w // 2 - 5, 1, fill=PAD)
    else:
        svg.circle(x + 5, y + h / 2.0, 2.5, fill=METAL, stroke=METAL_DARK)
        svg.circle(x + w - 5, y + h / 2.0, 2.5, fill=METAL, stroke=METAL_DARK)
        left, right = x + 10, x + w - 10
        bank = (right - left - 4) / 3.0
        for b in range(3):
            b0 = left + b * (bank + 2)
            svg.rect(int(b0), y + 3, int(bank), h - 6, fill="#111113")
            for cx in range(int(b0) + 2, int(b0 + bank) - 1, 2):
                svg.rect(cx, y + 4, 1, h // 2 - 5, fill=PAD)
                svg.rect(cx, y + h // 2 + 1, 1, h // 2 - 5, fill=PAD)


def audio_jack(svg, x, y, w, h, color, edge="top"):
    """A 3.5 mm jack: black body with its coloured barrel at the board edge."""
    if edge == "top":
        barrel = max(5, h // 4)
        svg.rect(x + w // 4, y, w - 2 * (w // 4), barrel + 1, fill=color, stroke="#3a3a3a")
        svg.rect(x, y + barrel, w, h - barrel, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
        svg.circle(x + w / 2.0, y + barrel + (h - barrel) / 2.0, min(w, h - barrel) * 0.22,
                   fill="#0a0a0a", stroke=color)
    else:
        barrel = max(5, w // 4)
        bx = x if edge == "left" else x + w - barrel - 1
        svg.rect(bx, y + h // 4, barrel + 1, h - 2 * (h // 4), fill=color, stroke="#3a3a3a")
        body_x = x + barrel if edge == "left" else x
        svg.rect(body_x, y, w - barrel, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
        svg.circle(body_x + (w - barrel) / 2.0, y + h / 2.0, min(h, w - barrel) * 0.22,
                   fill="#0a0a0a", stroke=color)


def dc_jack(svg, x, y, w, h, edge="left"):
    """A barrel power jack: black body, round barrel opening on the edge face."""
    svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=2)
    if edge in ("left", "right"):
        fx = x + 1 if edge == "left" else x + w - 5
        svg.rect(fx, y + 3, 4, h - 6, fill="#0a0a0a")
        svg.circle(x + w / 2.0, y + h / 2.0, min(w, h) * 0.2, fill=METAL)
    else:
        fy = y + 1 if edge == "top" else y + h - 5
        svg.rect(x + 3, fy, w - 6, 4, fill="#0a0a0a")
        svg.circle(x + w / 2.0, y + h / 2.0, min(w, h) * 0.2, fill=METAL)


def fan_header(svg, x, y, w, h):
    """A three-pin fan header: ivory keyed housing with gold pins."""
    svg.rect(x, y, w, h, fill=IVORY, stroke=IVORY_EDGE, rx=1)
    svg.rect(x + 2, y + h - 3, w - 4, 2, fill="#cfc8b2")
    xs, cell = spread(x + 2, w - 4, 3)
    side = max(3, int(min(cell, h) * 0.45))
    for cx in xs:
        svg.rect(int(cx - side / 2.0), int(y + (h - side) / 2.0 - 1), side, side, fill=PAD,
                 stroke=PAD_DARK)


def ir_pair(svg, x, y, w, h):
    """An infrared receiver (black dome) above an infrared LED (clear)."""
    half = h // 2
    svg.rect(x, y + 1, w, half - 3, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=2)
    svg.circle(x + w / 2.0, y + half / 2.0, min(w, half) * 0.3, fill="#3a3a44")
    ly = y + half + 1
    svg.rect(x + w // 2 - 4, ly + 2, 2, h - half - 4, fill=METAL_DARK)
    svg.rect(x + w // 2 + 2, ly + 2, 2, h - half - 4, fill=METAL_DARK)
    svg.circle(x + w / 2.0, ly + (h - half) / 2.0, min(w, h - half) * 0.4, fill="#cfd8e0",
               stroke="#8a96a2")


def rca_jack(svg, x, y, w, h, color=JACK_YELLOW, edge="top"):
    """A phono (composite video) jack: square body with its coloured barrel at the edge."""
    barrel = max(6, h // 3)
    svg.rect(x + w // 5, y, w - 2 * (w // 5), barrel + 1, fill=color, stroke="#6a5a18")
    svg.rect(x, y + barrel, w, h - barrel, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    svg.circle(x + w / 2.0, y + barrel + (h - barrel) / 2.0, min(w, h - barrel) * 0.3,
               fill=color, stroke="#6a5a18")
    svg.circle(x + w / 2.0, y + barrel + (h - barrel) / 2.0, min(w, h - barrel) * 0.12,
               fill="#0a0a0a")


def sma(svg, cx, cy, r):
    """An edge SMA / coax connector seen from above: gold hexagon with the centre pin."""
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
           for a in range(0, 360, 60)]
    svg.polygon(pts, PAD, stroke=PAD_DARK)
    svg.circle(cx, cy, r * 0.55, fill="#e8d8a8", stroke=PAD_DARK)
    svg.circle(cx, cy, r * 0.18, fill=PAD_DARK)


def passives(svg, x, y, count, vertical=False, step=6):
    """A short run of small capacitors: tan bodies with metal ends."""
    for i in range(count):
        if vertical:
            px, py = x, y + i * step
            svg.rect(px, py, 3, 5, fill=METAL)
            svg.rect(px, py + 1, 3, 3, fill=CAP_TAN)
        else:
            px, py = x + i * step, y
            svg.rect(px, py, 5, 3, fill=METAL)
            svg.rect(px + 1, py, 3, 3, fill=CAP_TAN)


def silk(svg, x, y, content, size=7, anchor="middle", bold=False, rotate=0):
    svg.text(x, y, content, size, SILK, anchor, bold, rotate)


# ---------------------------------------------------------------------------------------------
# The four configurable boards. Each form highlights a peripheral by a rectangle given in its
# panel's coordinates; the picture's top-left corner lies at its origin in that panel. Both come
# from the form's layout: the board picture with every highlight outside the form's other
# pictures, and each other picture (Vardon's HSMC voltage jumper) with the highlights that lie
# on it. A highlight is named after its shape without "Shape" ("ShapeOSC" is "OSC").
# ---------------------------------------------------------------------------------------------


def read_form_layouts():
    """Picture name -> (highlights by name, origin in the panel) of every form's pictures."""
    pictures = {}
    for path in sorted(BOARD_DIR.glob("*/form.json")):
        layout = json.loads(path.read_text(encoding="utf-8"))
        rows = layout["flags"] + layout["headers"]
        for choice in layout.get("choices", []):
            rows += choice.get("shapes", [])
        highlights = {row["shape"][len("Shape"):]: tuple(row["highlight"]) for row in rows}
        for image in layout.get("images", []):
            x, y, w, h = image["rect"]
            inside = {name: rect for name, rect in highlights.items()
                      if x <= rect[0] and y <= rect[1] and rect[0] + rect[2] <= x + w
                      and rect[1] + rect[3] <= y + h}
            pictures[image["picture"]] = (inside, (x, y))
            highlights = {n: r for n, r in highlights.items() if n not in inside}
        pictures[layout["picture"]["name"]] = (highlights, tuple(layout["picture"]["origin"]))
    return pictures


FORM_LAYOUTS = read_form_layouts()


def read_board_folders():
    """Picture name -> the board folder it belongs in: the pictures each form layout names, and
    the pictures a board folder already holds."""
    folders = {}
    for path in sorted(BOARD_DIR.glob("*/form.json")):
        layout = json.loads(path.read_text(encoding="utf-8"))
        names = [layout["picture"]["name"]] + [i["picture"] for i in layout.get("images", [])]
        for name in names:
            folders[name] = path.parent
    for path in sorted(BOARD_DIR.glob("*/*.svg")):
        folders.setdefault(path.stem, path.parent)
    return folders


BOARD_FOLDERS = read_board_folders()


def picture_path(name):
    """Where the picture of this name is written: its board's folder, or resources/pictures."""
    return BOARD_FOLDERS.get(name, PICTURE_DIR) / (name + ".svg")


def layout_rects(picture):
    """The highlight rectangles of a form's picture in the picture's own coordinates."""
    return picture_rects(*FORM_LAYOUTS[picture])


def picture_rects(highlights, offset):
    """The highlight rectangles moved into picture coordinates."""
    ox, oy = offset
    return {name: (x - ox, y - oy, w, h) for name, (x, y, w, h) in highlights.items()}


def draw_orvel():
    width, height = 400, 301
    svg = Svg(width, height)
    r = layout_rects("ORVEL_BITMAP")
    box = lambda name: inset(r[name], 2, (width, height))
    draw_board(svg, 0, 0, width, height, [(14, 14), (386, 14), (14, 287), (386, 287)])

    # Copper pour under the FPGA and its memory.
    svg.rect(168, 50, 120, 186, fill=PCB_DARK, rx=4)
    fpga(svg, 176, 58, 104, "Agilex 3")
    passives(svg, 176, 166, 6, step=8)
    oscillator(svg, *box("OSC"), freq="50M")
    silk(svg, 187, 208, "CLK", 6)
    chip(svg, *box("SDRAM"), label="SDRAM", leads="tb")

    # The 40-pin expansion header along the top edge.
    x, y, w, h = box("Gpio0")
    pin_header(svg, x, y, w, h, 20, 2)
    silk(svg, x + w / 2.0, 45, "GPIO  (2x20)", 7, bold=True)
    silk(svg, x - 4, y + h - 8, "1", 6, anchor="end")

    # Left edge: HDMI, Ethernet with its PHY, USB-UART.
    x, y, w, h = box("HDMI")
    hdmi(svg, x, y, w, h, edge="left")
    silk(svg, x + w + 7, y + h / 2.0, "HDMI OUT", 6, rotate=-90)
    x, y, w, h = box("Ethernet")
    rj45(svg, x, y + 2, 56, h - 4, edge="left")
    chip(svg, x + 66, y + 16, w - 68, h - 32, label="PHY", leads="all")
    silk(svg, x + 66 + (w - 68) / 2.0, y + 8, "ETH", 7, bold=True)
    passives(svg, x + 66, y + h - 10, 5, step=7)
    x, y, w, h = box("UART")
    usb_c(svg, x, y + 2, 11, h - 4, edge="left")
    chip(svg, x + 15, y + 4, w - 15, h - 8, leads="lr")
    silk(svg, x + w / 2.0, y - 8, "UART", 7, bold=True)

    # Bottom: switches, LEDs, keys and the card slot.
    x, y, w, h = box("Switch")
    slide_switches(svg, x, y, w, h, 2)
    silk(svg, x + w / 2.0, y - 9, "SW1  SW0", 6)
    x, y, w, h = box("LED")
    leds(svg, x, y, w, h, 4)
    silk(svg, x + w / 2.0, y - 8, "LED3..0", 6)
    x, y, w, h = box("Button")
    buttons(svg, x, y, w, h, 2)
    silk(svg, x + w / 2.0, y + h + 7, "KEY1 KEY0", 5.5)
    x, y, w, h = box("SDCARD")
    sd_slot(svg, x, y, w, h, label="SD")

    # Right edge: the two 2x6 peripheral sockets.
    for name, label in (("PMOD_0", "PMOD 0"), ("PMOD_1", "PMOD 1")):
        x, y, w, h = box(name)
        pmod_socket(svg, x, y, w, h, label, edge="right")

    # Configuration and power parts that the form does not offer.
    chip(svg, 298, 60, 30, 22, label="QSPI", leads="lr")
    chip(svg, 298, 100, 18, 18, leads="all")
    chip(svg, 298, 128, 18, 18, leads="all")
    passives(svg, 321, 102, 6, vertical=True, step=7)
    pin_header(svg, 72, 58, 50, 20, 5, 2)
    silk(svg, 97, 86, "JTAG", 7, bold=True)
    usb_c(svg, 344, 2, 24, 11, edge="top")
    silk(svg, 356, 20, "PWR", 6)
    svg.rect(345, 30, 6, 4, fill=LED_GREEN)
    silk(svg, 292, 262, "Orvel", 18, bold=True)
    silk(svg, 292, 280, "FPGA BOARD  REV A", 6)
    return svg


def draw_kestrin():
    width, height = 400, 305
    svg = Svg(width, height)
    r = layout_rects("KESTRIN_BITMAP")
    box = lambda name: inset(r[name], 2, (width, height))
    draw_board(svg, 0, 0, width, height, [(14, 14), (386, 14), (16, 226), (386, 196)])

    svg.rect(90, 50, 192, 140, fill=PCB_DARK, rx=4)
    fpga(svg, 172, 58, 100, "Agilex 3")
    passives(svg, 172, 162, 6, step=8)
    oscillator(svg, *box("OSC"), freq="50M")
    silk(svg, 148, 100, "CLK", 6)
    chip(svg, *box("SDRAM"), label="SDRAM", leads="all")

    x, y, w, h = box("Gpio0")
    pin_header(svg, x, y, w, h, 20, 2)
    silk(svg, x + w / 2.0, 45, "GPIO  (2x20)", 7, bold=True)

    x, y, w, h = box("HDMI")
    hdmi(svg, x, y, w, h, edge="left")
    silk(svg, x + w + 7, y + h / 2.0, "HDMI OUT", 6, rotate=-90)
    x, y, w, h = box("ADC")
    pin_header(svg, x, y, 22, h, 2, 5)
    chip(svg, x + 25, y + 14, w - 25, h - 28, leads="lr")
    silk(svg, x + w + 7, y + h / 2.0, "ADC", 7, bold=True, rotate=-90)
    x, y, w, h = box("UART")
    usb_c(svg, x + w - 11, y + 2, 11, h - 4, edge="right")
    chip(svg, x, y + 8, w - 15, h - 16, leads="tb")
    silk(svg, x + w / 2.0, y + h + 7, "UART", 7, bold=True)

    x, y, w, h = box("HEX")
    seven_segment(svg, x, y, w, h, "012345")
    silk(svg, x + w / 2.0, y - 8, "HEX5 .. HEX0", 6)
    x, y, w, h = box("LED")
    leds(svg, x, y, w, h, 10)
    x, y, w, h = box("Switch")
    slide_switches(svg, x, y, w, h, 10)
    silk(svg, 232, 232, "LEDR9..0 / SW9..0", 6, anchor="middle")
    x, y, w, h = box("Button")
    buttons(svg, x, y, w, h, 4)
    silk(svg, x + w / 2.0, y - 8, "KEY3 .. KEY0", 6)

    chip(svg, 292, 62, 30, 22, label="QSPI", leads="lr")
    chip(svg, 292, 104, 18, 18, leads="all")
    chip(svg, 292, 132, 18, 18, leads="all")
    passives(svg, 316, 106, 6, vertical=True, step=7)
    pin_header(svg, 60, 58, 50, 20, 5, 2)
    silk(svg, 85, 86, "JTAG", 7, bold=True)
    usb_c(svg, 346, 2, 24, 11, edge="top")
    silk(svg, 358, 20, "PWR", 6)
    silk(svg, 222, 202, "Kestrin", 16, bold=True)
    return svg


def draw_tamsel():
    width, height = 400, 253
    svg = Svg(width, height)
    r = layout_rects("TAMSEL_BITMAP")
    box = lambda name: inset(r[name], 2, (width, height))
    draw_board(svg, 0, 0, width, height, [(12, 12), (388, 12), (13, 240), (388, 222)])

    svg.rect(140, 70, 100, 100, fill=PCB_DARK, rx=4)
    hps = r["HPS"]
    fpga(svg, 146, 76, 88, "Agilex 5", hps=(hps[0] + 1, hps[1] + 1, hps[2] - 2, hps[3] - 2))
    oscillator(svg, *box("OSC"), freq="50M")
    silk(svg, 250, 108, "CLK", 6)
    chip(svg, *box("SDRAM"), label="SDRAM", leads="tb")
    chip(svg, *box("LPDDR4A"), label="LPDDR4", sub="A")
    chip(svg, *box("LPDDR4B"), label="LPDDR4", sub="B")

    x, y, w, h = box("Gpio0")
    pin_header(svg, x, y, w, h, 20, 2)
    silk(svg, x - 4, y + h / 2.0, "GPIO 0", 7, anchor="end", bold=True)
    x, y, w, h = box("Gpio1")
    pin_header(svg, x, y, w, h, 20, 2)
    silk(svg, x + 18, y - 8, "GPIO 1", 7, bold=True)

    x, y, w, h = box("HDMI")
    hdmi(svg, x, y, w, h, edge="left", label="HDMI")
    silk(svg, x + w + 7, y + h / 2.0, "HDMI TX", 6, rotate=-90)
    x, y, w, h = box("MIPI")
    fpc_connector(svg, x, y, w, h, vertical=True, label="MIPI")
    silk(svg, x + w + 7, y + h / 2.0, "CAMERA", 6, rotate=-90)
    x, y, w, h = box("FAN")
    fan_header(svg, x + 2, y + 2, w - 4, h - 8)
    silk(svg, x + w / 2.0, y + h - 2, "FAN", 5.5, bold=True)
    x, y, w, h = box("ADC")
    pin_header(svg, x, y, w, h, 5, 2)
    silk(svg, x + w / 2.0, y - 8, "ADC", 7, bold=True)
    x, y, w, h = box("UART")
    usb_c(svg, x + w - 10, y + 4, 10, h - 8, edge="right")
    chip(svg, x, y + 8, w - 14, h - 16, leads="tb")
    silk(svg, x + w / 2.0, y + h + 7, "UART", 7, bold=True)

    x, y, w, h = box("Switch")
    slide_switches(svg, x, y, w, h, 4)
    silk(svg, x + w / 2.0, y - 8, "SW3..0", 6)
    x, y, w, h = box("LED")
    leds(svg, x, y, w, h, 8)
    x, y, w, h = box("Button")
    buttons(svg, x, y, w, h, 2)
    silk(svg, r["LED"][0] + 11, r["LED"][1] - 8, "LED", 5)
    silk(svg, r["Button"][0] + r["Button"][2] + 5, r["Button"][1] + 9, "KEY", 5, rotate=-90)

    chip(svg, 280, 96, 30, 22, label="QSPI", leads="lr")
    chip(svg, 318, 98, 18, 18, leads="all")
    chip(svg, 344, 98, 18, 18, leads="all")
    passives(svg, 282, 126, 10, step=8)
    usb_c(svg, 300, 2, 24, 11, edge="top")
    silk(svg, 312, 20, "PWR", 6)
    silk(svg, 330, 152, "Tamsel", 16, bold=True)
    silk(svg, 330, 168, "FPGA BOARD", 6)
    passives(svg, 60, 140, 4, vertical=True, step=7)
    return svg


def draw_vardon():
    width, height = 400, 320
    svg = Svg(width, height)
    r = layout_rects("VARDON_BITMAP")
    box = lambda name: inset(r[name], 2, (width, height))
    draw_board(svg, 0, 0, width, height, [(12, 12), (390, 12), (12, 308), (362, 310)])

    svg.rect(156, 104, 146, 96, fill=PCB_DARK, rx=4)
    hps = r["HPS"]
    fpga(svg, 208, 108, 88, "Agilex 5", hps=(hps[0] + 1, hps[1] + 1, hps[2] - 2, hps[3] - 2))
    oscillator(svg, *box("OSC"), freq="50M")
    silk(svg, 252, 90, "CLK", 6)
    chip(svg, *box("DDR4"), label="DDR4", rotate=True)
    chip(svg, *box("SDRAM"), label="SDR", sub="32MB")

    x, y, w, h = box("Audio")
    xs, cell = spread(x, w, 3)
    for cx, color in zip(xs, (JACK_PINK, JACK_BLUE, JACK_GREEN)):
        audio_jack(svg, int(cx - cell / 2.0) + 1, y, int(cell) - 2, h - 8, color, edge="top")
    for cx, label in zip(xs, ("MIC", "IN", "OUT")):
        silk(svg, cx, y + h - 3, label, 5)
    x, y, w, h = box("VideoIn")
    rca_jack(svg, x, y, w, h - 8, JACK_YELLOW)
    silk(svg, x + w / 2.0, y + h - 3, "VIDEO", 5)
    x, y, w, h = box("VGA")
    hdmi(svg, x, y, w, h, edge="top", label="HDMI")
    silk(svg, x + w / 2.0, y + h + 6, "HDMI OUT", 5.5)
    x, y, w, h = box("MIPI")
    fpc_connector(svg, x, y, w, h, vertical=True, label="MIPI")

    x, y, w, h = box("Gpio")
    pin_header(svg, x, y, w, h, 2, 20)
    silk(svg, x - 6, y + h / 2.0, "GPIO (2x20)", 6, rotate=-90)
    x, y, w, h = box("HSMC")
    hsmc_connector(svg, x, y, w, h, vertical=True)
    silk(svg, x + w / 2.0, y - 7, "HSMC", 6, bold=True)
    x, y, w, h = box("IR")
    ir_pair(svg, x, y, w, h)
    silk(svg, x - 5, y + h / 2.0, "IR", 6, bold=True, rotate=-90)
    x, y, w, h = box("ADC")
    pin_header(svg, x, y, w, h, 2, 5)
    silk(svg, x + w + 7, y + h / 2.0, "ADC", 7, bold=True, rotate=-90)

    x, y, w, h = box("Seg7")
    seven_segment(svg, x, y, w, h, "123456")
    silk(svg, x - 4, y + h / 2.0, "HEX", 6, anchor="end")
    x, y, w, h = box("LED")
    leds(svg, x, y, w, h, 10)
    x, y, w, h = box("Switch")
    slide_switches(svg, x, y, w, h, 10)
    silk(svg, 60, 262, "LEDR / SW 9..0", 6)
    x, y, w, h = box("Button")
    buttons(svg, x, y, w, h, 4)
    silk(svg, x + w / 2.0, r["Seg7"][1] + r["Seg7"][3] + 6, "KEY3 .. KEY0", 6, anchor="middle")

    # Power, programming and the processor's own parts, which the form does not offer.
    dc_jack(svg, 0, 56, 34, 30, edge="left")
    silk(svg, 17, 94, "DC 12V", 6)
    usb_c(svg, 0, 112, 12, 24, edge="left")
    silk(svg, 20, 124, "JTAG", 6, anchor="start", rotate=0)
    chip(svg, 44, 112, 20, 20, leads="all")
    chip(svg, 40, 150, 30, 22, label="EEPROM", leads="lr")
    chip(svg, 262, 62, 30, 22, label="QSPI", leads="lr")
    passives(svg, 110, 120, 5, vertical=True, step=8)
    passives(svg, 214, 204, 10, step=8)
    silk(svg, 100, 40, "Vardon", 22, bold=True)
    silk(svg, 100, 60, "FPGA DEVELOPMENT BOARD", 6.5)
    return svg


def draw_vardon_jumper():
    width, height = 80, 94
    svg = Svg(width, height)
    r = layout_rects("VARDON_HSMC_JUMPER")
    svg.add('<path d="%s" fill="%s" stroke="%s"/>'
            % (rounded_rect_path(0.5, 0.5, width - 1, height - 1, 6), PCB, PCB_EDGE))
    silk(svg, width / 2.0, 10, "JP3", 9, bold=True)
    silk(svg, width / 2.0, 22, "HSMC VCCIO", 6)
    for name, label in (("Hsmc1V8", "1.8V"), ("Hsmc2V5", "2.5V"), ("Hsmc3V3", "3.3V")):
        x, y, w, h = inset(r[name], 3)
        silk(svg, x + w / 2.0, y - 8, label, 6, bold=True)
        pin_header(svg, x, y, w, h, 1, 2)
    return svg


def draw_corvanta_logo():
    width, height = 93, 46
    svg = Svg(width, height)
    # The mark: an open ring around a small gold node whose trace leaves through the opening.
    svg.path("M20.5,15 A9.5,9.5 0 1 0 20.5,31", stroke=LOGO_INK, width=4)
    svg.rect(10, 20, 6, 6, fill=LOGO_ACCENT, rx=1)
    svg.path("M16,23 H22 L25,20", stroke=LOGO_ACCENT, width=1.5)
    svg.circle(25.5, 19.5, 1.8, fill=LOGO_ACCENT)
    svg.add('<text x="29" y="27" font-family="%s" font-size="11.5" font-weight="bold" '
            'fill="%s">Corvanta</text>' % (FONT, LOGO_INK))
    svg.hline(29, 91, 31, LOGO_ACCENT, width=1.5)
    return svg


def draw_brenvale_icon():
    width, height = 64, 64
    svg = Svg(width, height)
    svg.rect(2, 2, 60, 60, fill=PCB, stroke=PCB_EDGE, rx=10)
    for i in range(5):
        p = 16 + i * 7
        for x, y, w, h in ((p, 8, 3, 8), (p, 48, 3, 8), (8, p, 8, 3), (48, p, 8, 3)):
            svg.rect(x, y, w, h, fill=PAD)
    svg.rect(15, 15, 34, 34, fill=CHIP, stroke=CHIP_EDGE, rx=3)
    svg.rect(19, 19, 26, 26, fill=CHIP_LID, stroke="#3a3a40", rx=2)
    svg.path("M25,24 V40 M25,24 H33 A4,4 0 0 1 33,32 H25 M33,32 A4,4 0 0 1 33,40 H25",
             stroke=PAD, width=2.5)
    svg.circle(21.5, 42.5, 1.2, fill=PAD)
    return svg


# ---------------------------------------------------------------------------------------------
# The selector's pictures of the catalogued boards known by name only. Each layout is chosen by
# a random generator seeded from the board's id and name, so it is the same on every run and no
# two boards look alike.
# ---------------------------------------------------------------------------------------------

GENERIC_FAMILIES = ("Agilex 3", "Agilex 5", "Arria 10", "Stratix 10")
GENERIC_MEMORIES = ("DDR4", "DDR3", "LPDDR4", "SDRAM", "QDR-IV")


def fmc_connector(svg, x, y, w, h, label="FMC"):
    """A dense array mezzanine connector: a black body with rows of gold contacts."""
    svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    svg.rect(x + 3, y + 3, w - 6, h - 6, fill="#111113")
    for cy in range(y + 5, y + h - 4, 4):
        for cx in range(x + 6, x + w - 5, 4):
            svg.rect(cx, cy, 2, 2, fill=PAD)
    svg.rect(x + w // 2 - 12, y + h // 2 - 5, 24, 10, fill=PLASTIC)
    svg.text(x + w / 2.0, y + h / 2.0, label, 7, CHIP_TEXT, bold=True)


def sfp_cage(svg, x, y, w, h, edge="left"):
    """A pluggable optics cage: a metal box with rows of vents."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=1)
    for vx in range(x + 8, x + w - 6, 6):
        svg.rect(vx, y + 4, 3, h - 8, fill="#a2a9b0")
    face = x + 1 if edge == "left" else x + w - 4
    svg.rect(face, y + 3, 3, h - 6, fill="#3b4046")


def vga_connector(svg, x, y, w, h, edge="left"):
    """A 15-pin video connector: metal flange, dark trapezoid shell with three rows of pins."""
    svg.rect(x, y, w, h, fill=METAL, stroke=METAL_DARK, rx=1)
    svg.circle(x + w / 2.0, y + 5, 2, fill=METAL_DARK)
    svg.circle(x + w / 2.0, y + h - 5, 2, fill=METAL_DARK)
    x0, x1 = x + 3, x + w - 3
    svg.polygon([(x0, y + 11), (x1, y + 13), (x1, y + h - 13), (x0, y + h - 11)], "#2f3a4e",
                stroke="#1c2430")
    for col, count in enumerate((5, 5, 5)):
        ys, _ = spread(y + 13, h - 26, count)
        for cy in ys:
            svg.circle(x0 + 3 + col * (x1 - x0 - 6) / 2.0, cy, 1, fill=PAD)


def char_lcd(svg, x, y, w, h):
    """A two-line character display on its carrier."""
    svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    svg.rect(x + 4, y + 4, w - 8, h - 8, fill="#5a7a2a", stroke="#3a5218")
    cells = (w - 14) // 6
    for row in range(2):
        for i in range(cells):
            svg.rect(x + 7 + i * 6, y + 7 + row * ((h - 14) // 2), 5, (h - 16) // 2,
                     fill="#6c8e34")


def single_row_socket(svg, x, y, w, h, count):
    """A single-row female header: black strip with square openings."""
    svg.rect(x, y, w, h, fill=PLASTIC, stroke=PLASTIC_EDGE)
    xs, cell = spread(x, w, count)
    side = max(2, int(min(cell, h) * 0.45))
    for cx in xs:
        svg.rect(int(cx - side / 2.0), int(y + (h - side) / 2.0), side, side, fill="#050505")


class Layout:
    """Keeps the rectangles already used on a board so that new parts do not overlap them."""

    def __init__(self, rng):
        self.rng = rng
        self.taken = []

    def free(self, rect, margin=4):
        x, y, w, h = rect
        for tx, ty, tw, th in self.taken:
            if x < tx + tw + margin and tx < x + w + margin and \
               y < ty + th + margin and ty < y + h + margin:
                return False
        return True

    def take(self, rect):
        self.taken.append(rect)
        return rect

    def place(self, w, h, area, tries=200):
        """A free spot for a w x h part inside area, or None."""
        ax, ay, aw, ah = area
        if w > aw or h > ah:
            return None
        for _ in range(tries):
            rect = (self.rng.randint(ax, ax + aw - w), self.rng.randint(ay, ay + ah - h), w, h)
            if self.free(rect):
                return self.take(rect)
        return None


TOP_EDGE_STYLES = ("gpio", "gpio2", "hsmc_gpio", "fmc", "pmod3", "shield")


def generic_top_edge(svg, lay, rng, width, style):
    """Expansion connectors along the top edge."""
    if style == "gpio":
        x = rng.randint(40, width - 40 - 248)
        pin_header(svg, x, 3, 248, 32, 20, 2)
        silk(svg, x + 124, 42, "GPIO (2x20)", 7, bold=True)
        lay.take((x, 2, 248, 46))
    elif style == "gpio2":
        x = (width - 316) // 2 + rng.randint(-8, 8)
        for i in range(2):
            hx = x + i * 166
            pin_header(svg, hx, 3, 150, 22, 20, 2)
            silk(svg, hx + 75, 32, "GPIO %d" % i, 7, bold=True)
        lay.take((x, 2, 316, 36))
    elif style == "hsmc_gpio":
        x = (width - 304) // 2 + rng.randint(-8, 8)
        parts = [("hsmc", 150), ("gpio", 140)]
        rng.shuffle(parts)
        for kind, w in parts:
            if kind == "hsmc":
                hsmc_connector(svg, x, 3, w, 24, vertical=False)
                silk(svg, x + w / 2.0, 34, "HSMC", 7, bold=True)
            else:
                pin_header(svg, x, 4, w, 22, 20, 2)
                silk(svg, x + w / 2.0, 34, "GPIO", 7, bold=True)
            x += w + 14
        lay.take(((width - 304) // 2 - 8, 2, 320, 38))
    elif style == "fmc":
        x = rng.randint(60, width - 60 - 176)
        fmc_connector(svg, x, 4, 176, 30, "FMC")
        silk(svg, x + 88, 42, "FMC  HPC", 7, bold=True)
        lay.take((x, 2, 176, 46))
        px = x + 190 if x + 190 + 60 < width - 30 else x - 74
        pin_header(svg, px, 6, 60, 20, 6, 2)
        silk(svg, px + 30, 33, "PMOD", 6)
        lay.take((px, 4, 60, 34))
    elif style == "pmod3":
        x = (width - 216) // 2 + rng.randint(-20, 20)
        for i in range(3):
            pmod_socket(svg, x + i * 76, 1, 64, 42, "PMOD %s" % "ABC"[i], edge="top")
        lay.take((x, 1, 216, 44))
    else:
        x = rng.randint(50, width - 50 - 250)
        single_row_socket(svg, x, 4, 120, 12, 10)
        single_row_socket(svg, x + 136, 4, 96, 12, 8)
        single_row_socket(svg, x, 20, 150, 12, 12)
        single_row_socket(svg, x + 166, 20, 84, 12, 6)
        silk(svg, x + 125, 40, "SHIELD HEADERS", 6)
        lay.take((x, 2, 250, 44))


EDGE_PARTS = {  # name: (width, height, label)
    "rj45": (52, 56, "ETH"), "hdmi": (34, 46, "HDMI"), "usb": (12, 22, "USB"),
    "dc": (34, 28, "DC IN"), "audio": (30, 40, "AUDIO"), "sfp": (56, 30, "SFP+"),
    "sma": (20, 44, "SMA"), "vga": (22, 56, "VGA"), "pmod": (52, 66, "PMOD"),
    "sd": (40, 40, "SD"), "mipi": (20, 52, "MIPI"), "gpio_v": (24, 124, "GPIO"),
}


def draw_edge_part(svg, kind, x, y, edge):
    w, h, label = EDGE_PARTS[kind]
    if kind == "rj45":
        rj45(svg, x, y, w, h, edge=edge)
    elif kind == "hdmi":
        hdmi(svg, x, y, w, h, edge=edge)
    elif kind == "usb":
        usb_c(svg, x, y, w, h, edge=edge)
    elif kind == "dc":
        dc_jack(svg, x, y, w, h, edge=edge)
    elif kind == "audio":
        audio_jack(svg, x, y, w, 18, JACK_GREEN, edge=edge)
        audio_jack(svg, x, y + 22, w, 18, JACK_PINK, edge=edge)
    elif kind == "sfp":
        sfp_cage(svg, x, y, w, h, edge=edge)
    elif kind == "sma":
        sma(svg, x + w / 2.0, y + 10, 8)
        sma(svg, x + w / 2.0, y + h - 10, 8)
    elif kind == "vga":
        vga_connector(svg, x, y, w, h, edge=edge)
    elif kind == "pmod":
        pmod_socket(svg, x, y, w, h, "PMOD", edge=edge)
    elif kind == "sd":
        sd_slot(svg, x, y, w, h, "SD")
    elif kind == "mipi":
        fpc_connector(svg, x, y, w, h, vertical=True, label="MIPI")
    elif kind == "gpio_v":
        pin_header(svg, x, y, w, h, 2, 20)
    return label


def generic_side_edge(svg, lay, rng, width, height, edge, pool):
    """Connectors stacked down the left or right edge, each labelled towards the board."""
    kinds = list(pool)
    rng.shuffle(kinds)
    y = 54 + rng.randint(0, 12)
    bottom = height - 78
    for kind in kinds:
        w, h, _ = EDGE_PARTS[kind]
        if y + h > bottom:
            continue
        x = 2 if edge == "left" else width - 2 - w
        if kind in ("pmod", "gpio_v", "mipi", "sd") and edge == "left":
            x = 4
        label = draw_edge_part(svg, kind, x, y, edge)
        if edge == "left":
            silk(svg, x + w + 8, y + h / 2.0, label, 6, rotate=-90)
            lay.take((0, y, w + 14, h))
        else:
            silk(svg, x - 8, y + h / 2.0, label, 6, rotate=-90)
            lay.take((x - 14, y, w + 14, h))
        y += h + 10


def generic_bottom_row(svg, lay, rng, width, height):
    """User parts along the bottom edge: keys, switches, LEDs, digits or a small display."""
    items = ["keys", "leds", rng.choice(("switches", "digits", "lcd")),
             rng.choice(("switches", "digits", "none"))]
    rng.shuffle(items)
    x = 36 + rng.randint(0, 16)
    base = height - 8
    used = set()
    for item in items:
        if item in used or item == "none":
            continue
        used.add(item)
        if item == "keys":
            n = rng.choice((2, 3, 4))
            w, h = n * 22, 20
        elif item == "leds":
            n = rng.choice((4, 6, 8, 10))
            w, h = n * 9, 12
        elif item == "switches":
            n = rng.choice((2, 4, 6, 8, 10))
            w, h = n * 14, 28
        elif item == "digits":
            n = rng.choice((2, 4, 6))
            w, h = n * 18 + 4, 30
        else:
            n, w, h = 0, 112, 36
        if x + w > width - 36:
            continue
        y = base - h
        if not lay.free((x, y - 12, w, h + 12), margin=2):
            continue
        if item == "keys":
            buttons(svg, x, y, w, h, n)
            silk(svg, x + w / 2.0, y - 6, "KEY", 6)
        elif item == "leds":
            leds(svg, x, y, w, h, n, rng.choice((LED_RED, LED_GREEN, LED_AMBER, LED_BLUE)))
            silk(svg, x + w / 2.0, y - 6, "LED", 6)
        elif item == "switches":
            slide_switches(svg, x, y, w, h, n)
            silk(svg, x + w / 2.0, y - 6, "SW", 6)
        elif item == "digits":
            seven_segment(svg, x, y, w, h, "".join(rng.choice("0123456789")
                                                    for _ in range(n)))
            silk(svg, x + w / 2.0, y - 6, "HEX", 6)
        else:
            char_lcd(svg, x, y, w, h)
            silk(svg, x + w / 2.0, y - 6, "LCD 16x2", 6)
        lay.take((x, y - 12, w, h + 12))
        x += w + 14 + rng.randint(0, 10)


def generic_core(svg, lay, rng, width, height, family):
    """The FPGA with its memory, the clock, the configuration flash and the power parts."""
    core = (66, 50, width - 132, height - 128)
    size = rng.choice((84, 88, 92, 96, 100, 104))
    side = rng.choice(("left", "right", "below"))
    memory = rng.choice(GENERIC_MEMORIES)
    count = rng.randint(1, 4)
    if side == "below":
        count = min(count, (size + 6) // 38 + 1)
        mw, mh = 32, 22
        cw, ch = max(size, count * (mw + 6) - 6), size + 8 + mh
    else:
        count = min(count, (size + 4) // 30)
        mw, mh = 24, 26
        cw, ch = size + 8 + mw, max(size, count * (mh + 4) - 4)
    spot = lay.place(cw + 12, ch + 12, core)
    if spot is None:
        spot = lay.take((core[0], core[1], cw + 12, ch + 12))
    cx, cy = spot[0] + 6, spot[1] + 6
    svg.rect(spot[0], spot[1], spot[2], spot[3], fill=PCB_DARK, rx=4)
    fx = cx + (mw + 8 if side == "left" else 0)
    fy = cy
    hps = None
    if family in ("Agilex 5", "Arria 10") and rng.random() < 0.5:
        hps = (fx + size // 10 + 3, fy + size // 10 + 3, size // 3, size // 3)
    fpga(svg, fx, fy, size, family, hps=hps)
    for i in range(count):
        if side == "below":
            chip(svg, cx + i * (mw + 6), cy + size + 8, mw, mh, label=memory,
                 leads="tb" if memory == "SDRAM" else None)
        else:
            mx = cx if side == "left" else cx + size + 8
            chip(svg, mx, cy + i * (mh + 4), mw, mh, label=memory,
                 leads="lr" if memory == "SDRAM" else None)
    interior = (40, 46, width - 80, height - 120)
    for w, h, draw in (
            (14, 20, lambda x, y: oscillator(svg, x, y, 14, 20, rng.choice(("50M", "100M",
                                                                             "25M")))),
            (30, 22, lambda x, y: chip(svg, x, y, 30, 22, label="QSPI", leads="lr")),
            (18, 18, lambda x, y: chip(svg, x, y, 18, 18, leads="all")),
            (18, 18, lambda x, y: chip(svg, x, y, 18, 18, leads="all")),
            (24, 24, lambda x, y: chip(svg, x, y, 24, 24, label="JTAG", leads="all")),
            (40, 3, lambda x, y: passives(svg, x, y, 6, step=7)),
            (3, 40, lambda x, y: passives(svg, x, y, 6, vertical=True, step=7))):
        spot = lay.place(w, h, core) or lay.place(w, h, interior)
        if spot:
            draw(spot[0], spot[1])


def draw_generic_board(board_id, name):
    seed = int(hashlib.md5(("%d:%s" % (board_id, name)).encode("utf-8")).hexdigest(), 16)
    rng = random.Random(seed)
    width, height = 400, rng.choice((300, 300, 292, 284))
    svg = Svg(width, height)
    holes = [(14, 14), (width - 14, 14), (14, height - 14), (width - 14, height - 14)]
    draw_board(svg, 0, 0, width, height, holes)
    lay = Layout(rng)
    for hx, hy in holes:
        lay.take((hx - 9, hy - 9, 18, 18))
    family = rng.choice(GENERIC_FAMILIES)

    # Consecutive boards take turns through the connector styles.
    generic_top_edge(svg, lay, rng, width, TOP_EDGE_STYLES[board_id % len(TOP_EDGE_STYLES)])
    generic_side_edge(svg, lay, rng, width, height, "left",
                      rng.sample(("rj45", "hdmi", "usb", "dc", "audio", "sfp", "sma", "vga"), 4))
    generic_side_edge(svg, lay, rng, width, height, "right",
                      rng.sample(("pmod", "sd", "usb", "sma", "mipi", "gpio_v", "rj45",
                                  "hdmi"), 3))
    # The name is placed before the bottom row so that it always finds room.
    name_w = int(len(name) * 16 * 0.72) + 12
    spot = (lay.place(name_w, 34, (60, height - 110, width - 120, 100))
            or lay.place(name_w, 34, (40, 40, width - 80, height - 60))
            or lay.take((width // 2 - name_w // 2, height // 2 - 17, name_w, 34)))
    silk(svg, spot[0] + name_w / 2.0, spot[1] + 12, name, 16, bold=True)
    silk(svg, spot[0] + name_w / 2.0, spot[1] + 28, "FPGA BOARD", 6)
    generic_core(svg, lay, rng, width, height, family)
    generic_bottom_row(svg, lay, rng, width, height)
    return svg


# ---------------------------------------------------------------------------------------------
# Daughter-card pictures, 80 x 80: a small card with its connector along the lower edge, a
# simple drawing of what the card carries and a short caption.
# ---------------------------------------------------------------------------------------------

CARD = 80
ICON_BOX = (8, 17, 64, 38)     # where the feature drawing goes on a card


def card_outline(svg, x, y, w, h, holes=True):
    d = rounded_rect_path(x + 0.5, y + 0.5, w - 1, h - 1, 4)
    hole_list = [(x + 6, y + 6), (x + w - 6, y + 6)] if holes else []
    d += " " + " ".join(circle_path(hx, hy, 1.8) for hx, hy in hole_list)
    svg.path(d, fill=PCB, stroke=PCB_EDGE, evenodd=True)
    for hx, hy in hole_list:
        svg.circle(hx, hy, 2.6, stroke=PAD, width=1.4)


# Connectors: each draws itself along the card's lower edge and returns the feature box that
# stays free above it.

def card_gpio(svg):
    pin_header(svg, 10, 63, 60, 10, 20, 2)
    return ICON_BOX


def card_gpio_pair(svg):
    pin_header(svg, 10, 55, 60, 9, 20, 2)
    pin_header(svg, 10, 66, 60, 9, 20, 2)
    return (8, 17, 64, 34)


def card_hsmc(svg):
    hsmc_connector(svg, 7, 61, 66, 13, vertical=False)
    return ICON_BOX


def card_qlnx(svg):
    svg.circle(10, 67, 2.5, fill=METAL, stroke=METAL_DARK)
    svg.circle(70, 67, 2.5, fill=METAL, stroke=METAL_DARK)
    svg.rect(15, 61, 50, 12, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    for cx in range(18, 62, 2):
        svg.rect(cx, 63, 1, 3, fill=PAD)
        svg.rect(cx, 68, 1, 3, fill=PAD)
    return ICON_BOX


def card_fmc(svg, rows, plus=False):
    width = 50 if plus else 64
    height = 4 + 3 * rows
    y = 75 - height
    svg.rect(8, y, width, height, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
    for cy in range(y + 2, y + height - 2, 3):
        for cx in range(10, 8 + width - 2, 3):
            svg.rect(cx, cy, 2, 2, fill=PAD)
    if plus:
        svg.rect(60, y, 12, height, fill=PLASTIC, stroke=PLASTIC_EDGE, rx=1)
        for cy in range(y + 2, y + height - 2, 3):
            for cx in range(62, 70, 3):
                svg.rect(cx, cy, 2, 2, fill=PAD)
    return (8, 17, 64, y - 19)


def card_pmod(svg):
    pin_header(svg, 22, 62, 36, 12, 6, 2)
    return ICON_BOX


CARD_CONNECTORS = {
    "gpio": card_gpio, "gpio2": card_gpio_pair, "hsmc": card_hsmc, "qlnx": card_qlnx,
    "fmc_hpc": lambda svg: card_fmc(svg, 4), "fmc_lpc": lambda svg: card_fmc(svg, 2),
    "fmc_plus": lambda svg: card_fmc(svg, 4, plus=True), "pmod": card_pmod,
}


# Feature drawings: each fills the box (x, y, w, h) it is given.

def icon_pins(svg, x, y, w, h):
    """Breakout headers: two rows of open pads."""
    for row in range(2):
        pin_header(svg, x + 4, y + 8 + row * 14, w - 8, 9, 12, 1)


def icon_camera(svg, x, y, w, h, cx=None):
    """A camera module: black square with a lens."""
    side = min(w, h) - 4
    cx = x + w / 2.0 if cx is None else cx
    bx, by = int(cx - side / 2.0), int(y + (h - side) / 2.0)
    svg.rect(bx, by, side, side, fill=CHIP, stroke=CHIP_EDGE, rx=2)
    svg.circle(cx, by + side / 2.0, side * 0.36, fill=LENS_RING)
    svg.circle(cx, by + side / 2.0, side * 0.26, fill=LENS, stroke="#283848")
    svg.circle(cx - side * 0.09, by + side / 2.0 - side * 0.09, side * 0.06, fill="#c8e0ff")


def icon_mipi_camera(svg, x, y, w, h):
    """A small camera module on a flat flex cable."""
    icon_camera(svg, x, y, w / 2, h, cx=x + w * 0.3)
    svg.rect(int(x + w * 0.5), int(y + h / 2 - 5), int(w * 0.28), 10, fill="#d98c2a",
             stroke="#9a5e16")
    fpc_connector(svg, int(x + w * 0.78), int(y + h / 2 - 12), int(w * 0.2), 24, label="")


def icon_display(svg, x, y, w, h, scale=1.0):
    """A display: black bezel, blue-grey screen with a glare."""
    dw, dh = int(w * scale), int(h * scale)
    dx, dy = int(x + (w - dw) / 2), int(y + (h - dh) / 2)
    svg.rect(dx, dy, dw, dh, fill=CHIP, stroke=CHIP_EDGE, rx=2)
    svg.rect(dx + 3, dy + 3, dw - 6, dh - 6, fill=LCD)
    svg.polygon([(dx + dw * 0.45, dy + 3), (dx + dw * 0.65, dy + 3), (dx + dw * 0.4, dy + dh - 3),
                 (dx + dw * 0.2, dy + dh - 3)], LCD_GLARE)
    return dx, dy, dw, dh


def icon_touch(svg, x, y, w, h):
    dx, dy, dw, dh = icon_display(svg, x, y, w, h)
    cx, cy = dx + dw * 0.62, dy + dh * 0.55
    for r in (3, 6.5, 10):
        svg.circle(cx, cy, r, stroke="#e8f0ff" if r == 3 else "#9ab4d0", width=1)
    svg.circle(cx, cy, 1.5, fill="#e8f0ff")


def icon_display_camera(svg, x, y, w, h, touch=False):
    if touch:
        icon_touch(svg, x, y, w - 18, h)
    else:
        icon_display(svg, x, y, w - 18, h)
    icon_camera(svg, x + w - 16, y + h / 2 - 8, 16, 16)


def icon_ethernet_pair(svg, x, y, w, h):
    gap = 6
    jw = (w - gap) // 2
    for i in range(2):
        rj45(svg, x + i * (jw + gap), y + 2, jw, h - 4, edge="top")


def icon_hdmi(svg, x, y, w, h, direction=None, count=1):
    """HDMI connectors; an arrow shows the direction of the video."""
    cw = 30 if count == 1 else 26
    xs = [x + (w - cw) // 2] if count == 1 else [x + 2, x + w - cw - 2]
    for cx in xs:
        hdmi(svg, cx, y + 2, cw, 22, edge="top")
    if direction:
        ay = y + h - 6
        x0, x1 = x + 16, x + w - 16
        svg.line(x0, ay, x1, ay, SILK, 1.5)
        tip, back = (x1, x1 - 5) if direction == "out" else (x0, x0 + 5)
        svg.polygon([(tip, ay), (back, ay - 3.5), (back, ay + 3.5)], SILK)
        label = "TX" if direction == "out" else "RX"
        silk(svg, x + 8, ay, label, 5.5, bold=True)


def icon_antenna(svg, x, y, w, h, variant=1):
    """A radio module with its printed antenna and radio waves."""
    mx, my = x + 4, y + 8
    svg.rect(mx, my, 26, 24, fill=METAL, stroke=METAL_DARK, rx=1)
    svg.rect(mx + 4, my + 4, 18, 16, stroke="#a6acb2")
    ax = mx + 32
    d = "M%d,%d" % (ax, y + h - 6)
    for i in range(4):
        d += " V%d H%d V%d H%d" % (y + 8, ax + 3 + i * 6, y + h - 12, ax + 6 + i * 6)
    svg.path(d, stroke=PAD, width=1.5)
    cx, cy = x + w - 6, y + 8
    for r in (4, 8, 12)[:2 + variant - 1]:
        svg.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (num(cx - r * 0.7), num(cy - r * 0.7), r, r,
                                                num(cx + r * 0.7), num(cy - r * 0.7)),
                 stroke=SILK, width=1.2)
    if variant == 2:
        svg.text(mx + 13, my + 12, "2", 9, METAL_TEXT, bold=True)


def icon_bluetooth(svg, x, y, w, h):
    mx, my = x + 8, y + 6
    svg.rect(mx, my, 28, h - 12, fill=METAL, stroke=METAL_DARK, rx=1)
    cx, cy = x + w - 16, y + h / 2.0
    svg.circle(cx, cy, 11, fill=LED_BLUE)
    svg.path("M%s,%s L%s,%s L%s,%s V%s L%s,%s L%s,%s"
             % (num(cx - 4), num(cy - 4), num(cx + 4), num(cy + 4), num(cx), num(cy + 8),
                num(cy - 8), num(cx + 4), num(cy - 4), num(cx - 4), num(cy + 4)),
             stroke="#ffffff", width=1.6)


def icon_motor(svg, x, y, w, h):
    """A motor with its shaft and gear, and the driver chip."""
    cx, cy, r = x + 18, y + h / 2.0, min(h / 2.0 - 2, 15)
    svg.circle(cx, cy, r, fill=METAL, stroke=METAL_DARK)
    svg.circle(cx, cy, r * 0.55, stroke=METAL_DARK)
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = 6 if i % 2 else 4
        teeth.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    svg.polygon(teeth, PAD, stroke=PAD_DARK)
    svg.circle(cx, cy, 1.5, fill=METAL_DARK)
    chip(svg, x + 40, y + 10, 20, 18, label="DRV", leads="lr")


def icon_robot_car(svg, x, y, w, h):
    bx, by, bw, bh = x + 14, y + 6, w - 28, h - 12
    for wx, wy in ((bx - 7, by + 1), (bx + bw + 1, by + 1), (bx - 7, by + bh - 11),
                   (bx + bw + 1, by + bh - 11)):
        svg.rect(wx, wy, 6, 10, fill="#101010", stroke="#555", rx=1)
    svg.rect(bx, by, bw, bh, fill=METAL, stroke=METAL_DARK, rx=3)
    svg.polygon([(bx + bw / 2.0, by + 4), (bx + bw / 2.0 + 6, by + 12), (bx + bw / 2.0 - 6,
                                                                           by + 12)], LED_RED)
    chip(svg, int(bx + bw / 2 - 8), int(by + bh / 2), 16, 10, leads="lr")


def icon_self_balance(svg, x, y, w, h):
    cy = y + h - 10
    for cx in (x + 18, x + w - 18):
        svg.circle(cx, cy, 9, fill="#101010", stroke="#555")
        svg.circle(cx, cy, 3, fill=METAL)
    svg.rect(int(x + w / 2 - 6), y + 2, 12, h - 10, fill=METAL, stroke=METAL_DARK, rx=2)
    svg.hline(x + 18, x + w - 18, int(cy) - 1, METAL_DARK, width=2)
    svg.path("M%s,%s A14,14 0 0 1 %s,%s" % (num(x + w / 2 - 14), num(y + 8), num(x + w / 2 + 14),
                                           num(y + 8)), stroke=SILK, width=1.2)


def icon_loopback(svg, x, y, w, h):
    """A U-turn arrow: signals leave the header and come back."""
    x0, x1 = x + 18, x + w - 18
    y0, y1 = y + h - 2, y + 8
    r = (x1 - x0) / 2.0
    svg.path("M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s" % (num(x0), num(y0), num(y1 + r), num(r), num(r),
                                                      num(x1), num(y1 + r), num(y0 - 6)),
             stroke=SILK, width=3)
    svg.polygon([(x1, y0), (x1 - 6, y0 - 8), (x1 + 6, y0 - 8)], SILK)


def icon_voltage(svg, x, y, w, h, text):
    """The card's I/O voltage, large in a silkscreen frame."""
    bw, bh = 48, 24
    bx, by = int(x + (w - bw) / 2), int(y + (h - bh) / 2)
    svg.rect(bx, by, bw, bh, stroke=SILK, rx=4, width=1.5)
    silk(svg, bx + bw / 2.0, by + bh / 2.0, text, 13, bold=True)


def icon_transceiver_tag(svg, x, y, w, h):
    """The mark of a card that uses transceiver lanes: a tag in the corner."""
    svg.rect(x + w - 26, y - 1, 26, 10, fill=PAD, rx=2)
    svg.text(x + w - 13, y + 4, "XCVR", 6, PCB, bold=True)


def icon_lvds(svg, x, y, w, h, crossed=False):
    """Four straight differential pairs, or lanes that cross over to the neighbouring row."""
    for i in range(4):
        py = y + 6 + i * 8
        if crossed and i % 2 == 0:
            ny = py + 8
            svg.path("M%d,%d H%d L%d,%d H%d" % (x + 4, py, x + 24, x + 40, ny, x + w - 4),
                     stroke=PAD, width=1.2)
            svg.path("M%d,%d H%d L%d,%d H%d" % (x + 4, ny, x + 24, x + 40, py, x + w - 4),
                     stroke=PAD, width=1.2)
        elif not crossed:
            svg.hline(x + 4, x + w - 4, py, PAD)
            svg.hline(x + 4, x + w - 4, py + 3, PAD)


def icon_wave(svg, x, y, w, h, kind="sine"):
    mid = y + h / 2.0
    amp = h / 2.0 - 2
    if kind == "sine":
        pts = ["%s,%s" % (num(x + i), num(mid - amp * math.sin(i / float(w) * 4 * math.pi)))
               for i in range(0, w + 1, 2)]
        svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.5"/>'
                % (" ".join(pts), SILK))
    else:
        step = w // 4
        d = "M%d,%s" % (x, num(mid + amp))
        for i in range(4):
            level = mid - amp if i % 2 == 0 else mid + amp
            d += " V%s H%d" % (num(level), x + (i + 1) * step)
        svg.path(d, stroke=SILK, width=1.5)


def icon_analog(svg, x, y, w, h, labels=("ADC", "DAC")):
    icon_wave(svg, x + 2, y + 2, w - 4, 14, "sine")
    for i, label in enumerate(labels):
        chip(svg, x + 4 + i * 32, y + 20, 24, 16, label=label, leads="lr")


def icon_mixed(svg, x, y, w, h):
    icon_wave(svg, x + 2, y + 2, w // 2 - 4, 14, "sine")
    icon_wave(svg, x + w // 2 + 2, y + 2, w // 2 - 4, 14, "square")
    chip(svg, x + 4, y + 20, 24, 16, label="ADC", leads="lr")
    chip(svg, x + 36, y + 20, 24, 16, label="DAC", leads="lr")


def icon_audio_video(svg, x, y, w, h):
    for i, color in enumerate((JACK_PINK, JACK_BLUE, JACK_GREEN)):
        audio_jack(svg, x + 2 + i * 15, y + 2, 13, 22, color)
    rca_jack(svg, x + 48, y + 2, 15, 22, JACK_YELLOW)
    chip(svg, x + 10, y + 28, 22, 10, leads="tb")
    chip(svg, x + 36, y + 28, 22, 10, leads="tb")


def icon_optical(svg, x, y, w, h):
    for i in range(2):
        sfp_cage(svg, x + 4 + i * 30, y + 2, 26, h - 4)


def bnc(svg, cx, cy, r):
    """A bayonet coax connector: metal ring with its two lugs."""
    svg.rect(int(cx - r - 2), int(cy - 1), int(2 * r + 4), 3, fill=METAL_DARK)
    svg.circle(cx, cy, r, fill=METAL, stroke=METAL_DARK)
    svg.circle(cx, cy, r * 0.6, fill="#e8e8e4", stroke=METAL_DARK)
    svg.circle(cx, cy, r * 0.2, fill=PAD)


def icon_bnc(svg, x, y, w, h, count=2):
    xs, cell = spread(x, w, count)
    for cx in xs:
        bnc(svg, cx, y + h / 2.0, min(cell / 2.0 - 3, h / 2.0 - 4))


def icon_disk(svg, x, y, w, h):
    for i in range(2):
        bx = x + 6 + i * 30
        svg.path("M%d,%d H%d V%d H%d V%d H%d Z" % (bx, y + 8, bx + 24, y + 30, bx + 18, y + 14, bx),
                 fill=PLASTIC, stroke=PLASTIC_EDGE)
        svg.rect(bx + 2, y + 10, 14, 2, fill=PAD)


def icon_usb(svg, x, y, w, h):
    svg.rect(x + 6, y + 6, 22, 24, fill=METAL, stroke=METAL_DARK, rx=1)
    svg.rect(x + 11, y + 10, 12, 14, fill="#3b4046", rx=1)
    svg.rect(x + 14, y + 13, 6, 6, fill=METAL)
    chip(svg, x + 36, y + 8, 22, 20, label="USB", leads="all")


def icon_usb_c_pair(svg, x, y, w, h):
    for i in range(2):
        usb_c(svg, x + 8 + i * 26, y + 4, 20, 9, edge="top")
    chip(svg, x + 16, y + 18, 32, 16, label="PD", leads="lr")


def icon_sma_row(svg, x, y, w, h, count=4):
    xs, cell = spread(x, w, count)
    for cx in xs:
        sma(svg, cx, y + h / 2.0, min(cell / 2.0 - 1, 8))


def icon_fieldbus(svg, x, y, w, h):
    """A pluggable terminal block and a 9-pin serial connector."""
    svg.rect(x + 2, y + 6, 28, 14, fill="#2c7a4a", stroke="#1a4a2c", rx=1)
    for i in range(4):
        svg.circle(x + 6 + i * 7, y + 13, 2, fill=METAL, stroke=METAL_DARK)
    svg.rect(x + 36, y + 4, 26, 18, fill=METAL, stroke=METAL_DARK, rx=1)
    svg.polygon([(x + 39, y + 8), (x + 59, y + 8), (x + 56, y + 18), (x + 42, y + 18)], "#2f3a4e")
    chip(svg, x + 12, y + 26, 40, 10, leads="tb")


def icon_adaptor(svg, x, y, w, h):
    single_row_socket(svg, x + 4, y + 4, w - 8, 8, 12)
    single_row_socket(svg, x + 4, y + 16, w - 8, 8, 12)
    chip(svg, x + 20, y + 28, 24, 9, leads="tb")


def icon_camlink(svg, x, y, w, h):
    svg.rect(x + 4, y + 4, w - 8, 18, fill=METAL, stroke=METAL_DARK, rx=2)
    svg.polygon([(x + 9, y + 8), (x + w - 9, y + 8), (x + w - 12, y + 18), (x + 12, y + 18)],
                "#2f3a4e")
    chip(svg, x + 14, y + 25, 36, 12, label="LVDS RX", leads="tb")


def icon_sensors(svg, x, y, w, h):
    for row in range(3):
        for col in range(5):
            cx, cy = x + 8 + col * 12, y + 7 + row * 12
            svg.circle(cx, cy, 4, fill=CHIP, stroke=CHIP_EDGE)
            svg.circle(cx, cy, 1.6, fill=LENS_RING)


def icon_sensor_adaptor(svg, x, y, w, h):
    svg.rect(x + 6, y + 4, 30, 30, fill=CHIP, stroke=CHIP_EDGE, rx=1)
    svg.rect(x + 12, y + 10, 18, 18, fill="#3c4a5a", stroke="#7a8a9a")
    svg.rect(x + 16, y + 14, 10, 10, fill="#6a4aa0")
    pin_header(svg, x + 44, y + 4, 14, 30, 2, 5)


def icon_breakout_camera(svg, x, y, w, h, where):
    if where == "both":
        icon_camera(svg, x, y, 26, h, cx=x + 13)
        icon_camera(svg, x + w - 26, y, 26, h, cx=x + w - 13)
        pin_header(svg, x + 28, y + 6, 8, h - 12, 1, 6)
    else:
        cam_x = x if where == "left" else x + w - 28
        pins_x = x + 32 if where == "left" else x + 2
        icon_camera(svg, cam_x, y, 28, h, cx=cam_x + 14)
        pin_header(svg, pins_x, y + 6, w - 34, 9, 8, 1)
        pin_header(svg, pins_x, y + 20, w - 34, 9, 8, 1)
        label = "J2" if where == "left" else "J3"
        silk(svg, cam_x + 14, y + h + 2, label, 5.5, bold=True)


def icon_processor(svg, x, y, w, h):
    chip(svg, x + 16, y + 2, 32, 32, label="RV32", leads="all")
    svg.circle(x + 8, y + 10, 3, fill=LED_GREEN)
    chip(svg, x + 52, y + 12, 10, 14, leads="lr")


def icon_shield(svg, x, y, w, h):
    single_row_socket(svg, x + 2, y + 2, 34, 7, 8)
    single_row_socket(svg, x + 40, y + 2, 22, 7, 6)
    single_row_socket(svg, x + 2, y + h - 9, 30, 7, 7)
    single_row_socket(svg, x + 36, y + h - 9, 26, 7, 6)
    chip(svg, x + 20, y + 13, 24, 12, label="I/O", leads="tb")


def icon_memory(svg, x, y, w, h, count=4):
    xs, cell = spread(x, w, count)
    cw = int(cell) - 3
    for cx in xs:
        chip(svg, int(cx - cw / 2.0), y + 4, cw, h - 8)


def icon_bridge(svg, x, y, w, h):
    for i in range(2):
        pin_header(svg, x + 2, y + 4 + i * 16, w - 4, 10, 20, 2)


def icon_converter_link(svg, x, y, w, h, evm=False):
    fmc_connector(svg, x + 2, y + 2, 30, 20, label="")
    chip(svg, x + 38, y + 2, 22, 20, label="JESD", leads="all")
    if evm:
        icon_wave(svg, x + 4, y + 26, w - 8, 10, "sine")
    else:
        passives(svg, x + 8, y + 30, 7, step=7)


def icon_debug(svg, x, y, w, h):
    leds(svg, x + 4, y + 4, w - 8, 8, 8, LED_GREEN)
    slide_switches(svg, x + 4, y + 16, 32, 18, 4)
    buttons(svg, x + 40, y + 16, 22, 18, 2)


def icon_video_transceiver(svg, x, y, w, h):
    icon_bnc(svg, x, y, 40, h, 2)
    chip(svg, x + 42, y + 6, 20, 24, label="EQ", leads="lr")


CARD_ICONS = {
    "pins": icon_pins, "camera": icon_camera, "mipi_camera": icon_mipi_camera,
    "display_small": lambda s, *b: icon_display(s, *b, scale=0.7),
    "display": icon_display, "touch": icon_touch, "display_camera": icon_display_camera,
    "touch_camera": lambda s, *b: icon_display_camera(s, *b, touch=True),
    "ethernet_pair": icon_ethernet_pair,
    "hdmi_tx": lambda s, *b: icon_hdmi(s, *b, direction="out"),
    "hdmi_rx": lambda s, *b: icon_hdmi(s, *b, direction="in"),
    "hdmi_pair": lambda s, *b: icon_hdmi(s, *b, count=2),
    "antenna": icon_antenna, "antenna2": lambda s, *b: icon_antenna(s, *b, variant=2),
    "bluetooth": icon_bluetooth, "motor": icon_motor, "robot_car": icon_robot_car,
    "self_balance": icon_self_balance, "loopback": icon_loopback, "lvds": icon_lvds,
    "crossover": lambda s, *b: icon_lvds(s, *b, crossed=True), "analog": icon_analog,
    "analog_capture": lambda s, *b: icon_analog(s, *b, labels=("ADC", "ADC")),
    "mixed": icon_mixed, "audio_video": icon_audio_video, "optical": icon_optical,
    "bnc2": icon_bnc, "bnc4": lambda s, *b: icon_bnc(s, *b, count=4), "disk": icon_disk,
    "usb": icon_usb, "usb_c": icon_usb_c_pair, "sma": icon_sma_row, "fieldbus": icon_fieldbus,
    "adaptor": icon_adaptor, "camlink": icon_camlink, "sensors": icon_sensors,
    "sensor_adaptor": icon_sensor_adaptor,
    "camera_left": lambda s, *b: icon_breakout_camera(s, *b, where="left"),
    "camera_right": lambda s, *b: icon_breakout_camera(s, *b, where="right"),
    "camera_both": lambda s, *b: icon_breakout_camera(s, *b, where="both"),
    "processor": icon_processor, "shield": icon_shield, "bridge": icon_bridge,
    "converter_link": icon_converter_link,
    "converter_link_evm": lambda s, *b: icon_converter_link(s, *b, evm=True),
    "debug": icon_debug, "video_transceiver": icon_video_transceiver,
}

# One row per picture name of the card catalogue: connector, caption, feature drawing and
# options ("xcvr" for cards that use transceiver lanes, a voltage text for the voltage variants).
CARD_PICTURES = [
    ("GPIO_80_BITMAP", "gpio", "GPIO", "pins", {}),
    ("GPIO_80_2V5_BITMAP", "gpio", "GPIO", "voltage", {"volt": "2.5V"}),
    ("GPIO_80_1V8_BITMAP", "gpio", "GPIO", "voltage", {"volt": "1.8V"}),
    ("GPIO_80_1V5_BITMAP", "gpio", "GPIO", "voltage", {"volt": "1.5V"}),
    ("HSMC_DEFAULT_80_BITMAP", "hsmc", "HSMC", "pins", {}),
    ("HSMC_DEFAULT_XCVR_80_BITMAP", "hsmc", "HSMC", "pins", {"xcvr": True}),
    ("HSMC_3V3_DEFAULT_80_BITMAP", "hsmc", "HSMC", "voltage", {"volt": "3.3V"}),
    ("HSMC_3V0_DEFAULT_80_BITMAP", "hsmc", "HSMC", "voltage", {"volt": "3.0V"}),
    ("HSMC_1V8_DEFAULT_80_BITMAP", "hsmc", "HSMC", "voltage", {"volt": "1.8V"}),
    ("HSMC_1V5_DEFAULT_80_BITMAP", "hsmc", "HSMC", "voltage", {"volt": "1.5V"}),
    ("HSMC_3V3_DEFAULT_XCVR_80_BITMAP", "hsmc", "HSMC", "voltage",
     {"volt": "3.3V", "xcvr": True}),
    ("HSMC_3V0_DEFAULT_XCVR_80_BITMAP", "hsmc", "HSMC", "voltage",
     {"volt": "3.0V", "xcvr": True}),
    ("HSMC_1V8_DEFAULT_XCVR_80_BITMAP", "hsmc", "HSMC", "voltage",
     {"volt": "1.8V", "xcvr": True}),
    ("HSMC_1V5_DEFAULT_XCVR_80_BITMAP", "hsmc", "HSMC", "voltage",
     {"volt": "1.5V", "xcvr": True}),
    ("HSMC_LVDS_80_BITMAP", "hsmc", "HSMC LVDS", "lvds", {}),
    ("HSMC_LVDS_CROSSOVER_80_BITMAP", "hsmc", "LVDS X-OVER", "crossover", {}),
    ("QLNX_80_BITMAP", "qlnx", "QLNX", "pins", {}),
    ("QLNX_BREAKOUT_80_BITMAP", "qlnx", "QLNX BRKOUT", "adaptor", {}),
    ("QLNX_LOOPBACK_80_BITMAP", "qlnx", "QLNX LOOP", "loopback", {}),
    ("HDMI_XCVR_80_BITMAP", "qlnx", "HDMI XCVR", "hdmi_pair", {}),
    ("VIDEO_XCVR_80_BITMAP", "hsmc", "VIDEO XCVR", "video_transceiver", {}),
    ("DUAL_ETH_80_BITMAP", "hsmc", "DUAL ETH", "ethernet_pair", {}),
    ("ANALOG_CONV_80_BITMAP", "hsmc", "ADC / DAC", "analog", {}),
    ("MIXED_SIGNAL_HSMC_80_BITMAP", "hsmc", "MIXED SIGNAL", "mixed", {}),
    ("MIXED_SIGNAL_GPIO_80_BITMAP", "gpio2", "MIXED SIGNAL", "mixed", {}),
    ("CAMERA_80_BITMAP", "gpio", "CAMERA", "camera", {}),
    ("COMPACT_TOUCH_80_BITMAP", "gpio", "TOUCH LCD", "touch", {}),
    ("AUDIO_VIDEO_80_BITMAP", "hsmc", "AUDIO VIDEO", "audio_video", {}),
    ("HSMC_BREAKOUT_80_BITMAP", "hsmc", "BREAKOUT", "adaptor", {}),
    ("HSMC_BREAKOUT_CAM_J2_80_BITMAP", "hsmc", "BRKOUT+CAM", "camera_left", {}),
    ("HSMC_BREAKOUT_CAM_J3_80_BITMAP", "hsmc", "BRKOUT+CAM", "camera_right", {}),
    ("HSMC_BREAKOUT_CAM_x2_80_BITMAP", "hsmc", "BRKOUT+2 CAM", "camera_both", {}),
    ("HSMC_DEBUG_80_BITMAP", "hsmc", "DEBUG", "debug", {}),
    ("HSMC_LOOPBACK_80_BITMAP", "hsmc", "LOOPBACK", "loopback", {}),
    ("HSMC_LOOPBACK_XCVR_80_BITMAP", "hsmc", "LOOPBACK", "loopback", {"xcvr": True}),
    ("OPTICAL_CAGE_80_BITMAP", "hsmc", "OPTICAL", "optical", {"xcvr": True}),
    ("BROADCAST_VIDEO_80_BITMAP", "hsmc", "BCAST VIDEO", "bnc2", {"xcvr": True}),
    ("HSMC_DISK_LINK_80_BITMAP", "hsmc", "DISK LINK", "disk", {"xcvr": True}),
    ("USB_BRIDGE_80_BITMAP", "gpio", "USB BRIDGE", "usb", {}),
    ("COAX_BREAKOUT_80_BITMAP", "hsmc", "COAX", "sma", {"xcvr": True}),
    ("FIELDBUS_HSMC_80_BITMAP", "hsmc", "FIELDBUS", "fieldbus", {}),
    ("SANTA_CRUZ_80_BITMAP", "hsmc", "ADAPTOR", "shield", {}),
    ("HSMC_LARGE_TOUCH_CAM_80_BITMAP", "hsmc", "LCD + CAM", "display_camera", {}),
    ("HSMC_LARGE_TOUCH_CAM2_80_BITMAP", "hsmc", "LCD + CAM 2", "touch_camera", {}),
    ("GPIO_LARGE_TOUCH_80_BITMAP", "gpio", "LARGE LCD", "display", {}),
    ("HSMC_HDMI_TX_80_BITMAP", "hsmc", "HDMI TX", "hdmi_tx", {}),
    ("HSMC_HDMI_RX_80_BITMAP", "hsmc", "HDMI RX", "hdmi_rx", {}),
    ("HSMC_CLR_80_BITMAP", "hsmc", "CAMERA LINK", "camlink", {}),
    ("SENSOR_ARRAY_80_BITMAP", "gpio", "SENSORS", "sensors", {}),
    ("HSMC_APTINA_80_BITMAP", "hsmc", "SENSOR ADPT", "sensor_adaptor", {}),
    ("FMC_HPC_VITA_STD_80_BITMAP", "fmc_hpc", "FMC HPC", "pins", {"xcvr": True}),
    ("FMC_LPC_VITA_STD_80_BITMAP", "fmc_lpc", "FMC LPC", "pins", {"xcvr": True}),
    ("FMC_PLUS_VITA_STD_80_BITMAP", "fmc_plus", "FMC+", "pins", {}),
    ("FMC_HPC_ALTERA_STD_80_BITMAP", "fmc_hpc", "FMC HPC ALT", "pins", {}),
    ("FMC_HPC_ALTERA_STD_XCVR_80_BITMAP", "fmc_hpc", "FMC HPC ALT", "pins", {"xcvr": True}),
    ("FMC_LPC_ALTERA_STD_80_BITMAP", "fmc_lpc", "FMC LPC ALT", "pins", {}),
    ("FMC_LPC_ALTERA_STD_XCVR_80_BITMAP", "fmc_lpc", "FMC LPC ALT", "pins", {"xcvr": True}),
    ("FMC_COAX_BREAKOUT_80_BITMAP", "fmc_lpc", "FMC COAX", "sma", {"xcvr": True}),
    ("FMC_BROADCAST_VIDEO_80_BITMAP", "fmc_hpc", "UHD VIDEO", "bnc4", {"xcvr": True}),
    ("FMC_HDMI_VIDEO_80_BITMAP", "fmc_lpc", "HDMI VIDEO", "hdmi_pair", {}),
    ("FMC_CONV_LINK_80_BITMAP", "fmc_hpc", "CONV LINK", "converter_link", {"xcvr": True}),
    ("FMC_CONV_LINK_EVM_80_BITMAP", "fmc_hpc", "CONV + ADC", "converter_link_evm",
     {"xcvr": True}),
    ("FMC_DUAL_ETH_80_BITMAP", "fmc_lpc", "FMC ETH x2", "ethernet_pair", {}),
    ("FMC_USB_TYPEC_80_BITMAP", "fmc_hpc", "USB TYPE-C", "usb_c", {}),
    ("FMC_ANALOG_CAPTURE_80_BITMAP", "fmc_hpc", "ANALOG CAP", "analog_capture", {}),
    ("FMC_GPIO_BRIDGE_80_BITMAP", "fmc_hpc", "FMC-GPIO", "bridge", {}),
    ("MIPI_CAM_FMC_80_BITMAP", "fmc_lpc", "MIPI CAM", "mipi_camera", {}),
    ("CAP_TOUCH_80_BITMAP", "gpio", "CAP TOUCH", "touch", {}),
    ("GPIO_CAP_TOUCH2_80_BITMAP", "gpio", "CAP TOUCH 2", "touch", {}),
    ("HSMC_CAP_TOUCH_CAM_80_BITMAP", "hsmc", "TOUCH+CAM", "touch_camera", {}),
    ("HSMC_CAP_TOUCH_CAM2_80_BITMAP", "hsmc", "TOUCH+CAM 2", "touch_camera", {}),
    ("GPIO_MINI_TOUCH_80_BITMAP", "gpio", "MINI LCD", "display_small", {}),
    ("GPIO_ROBOT_CAR_80_BITMAP", "gpio", "ROBOT CAR", "robot_car", {}),
    ("GPIO_SELF_BALANCE_80_BITMAP", "gpio", "BALANCE BOT", "self_balance", {}),
    ("GPIO_MOTION_KIT_80_BITMAP", "gpio", "MOTION", "motor", {}),
    ("GPIO_WIRELESS_SENSOR_80_BITMAP", "gpio", "WIRELESS", "antenna", {}),
    ("GPIO_WIRELESS_SENSOR2_80_BITMAP", "gpio", "WIRELESS 2", "antenna2", {}),
    ("RISCV_80_BITMAP", "gpio", "RISC-V", "processor", {}),
    ("ARDUINO_80_BITMAP", "gpio", "SHIELD I/O", "shield", {}),
    ("MIPI_CAM_GPIO_80_BITMAP", "gpio", "MIPI CAM", "mipi_camera", {}),
    ("ZRK_2x6_DEFAULT_BITMAP", "pmod", "ZRK", "pins", {}),
    ("ZRK_2x6_SPP_BLUETOOTH_BITMAP", "pmod", "ZRK BT SPP", "bluetooth", {}),
]

# Memory modules are drawn as modules, not as cards on a header.
MEMORY_PICTURES = {
    "DDR4_SODIMM_80_BITMAP": ("DDR4", 4),
    "DDR4_ECC_SODIMM_80_BITMAP": ("DDR4 ECC", 5),
    "CORVANTA_DDR4_QDR2_BITMAP": ("QDR-II+", 2),
    "CORVANTA_DDR4_QDR4_BITMAP": ("QDR-IV", 2),
}


def draw_card(connector, caption, icon, options):
    svg = Svg(CARD, CARD)
    card_outline(svg, 2, 2, 76, 76)
    box = CARD_CONNECTORS[connector](svg)
    size = fit_size(caption, 46, 8, largest=7, smallest=4.5, bold=True)
    silk(svg, 40, 9, caption, size, bold=True)
    x, y, w, h = box
    scaled = options.get("xcvr")
    if scaled:
        # The tag takes the strip above the connector; the drawing is shrunk into the rest.
        icon_transceiver_tag(svg, x, y + h - 9, w, 8)
        scale = (h - 10) / float(h)
        svg.add('<g transform="translate(%s %s) scale(%s)">'
                % (num(x + w * (1 - scale) / 2.0 - x * scale), num(y - y * scale), num(scale)))
    if icon == "voltage":
        icon_voltage(svg, x, y, w, h, options["volt"])
    else:
        CARD_ICONS[icon](svg, x, y, w, h)
    if scaled:
        svg.add("</g>")
    return svg


def draw_memory_module(caption, chips):
    """A memory module: chips on a short wide board with its edge contacts or array connector."""
    svg = Svg(CARD, CARD)
    qdr = chips == 2
    if qdr:
        card_outline(svg, 2, 8, 76, 66)
        card_fmc(svg, 4)
        for i in range(chips):
            chip(svg, 10 + i * 32, 24, 28, 24, label="QDR", leads="all")
        silk(svg, 40, 15, caption, fit_size(caption, 56, 8, largest=7, bold=True), bold=True)
    else:
        # Outline with the two side latches and the key notch in the contact edge.
        svg.path("M2.5,16.5 H77.5 V38 A3,3 0 0 0 77.5,44 V65.5 H48.5 V61.5 H44.5 V65.5 H2.5 V44 "
                 "A3,3 0 0 0 2.5,38 Z", fill=PCB, stroke=PCB_EDGE)
        for cx in range(5, 76, 2):
            if not 43 <= cx <= 49:
                svg.rect(cx, 59, 1, 6, fill=PAD)
        icon_memory(svg, 6, 27, 68, 28, chips)
        silk(svg, 40, 22, caption + " SODIMM", 6, bold=True)
    return svg


# ---------------------------------------------------------------------------------------------
# Catalogues, output and checks
# ---------------------------------------------------------------------------------------------

# Pictures that no catalogue row names: the forms' own pictures.
FORM_PICTURES = {
    "CORVANTA_LOGO": draw_corvanta_logo,
    "BRENVALE_ICON": draw_brenvale_icon,
    "VARDON_BITMAP": draw_vardon,
    "VARDON_HSMC_JUMPER": draw_vardon_jumper,
}

# Boards of the catalogue with a drawing of their own; the others get a generated layout.
BOARD_PICTURES = {
    "ORVEL_BITMAP": draw_orvel,
    "KESTRIN_BITMAP": draw_kestrin,
    "TAMSEL_BITMAP": draw_tamsel,
}

def fail(message):
    sys.exit("make_pictures: " + message)


def run_cli(cli, noun):
    """The JSON list that `<cli> <noun> --all --json` prints."""
    try:
        done = subprocess.run([str(cli), noun, "--all", "--json"], capture_output=True,
                              text=True, check=False)
    except OSError as error:
        fail("cannot run %s (%s); build it first or name it with --cli" % (cli, error.strerror))
    if done.returncode != 0:
        fail("%s %s --all --json failed: %s" % (cli, noun, done.stderr.strip()))
    try:
        rows = json.loads(done.stdout)
    except ValueError as error:
        fail("%s %s --all --json printed no JSON: %s" % (cli, noun, error))
    if not isinstance(rows, list) or not rows:
        fail("%s %s --all --json listed nothing" % (cli, noun))
    return rows


def read_board_catalog(cli):
    """(id, display name, picture name) of every main board the command line lists."""
    return [(int(row["id"]), row["name"], row["picture"]) for row in run_cli(cli, "boards")]


def read_card_pictures(cli):
    """The distinct picture names of the daughter-card catalogue, in catalogue order."""
    names = []
    for row in run_cli(cli, "cards"):
        picture = row["picture"]
        if picture and picture not in names:
            names.append(picture)
    return names


def collect_pictures(cli):
    """Every picture: name -> the function that draws it, or None for a board's own picture
    drawn by hand."""
    pictures = dict(FORM_PICTURES)
    for board_id, name, picture in read_board_catalog(cli):
        if not picture:
            continue  # a row the selector shows without a picture
        if picture in FORM_PICTURES or picture in BOARD_PICTURES:
            pictures[picture] = FORM_PICTURES.get(picture) or BOARD_PICTURES[picture]
        elif picture_path(picture).is_file() and picture in BOARD_FOLDERS:
            pictures[picture] = None  # the board's own, drawn by hand
        else:
            pictures[picture] = (lambda i, n: lambda: draw_generic_board(i, n))(board_id, name)
    for picture in BOARD_FOLDERS:
        pictures.setdefault(picture, None)

    cards = {row[0]: row for row in CARD_PICTURES}
    missing = []
    for picture in read_card_pictures(cli):
        if picture in MEMORY_PICTURES:
            caption, chips = MEMORY_PICTURES[picture]
            pictures[picture] = (lambda c, n: lambda: draw_memory_module(c, n))(caption, chips)
        elif picture in cards:
            _, connector, caption, icon, options = cards[picture]
            pictures[picture] = (lambda *a: lambda: draw_card(*a))(connector, caption, icon,
                                                                   options)
        else:
            missing.append(picture)
    if missing:
        fail("no drawing for the card pictures: " + ", ".join(missing))
    return pictures


def write_qrc(names):
    """The resource file of resources/pictures; the build finds the board folders' pictures."""
    names = [n for n in names if n not in BOARD_FOLDERS]
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/pictures">']
    lines += ['    <file alias="%s">pictures/%s.svg</file>' % (n, n) for n in sorted(names)]
    lines += ['  </qresource>', '</RCC>', '']
    QRC_PATH.write_text("\n".join(lines), encoding="utf-8")


def write_overlays(folder, pictures):
    """Copies of the configurable boards with their highlight rectangles, to check by eye."""
    folder.mkdir(parents=True, exist_ok=True)
    for name, (highlights, offset) in FORM_LAYOUTS.items():
        svg = pictures[name]()
        for x, y, w, h in picture_rects(highlights, offset).values():
            svg.rect(x - 1.5, y - 1.5, w + 3, h + 3, stroke="#ffff00", width=3)
        (folder / (name + ".svg")).write_text(svg.render(), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", type=Path, default=DEFAULT_CLI,
                        help="the built command line that lists the catalogues (default %(default)s)")
    parser.add_argument("--overlay", type=Path,
                        help="also write the configurable boards with their highlights here")
    args = parser.parse_args()

    pictures = collect_pictures(args.cli)
    PICTURE_DIR.mkdir(parents=True, exist_ok=True)
    for name, draw in sorted(pictures.items()):
        if draw:
            picture_path(name).write_text(draw().render(), encoding="utf-8")
    for stale in PICTURE_DIR.glob("*.svg"):
        if stale.stem not in pictures or stale.stem in BOARD_FOLDERS:
            stale.unlink()
            print("removed %s" % stale.relative_to(ROOT))
    write_qrc(pictures)

    # Every name that a catalogue or form asks for must now have its file.
    absent = [str(picture_path(n).relative_to(ROOT)) for n in pictures
              if not picture_path(n).is_file()]
    if absent:
        fail("pictures neither drawn nor there: " + ", ".join(absent))
    if args.overlay:
        write_overlays(args.overlay, pictures)
    print("wrote %d pictures and %s" % (len(pictures), QRC_PATH.relative_to(ROOT)))


if __name__ == "__main__":
    main()
