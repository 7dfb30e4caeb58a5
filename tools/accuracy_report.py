#!/usr/bin/env python3
"""Summarise the accuracy tests' per-point errors.

Reads the CSV files that the accuracy tests write when VORN_ACCURACY_CSV
(P and Q), VORN_LOG_ACCURACY_CSV (log P and log Q) and
VORN_DISTRIBUTION_ACCURACY_CSV (the distribution's twenty functions) are
set, one per platform, the first two with the four rounding modes; prints Markdown tables of the
maximum errors, by band of |t| to nearest and by rounding mode; and draws
the maximum error of P and Q against |t| on log scales (the first file, to
nearest) as an SVG picture.

    VORN_ACCURACY_CSV=build/accuracy.csv VORN_LOG_ACCURACY_CSV=build/log.csv build/default/tests/vorn_tests \
        --gtest_filter='*InEveryMode.Within*:*LogTailsInEveryMode.Within*'
    python3 tools/accuracy_report.py docs/accuracy.svg build/accuracy.csv [more.csv ...] [--log build/log.csv ...] \
        [--distribution build/distribution.csv ...]

Only the Python standard library is used.
"""

import csv
import math
import sys

TINY = 2.0 ** -1022  # least normal binary64 number
MODES = ["nearest", "upward", "downward", "toward-zero"]

# Bands of |t| = b / x^a: (label, low, high), low inclusive.
BANDS = [
    ("0 (t = −0)", 0.0, 5e-324),
    ("(0, 2.2e-308): subnormal t", 5e-324, TINY),
    ("[2.2e-308, 1e-200)", TINY, 1e-200),
    ("[1e-200, 1e-100)", 1e-200, 1e-100),
    ("[1e-100, 1e-20)", 1e-100, 1e-20),
    ("[1e-20, 1e-10)", 1e-20, 1e-10),
    ("[1e-10, 1e-5)", 1e-10, 1e-5),
    ("[1e-5, 0.01)", 1e-5, 1e-2),
    ("[0.01, 1)", 1e-2, 1.0),
    ("[1, 10)", 1.0, 10.0),
    ("[10, 100)", 10.0, 100.0),
    ("[100, 708.4)", 100.0, 708.3964185322641),
    ("[708.4, 745.1): P subnormal", 708.3964185322641, 745.1332191019412),
    ("≥ 745.1: P rounds to 0", 745.1332191019412, math.inf),
]


# Bands of |t| for the log tails, to where log P overflows.
LOG_BANDS = [
    ("0 (t = −0)", 0.0, 5e-324),
    ("(0, 2.2e-308): Q subnormal", 5e-324, TINY),
    ("[2.2e-308, 1.5e-8)", TINY, 2.0 ** -26),
    ("[1.5e-8, ln 2)", 2.0 ** -26, math.log(2.0)),
    ("[ln 2, 37.5)", math.log(2.0), 37.5),
    ("[37.5, 745.25)", 37.5, 745.25),
    ("[745.25, 1.8e308): P zero", 745.25, math.inf),
    ("∞: log P overflows", math.inf, math.nan),
]


def load(path):
    rows = []
    with open(path, newline="") as f:
        for r in csv.DictReader(f):
            rows.append({k: (v if k in ("platform", "mode", "group", "function") else float(v)) for k, v in r.items()})
    return rows


def fmt(v):
    if v == 0:
        return "0"
    if v < 1000:
        return f"{v:.3g}"
    return f"{v:.2e}".replace("e+", "e")


def row(label, band, keys=("err_p", "bound_p", "err_q", "bound_q", "err_naive_q")):
    """One table line: the number of points and maxima over them."""
    cells = [label, str(len(band))]
    for key in keys:
        cells.append(fmt(max(r[key] for r in band)))
    return "| " + " | ".join(cells) + " |"


def bands_table(rows):
    rows = [r for r in rows if r["mode"] == "nearest"]
    normal = [r for r in rows if abs(r["u"]) >= TINY]
    lines = [
        "| \\|t\\| | points | P: max error | P: largest bound | Q: max error | Q: largest bound "
        "| 1 − exp(t): max error |",
        "|---|---:|---:|---:|---:|---:|---:|",
    ]
    for label, lo, hi in BANDS:
        band = [r for r in normal if lo <= abs(r["t"]) < hi]
        if band:
            lines.append(row(label, band))
    subnormal = [r for r in rows if abs(r["u"]) < TINY]
    if subnormal:
        lines.append(row("x^a subnormal (any t)", subnormal))
    return "\n".join(lines)


