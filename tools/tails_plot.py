#!/usr/bin/env python3
"""Draw P, Q and 1 - P against x, on log scales, from the library's values.

Runs the example program (examples/gumbel2_table) for a few shapes a and
factors b, reads its table of x, P(x), Q(x) and 1 - P(x), and draws one
panel per (a, b) as an SVG picture: Q, computed with expm1, goes on down to
1e-22, while 1 - P loses its digits and then drops to zero (drawn at the
bottom edge, where the log scale has no room for it).

    python3 tools/tails_plot.py EXAMPLE_PROGRAM OUTPUT.svg

Only the Python standard library is used; the picture depends on nothing
but the program's output.
"""

import math
import subprocess
import sys

PANELS = [(1.0, 1.0), (2.5, 0.5)]
LO_Y, HI_Y = -27.5, 1.0  # log10 of the probabilities; smaller ones and zero sit at the bottom


def table(program, a, b):
    out = subprocess.run([program, "-a", repr(a), "-b", repr(b)], check=True, capture_output=True, text=True).stdout
    rows = []
    seen_header = False
    for line in out.splitlines():
        if line.startswith("x "):
            seen_header = True
            continue
        if seen_header and line.strip():
            rows.append([float(v) for v in line.split()])
    if not rows:
        raise SystemExit(f"{program} printed no table for a = {a}, b = {b}")
    return rows


def svg(panels, path):
    width, height = 1000, 460
    top, bottom, gap = 56, 56, 70
    left0 = 70
    pw = (width - left0 - 30 - gap * (len(panels) - 1)) / len(panels)
    ph = height - top - bottom
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        f'<text x="{width / 2}" y="20" text-anchor="middle" font-size="14">'
        "The type-2 Gumbel tails in binary64: Q = −expm1(t) keeps its digits, 1 − P runs out of them</text>",
    ]
    series = [
        (1, "P(x) = exp(−b x^−a)", "#2c3e50", ""),
        (2, "Q(x) = −expm1(−b x^−a)", "#27ae60", ""),
        (3, "1 − P(x)", "#c0392b", "6 4"),
    ]

    def py(ly):
        return top + (HI_Y - ly) / (HI_Y - LO_Y) * ph

    for n, ((a, b), rows) in enumerate(panels):
        left = left0 + n * (pw + gap)
        lx = [math.log10(r[0]) for r in rows]
        lo_x, hi_x = math.floor(min(lx)), math.ceil(max(lx))

        def px(v):
            return left + (v - lo_x) / (hi_x - lo_x) * pw

        out.append(f'<text x="{left + pw / 2:.1f}" y="{top - 10}" text-anchor="middle">a = {a:g}, b = {b:g}</text>')
        for ly in range(-25, 1, 5):
            y = py(ly)
            out.append(f'<line x1="{left:.1f}" y1="{y:.1f}" x2="{left + pw:.1f}" y2="{y:.1f}" stroke="#ddd"/>')
            label = "1" if ly == 0 else f"1e{ly}"
            out.append(f'<text x="{left - 6:.1f}" y="{y + 4:.1f}" text-anchor="end">{label}</text>')
        out.append(f'<text x="{left - 6:.1f}" y="{py(LO_Y) + 4:.1f}" text-anchor="end">0</text>')
        step = 2 if hi_x - lo_x <= 14 else 5
        tick = math.ceil(lo_x / step) * step
        while tick <= hi_x:
            x = px(tick)
            out.append(f'<line x1="{x:.1f}" y1="{top}" x2="{x:.1f}" y2="{top + ph}" stroke="#ddd"/>')
            out.append(f'<text x="{x:.1f}" y="{top + ph + 16}" text-anchor="middle">1e{tick}</text>')
            tick += step
        out.append(f'<rect x="{left:.1f}" y="{top}" width="{pw:.1f}" height="{ph}" fill="none" stroke="#333"/>')
        out.append(f'<text x="{left + pw / 2:.1f}" y="{top + ph + 36}" text-anchor="middle">x</text>')
        for column, _, colour, dash in series:
            points = []
            for r in rows:
                v = r[column]
                ly = math.log10(v) if v > 0 else LO_Y
                points.append(f"{px(math.log10(r[0])):.1f},{py(max(LO_Y, min(ly, HI_Y))):.1f}")
            dash_attr = f' stroke-dasharray="{dash}"' if dash else ""
            out.append(
                f'<polyline points="{" ".join(points)}" fill="none" stroke="{colour}" stroke-width="2"{dash_attr}/>'
            )
    for i, (_, name, colour, dash) in enumerate(series):
        x = left0 + 12 + 230 * i
        y = height - 12
        dash_attr = f' stroke-dasharray="{dash}"' if dash else ""
        out.append(f'<line x1="{x}" y1="{y - 4}" x2="{x + 30}" y2="{y - 4}" stroke="{colour}" '
                   f'stroke-width="2"{dash_attr}/>')
        out.append(f'<text x="{x + 36}" y="{y}">{name}</text>')
    out.append(
        f'<text transform="translate(16 {top + ph / 2}) rotate(-90)" text-anchor="middle">'
        "probability (below 1e-27, and 0, at the bottom)</text>"
    )
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    svg([((a, b), table(argv[1], a, b)) for a, b in PANELS], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