def modes_table(rows):
    """A line per rounding mode, over the points with normal x^a and t."""
    lines = [
        "| mode | points | P, \\|t\\| < 1 | P, any t | P: largest bound | Q | Q: largest bound |",
        "|---|---:|---:|---:|---:|---:|---:|",
    ]
    for mode in MODES:
        normal = [r for r in rows if r["mode"] == mode and abs(r["u"]) >= TINY and abs(r["t"]) >= TINY]
        if not normal:
            continue
        small = [r for r in normal if abs(r["t"]) < 1.0]
        cells = [mode, str(len(normal)), fmt(max(r["err_p"] for r in small))]
        cells += [fmt(max(r[k] for r in normal)) for k in ("err_p", "bound_p", "err_q", "bound_q")]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def log_bands_table(rows):
    """log P and log Q to nearest: by band of |t| where x^a is normal, then
    where it is out of range and rescaled."""
    rows = [r for r in rows if r["mode"] == "nearest"]
    keys = ("err_lp", "bound_lp", "err_lq", "bound_lq")
    normal = [r for r in rows if TINY <= abs(r["u"]) < math.inf]
    lines = [
        "| \\|t\\| | points | log P: max error | log P: largest bound | log Q: max error | log Q: largest bound |",
        "|---|---:|---:|---:|---:|---:|",
    ]
    for label, lo, hi in LOG_BANDS:
        band = [r for r in normal if lo <= abs(r["t"]) < hi or (math.isinf(lo) and math.isinf(r["t"]))]
        if band:
            lines.append(row(label, band, keys))
    out = [r for r in rows if not TINY <= abs(r["u"]) < math.inf]
    for label, pick in (("x^a out of range, \\|a\\| ≤ 2000", lambda r: abs(r["a"]) <= 2000),
                        ("x^a out of range, \\|a\\| > 2000", lambda r: abs(r["a"]) > 2000)):
        band = [r for r in out if pick(r)]
        if band:
            lines.append(row(label, band, keys))
    return "\n".join(lines)


def log_modes_table(rows):
    """A line per rounding mode, over all points."""
    lines = [
        "| mode | points | log P | log P: largest bound | log Q | log Q: largest bound |",
        "|---|---:|---:|---:|---:|---:|",
    ]
    for mode in MODES:
        band = [r for r in rows if r["mode"] == mode]
        if band:
            lines.append(row(mode, band, ("err_lp", "bound_lp", "err_lq", "bound_lq")))
    return "\n".join(lines)


def svg(rows, path):
    """Maximum error in bins of log10|t|, three series, log-log axes.

    Two panels: the whole range of |t|, and the last twenty decades, where P
    and Q change most."""
    normal = [r for r in rows if r["mode"] == "nearest" and abs(r["u"]) >= TINY and abs(r["t"]) >= TINY]
    series = [
        ("err_naive_q", "Q as 1 − exp(t)", "#c0392b", "5 3"),
        ("err_p", "P = exp(t)", "#2c3e50", ""),
        ("err_q", "Q = −expm1(t)", "#27ae60", ""),
    ]
    lo_y, hi_y = -1.0, 17.0  # log10 of ulps; errors of 0 sit on the floor
    width, height = 1000, 470
    top, bottom = 50, 50
    ph = height - top - bottom
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        f'<text x="{width / 2}" y="18" text-anchor="middle" font-size="14">'
        "Maximum error against |t| = b / x^a (binary64, round to nearest, vs. MPFR)</text>",
    ]

    def py(ly):
        return top + (hi_y - ly) / (hi_y - lo_y) * ph

    def panel(left, pw, lo_x, hi_x, bin_width, tick_step, title):
        def px(lx):
            return left + (lx - lo_x) / (hi_x - lo_x) * pw

        bins = {}
        for r in normal:
            lt = math.log10(abs(r["t"]))
            if not lo_x <= lt <= hi_x:
                continue
            key = math.floor(lt / bin_width) * bin_width + bin_width / 2
            b = bins.setdefault(key, {k: 0.0 for k, _, _, _ in series})
            for k in b:
                b[k] = max(b[k], r[k])
        out.append(f'<text x="{left + pw / 2}" y="{top - 8}" text-anchor="middle">{title}</text>')
        for ly in [-1] + list(range(0, 17, 2)):
            y = py(ly)
            out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + pw}" y2="{y:.1f}" stroke="#ddd"/>')
            label = {-1: "0", 0: "1", 2: "100"}.get(ly, f"1e{ly}")
            out.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end">{label}</text>')
        lx = math.ceil(lo_x / tick_step) * tick_step
        while lx <= hi_x:
            x = px(lx)
            out.append(f'<line x1="{x:.1f}" y1="{top}" x2="{x:.1f}" y2="{top + ph}" stroke="#ddd"/>')
            out.append(f'<text x="{x:.1f}" y="{top + ph + 16}" text-anchor="middle">1e{lx:g}</text>')
            lx += tick_step
        out.append(f'<rect x="{left}" y="{top}" width="{pw}" height="{ph}" fill="none" stroke="#333"/>')
        out.append(f'<text x="{left + pw / 2}" y="{height - 10}" text-anchor="middle">|t|</text>')
        for key, _, colour, dash in series:
            pts = []
            for bx in sorted(bins):
                e = bins[bx][key]
                ly = math.log10(e) if e > 0.1 else lo_y
                pts.append(f"{px(bx):.1f},{py(min(ly, hi_y)):.1f}")
            dash_attr = f' stroke-dasharray="{dash}"' if dash else ""
            out.append(
                f'<polyline points="{" ".join(pts)}" fill="none" stroke="{colour}" stroke-width="2"{dash_attr}/>'
            )

    panel(70, 430, -310.0, 3.0, 5.0, 50.0, "whole range (bins of 5 decades)")
    panel(560, 420, -20.0, 3.0, 0.5, 5.0, "|t| from 1e-20 (bins of half a decade)")
    out.append(
        f'<text transform="translate(16 {top + ph / 2}) rotate(-90)" text-anchor="middle">'
        "max error in ulps (0 at the bottom)</text>"
    )
    for i, (_, name, colour, dash) in enumerate(series):
        y = top + 120 + 18 * i
        dash_attr = f' stroke-dasharray="{dash}"' if dash else ""
        out.append(
            f'<line x1="{84}" y1="{y}" x2="{114}" y2="{y}" stroke="{colour}" stroke-width="2"{dash_attr}/>'
        )
        out.append(f'<text x="{120}" y="{y + 4}">{name}</text>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def distribution_table(rows):
    """The distribution's functions: points, how many are the correctly
    rounded value, and the largest distance from it, in ulps."""
    worst = {}
    for r in rows:
        err = float(r["err"])
        e, n, rounded = worst.get(r["function"], (0.0, 0, 0))
        worst[r["function"]] = (max(e, err), n + 1, rounded + (err == 0.0))
    lines = ["| function | points | correctly rounded | largest distance from it |", "|---|---:|---:|---:|"]
    for f, (e, n, rounded) in worst.items():
        lines.append(f"| {f} | {n} | {rounded} | {fmt(e)} |")
    return "\n".join(lines)


def split_args(args):
    """The tails' files, then those after --log and after --distribution."""
    groups = {"": [], "--log": [], "--distribution": []}
    current = ""
    for a in args:
        if a in groups:
            current = a
        else:
            groups[current].append(a)
    return groups[""], groups["--log"], groups["--distribution"]


def main(argv):
    tails, logs, distributions = split_args(argv[2:])
    if len(argv) < 3 or not tails:
        print(__doc__, file=sys.stderr)
        return 2
    first = None
    for path in tails:
        rows = load(path)
        first = first or rows
        platform = rows[0]["platform"] if rows else path
        print(f"### {platform}\n")
        print(bands_table(rows))
        print()
        print(modes_table(rows))
        print()
    for path in logs:
        rows = load(path)
        platform = rows[0]["platform"] if rows else path
        print(f"### log P and log Q, {platform}\n")
        print(log_bands_table(rows))
        print()
        print(log_modes_table(rows))
        print()
    for path in distributions:
        rows = load(path)
        platform = rows[0]["platform"] if rows else path
        print(f"### The distribution's functions, {platform}\n")
        print(distribution_table(rows))
        print()
    svg(first, argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
