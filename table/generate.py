#!/usr/bin/env python3
"""Writes, from table/functions.toml, every file that lists the
distributions' functions or families: the kernels' table and the C++ API's
wrappers, the Python package's ufunc and capsule rows and its type stubs,
the R package's wrappers, registrations and NAMESPACE, and the tests'
table.

    generate.py           writes the files
    generate.py --check   writes nothing; exits 1, naming them, if any differs

The files are committed, so that neither a build nor a package needs Python;
the test table.up_to_date runs --check.  The C and C++ files are written as
clang-format (the project's, .clang-format) lays them out, which this needs.
"""
import pathlib
import shutil
import subprocess
import sys
import tomllib

ROOT = pathlib.Path(__file__).resolve().parents[1]
TABLE = ROOT / "table" / "functions.toml"
STAMP = "Written by table/generate.py from table/functions.toml: do not edit."

# The quantiles' first argument, by its kind: the C++ and Python name, and
# what it is.
FIRST = {
    "x": ("x", "the points"),
    "p": ("p", "probabilities"),
    "q": ("q", "probabilities of the upper tail"),
    "log_p": ("log_p", "logarithms of probabilities"),
    "log_q": ("log_q", "logarithms of probabilities of the upper tail"),
}

# The formula's functions of a family with `formula`: name, the tail's type
# in gumbel2.hpp, and the Python name in vorn.cdf.
FORMULA = [("P", "Lower", "gumbel2_P"), ("Q", "Upper", "gumbel2_Q"), ("log_P", "LogLower", "gumbel2_logP"),
           ("log_Q", "LogUpper", "gumbel2_logQ")]


def camel(name):
    return "".join(part.capitalize() for part in name.split("_"))


def kind_name(function):
    return "k" + camel(function["name"])


def family_enum(family):
    return "k" + camel(family["name"])


def cpp_limit(text):
    return {"0": "0.0", "1": "1.0", "-inf": "-kInf", "inf": "kInf"}[text]


def c_string(text):
    """A C string literal of text, split at its newlines."""
    lines = text.split("\n")
    parts = []
    for i, line in enumerate(lines):
        piece = line.replace("\\", "\\\\").replace('"', '\\"') + ("\\n" if i + 1 < len(lines) else "")
        if piece:
            parts.append(f'"{piece}"')
    return "\n    ".join(parts) if parts else '""'


def load():
    table = tomllib.loads(TABLE.read_text(encoding="utf-8"))
    functions, families = table["function"], table["family"]
    names = [f["name"] for f in functions]
    assert len(set(names)) == len(names), "a function is listed twice"
    for f in functions:
        assert f["first"] in FIRST, f
        assert f["result"] in ("density", "probability", "quantile", "hazard"), f
        quantile = f["result"] == "quantile"
        assert quantile == (f["first"] != "x"), f
        if not quantile:
            assert "below" in f and "at_infinity" in f, f
    for fam in families:
        assert all(p["role"] in ("shape", "signed_shape", "location", "scale") for p in fam["parameters"]), fam
        assert len(fam["r_order"]) == len(fam["parameters"]), fam
        assert sorted(fam["r_order"]) == sorted(p["r"] for p in fam["parameters"]), fam
    return functions, families


# --- C++: the kernels' table ---

def kernel_table(functions, families):
    kinds = ", ".join(kind_name(f) for f in functions)
    fams = ", ".join(family_enum(f) for f in families)
    arity = ", ".join(str(1 + len(f["parameters"])) for f in families)
    rows = []
    for f in functions:
        quantile = f["result"] == "quantile"
        tail = {"lower": "Tail::lower", "upper": "Tail::upper"}.get(f.get("tail", ""), "Tail::none")
        result = "Result::" + f["result"]
        below = cpp_limit(f["below"]) if not quantile else "kNaN"
        at_inf = cpp_limit(f["at_infinity"]) if not quantile else "kNaN"
        log = "true" if f["log"] else "false"
        rows.append(f'    {{"{f["name"]}", "{f["python"]}", {result}, {tail}, {log}, {below}, {at_inf}}},')
    xmacro = " \\\n".join(f"  X({f['name']}, {kind_name(f)})" for f in functions)
    xfam = " \\\n".join(f"  X({f['name']}, {family_enum(f)})" for f in families)
    return f"""// The families of distributions and their functions, as the kernels see
// them: a family and a function each by a number, and the properties of a
// function that the code branches on.  {STAMP}
#ifndef VORN_DETAIL_DIST_TABLE_H
#define VORN_DETAIL_DIST_TABLE_H

#include <cstddef>

#include "../abi.h"

VORN_HEADER_PUSH
namespace vorn {{
inline namespace VORN_ABI {{
namespace dist {{

enum Family : int {{ {fams} }};
inline constexpr int kFamilies = {len(families)};
// The inputs of a family's functions: the point and the parameters.
inline constexpr std::size_t kArity[kFamilies] = {{{arity}}};

enum Kind : int {{ {kinds} }};
inline constexpr int kKinds = {len(functions)};

enum class Result : int {{ density, probability, quantile, hazard }};
enum class Tail : int {{ none, lower, upper }};

inline constexpr double kInf = __builtin_inf();
inline constexpr double kNaN = __builtin_nan("");

struct KindInfo {{
    const char* name;    // in C++
    const char* python;  // in Python (and in the MPFR references)
    Result result;
    Tail tail;
    bool log;  // the result on the log scale; of a quantile, its first argument
    // The value below the support and at x = +inf, for a function of a point
    // whose limits are the same in every family.
    double below, at_infinity;
}};

inline constexpr KindInfo kKindInfo[kKinds] = {{
{chr(10).join(rows)}
}};

constexpr bool is_quantile(int kind) noexcept {{
    return kKindInfo[kind].result == Result::quantile;
}}
constexpr bool is_density(int kind) noexcept {{
    return kKindInfo[kind].result == Result::density;
}}
constexpr bool is_hazard(int kind) noexcept {{
    return kKindInfo[kind].result == Result::hazard;
}}
// A quantile of log p or log q.
constexpr bool from_log(int kind) noexcept {{
    return is_quantile(kind) && kKindInfo[kind].log;
}}
constexpr bool is_lower(int kind) noexcept {{
    return kKindInfo[kind].tail == Tail::lower;
}}
// The function like kind of the other tail (a quantile of p for one of q).
constexpr int other_tail(int kind) noexcept {{
    for (int k = 0; k < kKinds; ++k) {{
        if (kKindInfo[k].result == kKindInfo[kind].result && kKindInfo[k].log == kKindInfo[kind].log &&
            kKindInfo[k].tail != Tail::none && kKindInfo[k].tail != kKindInfo[kind].tail) {{
            return k;
        }}
    }}
    return kind;
}}

// X(name, kind) for each function, and X(name, family) for each family.
#define VORN_DIST_FUNCTIONS(X) \\
{xmacro}
#define VORN_DIST_FAMILIES(X) \\
{xfam}

}}  // namespace dist
}}  // namespace VORN_ABI
}}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_TABLE_H
"""


# --- C++: the API's wrappers ---

def cpp_api(fam, functions):
    name = fam["name"]
    params = [p["cpp"] for p in fam["parameters"]]
    args = ", ".join(f"double {p}" for p in params)
    fam_k = family_enum(fam)
    guard = f"VORN_DETAIL_API_{name.upper()}_H"
    out = []
    out.append(f"""// The {fam['title']}'s functions, {fam['cdf']}:
// one point, and n points of strided arrays.  {STAMP}
#ifndef {guard}
#define {guard}

#include <cstddef>

#include "../dist/dispatch.h"

VORN_HEADER_PUSH
namespace vorn {{
inline namespace VORN_ABI {{
namespace {name} {{
""")
    for f in functions:
        first = FIRST[f["first"]][0]
        out.append(f"""// {f['doc']}.
inline double {f['name']}(double {first}, {args}) noexcept {{
    const double v[] = {{{first}, {', '.join(params)}}};
    return dist::point<dist::{fam_k}>(dist::{kind_name(f)}, v);
}}
""")
    pv = ", ".join(params)
    strided_params = ", ".join(f"const void* {p}, std::ptrdiff_t {p}_step" for p in params)
    steps = ", ".join(f"{p}_step" for p in params)
    contiguous_params = ", ".join(f"const double* {p}" for p in params)
    casts = ", ".join(f"static_cast<const void*>({p}), kStep" for p in params)
    interval_forms = (
        ("log_interval", "false",
         "log(F(hi) - F(lo)), the log of the probability of (lo, hi]: accurate\n"
         "// where both ends lie far in one tail."),
        ("interval", "true",
         "F(hi) - F(lo), the probability of (lo, hi]: e to the power of the\n"
         "// unrounded log_interval, so as accurate where both ends lie far in\n"
         "// one tail."))
    for name, prob, doc in interval_forms:
        pad = " " * (len(name) + 13)
        out.append(f"""// {doc}
inline double {name}(double lo, double hi, {args}) noexcept {{
    const double v[] = {{lo, hi, {pv}}};
    return dist::interval_point<dist::{fam_k}, {prob}>(v);
}}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void {name}(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
{pad}std::ptrdiff_t hi_step, {strided_params}, void* out,
{pad}std::ptrdiff_t out_step) noexcept {{
    const void* const in[] = {{lo, hi, {pv}}};
    const std::ptrdiff_t step[] = {{lo_step, hi_step, {steps}}};
    dist::interval_apply<dist::{fam_k}, {prob}>(n, in, step, out, out_step);
}}

inline void {name}(std::ptrdiff_t n, const double* lo, const double* hi, {contiguous_params},
{pad}double* out) noexcept {{
    constexpr std::ptrdiff_t kStep = sizeof(double);
    {name}(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep, {casts},
{pad[:-4]}static_cast<void*>(out), kStep);
}}
""")
    members = ([p for p, _, _ in FORMULA] if fam.get("formula") else []) + [f["name"] for f in functions]
    out.append(f"""// The functions of the array forms.
enum class Function {{ {', '.join(members)} }};
""")
    # kind_of
    cases = "\n".join(f"        case Function::{f['name']}: return dist::{kind_name(f)};" for f in functions)
    formula_cases = ""
    if fam.get("formula"):
        formula_cases = "\n".join(f"        case Function::{p}:" for p, _, _ in FORMULA) + "\n            break;\n"
    out.append(f"""namespace detail {{
// The kernels' function of an array form (-1: one of the formula's).
constexpr int kind_of(Function f) noexcept {{
    switch (f) {{
{formula_cases}{cases}
    }}
    return -1;
}}
}}  // namespace detail
""")
    ns_open, ns_close = "", ""
    if fam.get("formula"):
        ns_open = ("// The array forms compute the formula's functions on the floating-point\n"
                   "// unit, so they live beside them.\ninline namespace VORN_FP_UNIT {\n\n")
        ns_close = "}  // namespace VORN_FP_UNIT\n"
    body = f"""    const void* const in[] = {{x, {pv}}};
    const std::ptrdiff_t step[] = {{x_step, {steps}}};
    dist::apply<dist::{fam_k}, detail::kind_of(F)>(n, in, step, out, out_step);"""
    if fam.get("formula"):
        branches = []
        for i, (p, tail, _) in enumerate(FORMULA):
            branches.append(f"""{'    if' if i == 0 else ' else if'} constexpr (F == Function::{p}) {{
        formula_apply<{tail}>(n, x, x_step, {', '.join(f'{q}, {q}_step' for q in params)}, out, out_step);
    }}""")
        body = "".join(branches) + " else {\n" + "\n".join("    " + line for line in body.split("\n")) + "\n    }"
    at_i = ", ".join(f"{p}[i]" for p in params)
    out.append(f"""{ns_open}// n points: out[i] = F(x[i], {at_i}), with x[i] at x + i * x_step
// bytes, and so on (any alignment; a stride of 0 repeats one value); each
// result bit for bit F's scalar function of its point.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, {strided_params}, void* out,
                  std::ptrdiff_t out_step) noexcept {{
{body}
}}

// Contiguous arrays of n points.
template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, {contiguous_params}, double* out) noexcept {{
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, {casts}, static_cast<void*>(out), kStep);
}}

{ns_close}}}  // namespace {name}
}}  // namespace VORN_ABI
}}  // namespace vorn
VORN_HEADER_POP

#endif  // {guard}
""")
    return "\n".join(out)


# --- Python ---

def python_doc(fam, f):
    """The ufunc's docstring."""
    first, what = FIRST[f["first"]]
    n = 1 + len(fam["parameters"])
    names = [p["python"] for p in fam["parameters"]]
    if len(names) == 1:
        plist = names[0]
    else:
        plist = ", ".join(names[:-1]) + " and " + names[-1]
    xs = ", ".join(f"x{i}" for i in range(2, n + 1))
    text = (f"{f['doc']} of the {fam['title']},\n{fam['cdf']}.\n\n"
            f"Parameters\n----------\nx1 : array_like\n    {first.replace('_', ' ')}, {what}.\n"
            f"{xs} : array_like\n    {plist}: {'; '.join(p['doc'] for p in fam['parameters'])}.\n\n"
            f"{fam['python_semantics']}")
    note = fam.get("notes", {}).get(f["name"])
    if note:
        text += "\n" + note
    return text


def python_interval_doc(fam, probability=False):
    n = 2 + len(fam["parameters"])
    names = [p["python"] for p in fam["parameters"]]
    plist = ", ".join(names[:-1]) + " and " + names[-1] if len(names) > 1 else names[0]
    xs = ", ".join(f"x{i}" for i in range(3, n + 1))
    if probability:
        what = "The probability of an interval, F(hi) - F(lo), of the"
        note = (f"The exponential of {fam['name']}_loginterval's unrounded value, rounded\n"
                f"once: as accurate far in a tail, where F(hi) - F(lo) by subtraction\n"
                f"cancels and exp(loginterval) loses about |log P| / 2 ulp to the log's\n"
                f"rounding.")
    else:
        what = "Log of the probability of an interval, log(F(hi) - F(lo)), of the"
        note = fam["interval_note"]
    return (f"{what}\n{fam['title']}, {fam['cdf']}.\n\n"
            f"Parameters\n----------\nx1, x2 : array_like\n    lo and hi, the ends of the interval (lo, hi].\n"
            f"{xs} : array_like\n    {plist}, as for {fam['name']}_cdf.\n\n{note}\n\n"
            f"{fam['python_semantics']}")


def python_rows(functions, families):
    out = [f"""// The ufuncs of vorn.dist and the C functions of vorn.capi, by family and
// function.  {STAMP}
//
// Each part is for the file that asks for it by its macro, once: numpy's
// loops (VORN_PYTHON_LOOPS), vorn.dist's ufuncs (VORN_PYTHON_DIST_UFUNCS),
// the C functions of vorn.cdf (VORN_PYTHON_CDF_SCALARS) or of both modules
// (VORN_PYTHON_SCALARS).
#include <cstddef>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "scalar.h"
"""]
    loops = []
    for fam in families:
        name = fam["name"]
        n = 1 + len(fam["parameters"])
        args = ", ".join(f"args[{k}], steps[{k}]" for k in range(n + 1))
        iargs = ", ".join(f"args[{k}], steps[{k}]" for k in range(n + 2))
        loops.append(f"""// numpy's loops of the {fam['title']}: the array forms on its strided arrays.
template <vorn::{name}::Function F>
void {name}_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {{
    vorn::{name}::apply<F>(dimensions[0], {args});
}}

inline void {name}_loginterval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {{
    vorn::{name}::log_interval(dimensions[0], {iargs});
}}

inline void {name}_interval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {{
    vorn::{name}::interval(dimensions[0], {iargs});
}}
""")
    out.append("#if defined(VORN_PYTHON_LOOPS) && !defined(VORN_PYTHON_LOOPS_DONE)\n#define VORN_PYTHON_LOOPS_DONE 1\n"
               "namespace vorn_python {\n\n" + "\n".join(loops) + "\n}  // namespace vorn_python\n#endif\n")
    rows = []
    docs = []
    for fam in families:
        name = fam["name"]
        n = 1 + len(fam["parameters"])
        for f in functions:
            doc_id = f"{name}_{f['name']}_doc"
            docs.append(f"const char {doc_id}[] =\n    {c_string(python_doc(fam, f))};\n")
            loop = f"vorn_python::{name}_loop<vorn::{name}::Function::{f['name']}>"
            rows.append(f'    VORN_UFUNC("{name}_{f["python"]}", {loop}, '
                        f'{n}, {doc_id}),')
        for ufunc, probability in (("loginterval", False), ("interval", True)):
            doc_id = f"{name}_{ufunc}_doc"
            docs.append(f"const char {doc_id}[] =\n    {c_string(python_interval_doc(fam, probability))};\n")
            rows.append(f'    VORN_UFUNC("{name}_{ufunc}", vorn_python::{name}_{ufunc}_loop, {n + 1}, {doc_id}),')
    out.append("#if defined(VORN_PYTHON_DIST_UFUNCS) && !defined(VORN_PYTHON_DIST_UFUNCS_DONE)\n"
               "#define VORN_PYTHON_DIST_UFUNCS_DONE 1\nnamespace {\n\n" + "\n".join(docs))
    out.append("vorn_python::Ufunc dist_ufuncs[] = {\n" + "\n".join(rows) + "\n};\n")
    out.append("}  // namespace\n#endif  // VORN_PYTHON_DIST_UFUNCS\n")
    caps, cdf_caps = [], []
    for fam in families:
        name = fam["name"]
        n = 1 + len(fam["parameters"])
        if fam.get("formula"):
            for p, _, pyname in FORMULA:
                cdf_caps.append(f'    {{"cdf", "{pyname}", {n}, erased<Arity{n}>(vorn::{name}::{p})}},')
        for f in functions:
            caps.append(f'    {{"dist", "{name}_{f["python"]}", {n}, erased<Arity{n}>(vorn::{name}::{f["name"]})}},')
        caps.append(f'    {{"dist", "{name}_loginterval", {n + 1}, erased<Arity{n + 1}>(vorn::{name}::log_interval)}},')
        caps.append(f'    {{"dist", "{name}_interval", {n + 1}, erased<Arity{n + 1}>(vorn::{name}::interval)}},')
    out.append("""// The C functions of vorn.capi: module, name, arity, function.
#if (defined(VORN_PYTHON_SCALARS) || defined(VORN_PYTHON_CDF_SCALARS)) && !defined(VORN_PYTHON_SCALARS_DONE)
#define VORN_PYTHON_SCALARS_DONE 1
namespace {

using Arity3 = double (*)(double, double, double) noexcept;
using Arity4 = double (*)(double, double, double, double) noexcept;
using Arity5 = double (*)(double, double, double, double, double) noexcept;

template <class F>
void (*erased(F fn))() {
    return reinterpret_cast<void (*)()>(fn);
}

const vorn_py_scalar kCdfScalars[] = {
""" + "\n".join(cdf_caps) + """
};

#if defined(VORN_PYTHON_SCALARS)
const vorn_py_scalar kScalars[] = {
""" + "\n".join(cdf_caps + caps) + "\n};\n#endif\n\n}  // namespace\n#endif\n")
    return "\n".join(out)


def python_stub(functions, families):
    protocols = []
    lines = []
    for fam in families:
        name = fam["name"]
        cls = f"_{camel(name)}Ufunc"
        names = [p["python"] for p in fam["parameters"]]
        n = 1 + len(names)

        def call(first_type, param_type, out_type, result, comment=""):
            params = "".join(f"        {p}: {param_type},\n" for p in names)
            return f"""    @overload
    def __call__(
        self,
        x: {first_type},
{params}        /,
        out: {out_type} = ...,
        *,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> {result}: ...{comment}
"""
        overloads = (call("float", "float", "None", "np.float64")
                     + call("NDArray[np.float32]", "Union[float, NDArray[np.float32]]",
                            "Optional[Union[NDArray[np.float32], Tuple[NDArray[np.float32]]]]", "NDArray[np.float32]",
                            "  # computed in float64, rounded once")
                     + call("NDArray[Any]", "ArrayLike", "Optional[_Out]", "NDArray[np.float64]")
                     + call("ArrayLike", "ArrayLike", "Optional[_Out]", "Any",
                            "  # an ndarray, or what the inputs' __array_ufunc__ makes (dask, xarray)"))
        protocols.append(f'''class {cls}(Protocol):
    """A numpy ufunc f(x, {', '.join(names)}) of the {fam['title']}, of float64 (and of
    float32, computed in float64), broadcasting its {n} inputs.

    The inputs are positional only."""

    @property
    def __name__(self) -> str: ...
    @property
    def nin(self) -> Literal[{n}]: ...
    @property
    def nout(self) -> Literal[1]: ...
    @property
    def nargs(self) -> Literal[{n + 1}]: ...
    @property
    def ntypes(self) -> int: ...
    @property
    def types(self) -> list[str]: ...
{overloads}''')
        for f in functions:
            lines.append(f"{name}_{f['python']}: {cls}")
        lines.append(f"{name}_loginterval: _IntervalUfunc  # f(lo, hi, {', '.join(names)})")
        lines.append(f"{name}_interval: _IntervalUfunc  # f(lo, hi, {', '.join(names)})")
    return f'''# Types of vorn.dist, the extension module: the distributions' ufuncs, the
# probabilities of intervals and their logs, and the C functions' capsules.
# {STAMP}
from typing import Any, Literal, Optional, Protocol, Tuple, Union, overload

import numpy as np
from numpy.typing import ArrayLike, DTypeLike, NDArray

from .cdf import _Casting, _Order, _Out

{chr(10).join(protocols)}
class _IntervalUfunc(Protocol):
    """A numpy ufunc of the log probability of (lo, hi]: f(lo, hi, *params),
    the parameters as for the family's other ufuncs.  The inputs are
    positional only."""

    @property
    def __name__(self) -> str: ...
    @property
    def nin(self) -> int: ...
    @property
    def nout(self) -> Literal[1]: ...
    @overload
    def __call__(self, lo: float, hi: float, /, *params: float, out: None = ...) -> np.float64: ...
    @overload
    def __call__(
        self,
        lo: ArrayLike,
        hi: ArrayLike,
        /,
        *params: ArrayLike,
        out: Optional[_Out] = ...,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> Any: ...

{chr(10).join(lines)}

__pyx_capi__: dict[str, object]

def vector_unit() -> str:
    """The vector unit the ufuncs run on in this process."""
    ...
'''


# --- R ---

# R's function of each result: its prefix, its first argument and its
# options, each a flag with its default; the kernels' function of each
# setting of the flags (density and hazard: log; tails and quantiles:
# lower.tail, log.p).
R_GROUPS = {
    "density": ("d", "x", [("log", "FALSE")]),
    "probability": ("p", "q", [("lower.tail", "TRUE"), ("log.p", "FALSE")]),
    "quantile": ("q", "p", [("lower.tail", "TRUE"), ("log.p", "FALSE")]),
    "hazard": ("h", "x", [("log", "FALSE")]),
}


def r_params(fam):
    by_r = {p["r"]: p for p in fam["parameters"]}
    return [by_r[r] for r in fam["r_order"]]


def r_signature(fam):
    return ", ".join(p["r"] + (f" = {p['r_default']}" if "r_default" in p else "") for p in r_params(fam))


def r_kinds(functions, result):
    """The functions of R's function for a result, by its flags: for one
    flag (log) its FALSE and TRUE; for two (lower.tail, log.p), upper tail
    then lower, each without and with logs.  As the kernels number them."""
    number = {f["name"]: i for i, f in enumerate(functions)}
    rows = [f for f in functions if f["result"] == result]
    if len(R_GROUPS[result][2]) == 1:
        order = [(False,), (True,)]
        key = lambda f: (f["log"],)  # noqa: E731
    else:
        order = [(False, False), (False, True), (True, False), (True, True)]
        key = lambda f: (f.get("tail") == "lower", f["log"])  # noqa: E731
    by_key = {key(f): f for f in rows}
    return [number[by_key[k]["name"]] for k in order]


def r_functions(functions, families):
    out = [f"# The distributions' d, p, q, r and h functions and the probabilities of\n"
           f"# intervals.  The arguments go to C as they are: it coerces, recycles\n"
           f"# and keeps the attributes, as base R's do.\n# {STAMP}\n"]
    number = {f["name"]: i for i, f in enumerate(functions)}
    draw = number[next(f["name"] for f in functions if f["result"] == "quantile" and f["tail"] == "lower"
                       and not f["log"])]
    results = [r for r in R_GROUPS if any(f["result"] == r for f in functions)]
    for fid, fam in enumerate(families):
        name = fam["name"]
        sig = r_signature(fam)
        plist = ", ".join(p["r"] for p in r_params(fam))
        for result in results:
            prefix, first, flags = R_GROUPS[result]
            options = ", ".join(f"{flag} = {default}" for flag, default in flags)
            kinds = ", ".join(f"{k}L" for k in r_kinds(functions, result))
            given = ", ".join(f"{flag} = {flag}" for flag, _ in flags)
            call = f".Call(C_vorn_evaluate, {fid}L, c({kinds}), {first}, list({plist}), list({given}))"
            if len(call) + 4 > 120:
                call = (f".Call(C_vorn_evaluate, {fid}L, c({kinds}), {first}, list({plist}),\n"
                        f"          list({given}))")
            out.append(f"""{prefix}{name} <- function({first}, {sig}, {options}) {{
    {call}
}}
""")
        out.append(f"""r{name} <- function(n, {sig}) {{
    .Call(C_vorn_random, {fid}L, {draw}L, n, list({plist}))
}}

# The probability of (lower, upper], or its log (computed so that it keeps
# its digits where both ends lie far in one tail).
p{name}_interval <- function(lower, upper, {sig}, log.p = FALSE) {{
    .Call(C_vorn_interval, {fid}L, lower, upper, list({plist}), log.p)
}}
""")
    return "\n".join(out)


def r_exports(functions, families):
    results = [r for r in R_GROUPS if any(f["result"] == r for f in functions)]
    names = []
    for fam in families:
        n = fam["name"]
        names += [R_GROUPS[r][0] + n for r in results] + [f"r{n}", f"p{n}_interval"]
    return names


def r_namespace(functions, families):
    names = r_exports(functions, families)
    lines = []
    line = "export("
    for i, name in enumerate(names):
        piece = name + (", " if i + 1 < len(names) else ")")
        if len(line) + len(piece.rstrip()) > 110:
            lines.append(line.rstrip())
            line = "       "
        line += piece
    lines.append(line)
    return (f"# {STAMP}\nuseDynLib(vorn, .registration = TRUE, .fixes = \"C_\")\n" + "\n".join(lines) + "\n")


def r_usage(functions, fam):
    """The Rd usage lines of a family's functions."""
    results = [r for r in R_GROUPS if any(f["result"] == r for f in functions)]
    sig = r_signature(fam)
    lines = []
    for result in results:
        prefix, first, flags = R_GROUPS[result]
        options = ", ".join(f"{flag} = {default}" for flag, default in flags)
        lines.append(f"{prefix}{fam['name']}({first}, {sig}, {options})")
    lines.append(f"r{fam['name']}(n, {sig})")
    lines.append(f"p{fam['name']}_interval(lower, upper, {sig}, log.p = FALSE)")
    return lines


def r_page(functions, families, page, text):
    """An R help page with the aliases and usage of the functions it
    documents (the families' whose r_page or r_interval_page it is)."""
    results = [r for r in R_GROUPS if any(f["result"] == r for f in functions)]
    aliases, usage = [], []
    for fam in families:
        n = fam["name"]
        lines = r_usage(functions, fam)
        if fam["r_page"] == page:
            aliases += [R_GROUPS[r][0] + n for r in results] + [f"r{n}"]
            usage += lines[:-1]
        if fam["r_interval_page"] == page:
            aliases.append(f"p{n}_interval")
            usage.append(lines[-1])
    lines = text.split("\n")
    name = next(i for i, line in enumerate(lines) if line.startswith("\\name{"))
    end = name + 1
    while lines[end].startswith("\\alias{"):
        end += 1
    kept = [line for line in lines[name + 1:end] if line[len("\\alias{"):-1] not in
            {a for fam in families for a in r_exports(functions, [fam])}]
    lines[name + 1:end] = kept + [f"\\alias{{{a}}}" for a in aliases]
    start = lines.index("\\usage{")
    stop = lines.index("}", start)
    lines[start + 1:stop] = usage
    return "\n".join(lines)


def r_c_table(functions, families):
    """The C side of R's functions: each family's parameters in the kernels'
    order."""
    fam_rows = []
    for fam in families:
        order = [fam["r_order"].index(p["r"]) for p in fam["parameters"]]
        fam_rows.append(f'    {{"{fam["name"]}", {len(fam["parameters"])}, {{{", ".join(map(str, order))}}}}},')
    return f"""/* R's families and the number of the kernels' functions.  {STAMP} */
#ifndef VORN_R_FUNCTIONS_H
#define VORN_R_FUNCTIONS_H

/* The kernels' functions (arrays.h), numbered as vorn::dist::Kind: the
 * R functions of R/functions.R pass theirs. */
#define VORN_R_FUNCTIONS {len(functions)}

/* A family: its name, the number of its parameters, and for each parameter
 * in the kernels' order, its place among R's arguments. */
typedef struct {{
    const char *name;
    int parameters;
    int from_r[3];
}} vorn_r_family;

static const vorn_r_family vorn_r_families[] = {{
{chr(10).join(fam_rows)}
}};
#define VORN_R_FAMILIES {len(families)}

#endif
"""


# --- The tests' table ---

def test_table(functions, families):
    rows = []
    for fam in families:
        name = fam["name"]
        n = 1 + len(fam["parameters"])
        entries = []
        for f in functions:
            apply = f"vorn::{name}::apply<vorn::{name}::Function::{f['name']}>"
            entries.append(f'    {{"{f["name"]}", "{f["python"]}", vorn::dist::{kind_name(f)}, First::{f["first"]}, '
                           f'vorn::{name}::{f["name"]}, VORN_TEST_ARRAY({apply}), VORN_TEST_ARRAY({apply})}},')
        doubles = ", ".join(["double"] * (n + 1))
        rows.append(f"""// The {fam['title']}'s functions.
const Function{n} k{camel(name)}Functions[] = {{
{chr(10).join(entries)}
}};

// Its log probability of an interval (lo, hi, then the parameters), and
// the probability.
inline constexpr double (*k{camel(name)}Interval)({doubles}) noexcept = vorn::{name}::log_interval;
inline constexpr double (*k{camel(name)}Probability)({doubles}) noexcept = vorn::{name}::interval;
""")
    fams = "\n".join(f'    {{"{f["name"]}", {1 + len(f["parameters"])}, '
                     f'{{{", ".join("Role::" + p["role"] for p in f["parameters"])}}}}},' for f in families)
    visits = "\n".join(f'    visit(kFamilyInfo[{i}], k{camel(f["name"])}Functions, k{camel(f["name"])}Interval, '
                       f'k{camel(f["name"])}Probability);' for i, f in enumerate(families))
    return f"""// The distributions' functions by family, in their scalar and array forms,
// for the tests that go through all of them.  {STAMP}
#ifndef VORN_TESTS_FUNCTIONS_H
#define VORN_TESTS_FUNCTIONS_H

#include <cstddef>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

// A program that calls only the scalar functions leaves the array forms
// out (and so compiles none of the vector units).
#if defined(VORN_TEST_SCALARS_ONLY)
#  define VORN_TEST_ARRAY(f) nullptr
#else
#  define VORN_TEST_ARRAY(f) f
#endif

namespace vorn_test {{

// What a function's first argument is.
enum class First {{ x, p, q, log_p, log_q }};

template <class Scalar, class Array, class Strided>
struct FunctionOf {{
    const char* name;    // in C++
    const char* python;  // the ufunc's suffix
    int kind;            // vorn::dist::Kind
    First first;
    Scalar scalar;
    Array array;      // contiguous arrays
    Strided strided;  // strided arrays, strides in bytes
}};

using Function3 =
    FunctionOf<double (*)(double, double, double) noexcept,
               void (*)(std::ptrdiff_t, const double*, const double*, const double*, double*) noexcept,
               void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                        std::ptrdiff_t, void*, std::ptrdiff_t) noexcept>;
using Function4 =
    FunctionOf<double (*)(double, double, double, double) noexcept,
               void (*)(std::ptrdiff_t, const double*, const double*, const double*, const double*, double*) noexcept,
               void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                        std::ptrdiff_t, const void*, std::ptrdiff_t, void*, std::ptrdiff_t) noexcept>;

{chr(10).join(rows)}
enum class Role {{ shape, signed_shape, location, scale }};

struct FamilyInfo {{
    const char* name;
    int arity;
    Role roles[3];  // of the parameters, in order
}};

const FamilyInfo kFamilyInfo[] = {{
{fams}
}};

// visit(family, functions, log_interval, interval) for each family: its
// FamilyInfo, the table of its functions, its log interval and its
// interval's probability.
template <class Visit>
void for_each_family(Visit visit) {{
{visits}
}}

}}  // namespace vorn_test

#endif  // VORN_TESTS_FUNCTIONS_H
"""


# --- The reference documents' list ---

def docs_list(functions, families):
    lines = ["# The functions of every family", "",
             f"<!-- {STAMP} -->", "",
             "Every family has every function, in every binding: the C++ API's "
             "(`vorn::<family>::<function>`, and its array form `apply<Function::<function>>`), "
             "`vorn.dist`'s ufunc `<family>_<function>` (and its C function in `vorn.capi`), and in R the "
             "d, p, q, h function that the options choose it by.", "",
             "| family | distribution | F(x) | C++ and Python arguments | R arguments |",
             "|---|---|---|---|---|"]
    for fam in families:
        cpp = ", ".join(["x"] + [p["cpp"] for p in fam["parameters"]])
        py = ", ".join(["x"] + [p["python"] for p in fam["parameters"]])
        lines.append(f"| `{fam['name']}` | the {fam['title']} | {fam['cdf']} | ({cpp}); Python ({py}) | "
                     f"({r_signature(fam)}) |")
    lines += ["", "| function | what | first argument | C++ | Python ufunc | R |", "|---|---|---|---|---|---|"]
    for f in functions:
        prefix, _, flags = R_GROUPS[f["result"]]
        if len(flags) == 1:
            r = f"`{prefix}*(..., log = {'TRUE' if f['log'] else 'FALSE'})`"
        else:
            lower = f.get("tail") == "lower"
            r = (f"`{prefix}*(..., lower.tail = {'TRUE' if lower else 'FALSE'}, "
                 f"log.p = {'TRUE' if f['log'] else 'FALSE'})`")
        lines.append(f"| `{f['name']}` | {f['doc']} | {FIRST[f['first']][0].replace('_', ' ')} | `{f['name']}` | "
                     f"`*_{f['python']}` | {r} |")
    lines.append("| `log_interval` | log(F(hi) − F(lo)), the log probability of (lo, hi] | lo, hi | `log_interval` | "
                 "`*_loginterval` | `p*_interval(lower, upper, ..., log.p = TRUE)` |")
    lines.append("| `interval` | F(hi) − F(lo), the probability of (lo, hi], e to the unrounded log_interval | "
                 "lo, hi | `interval` | `*_interval` | `p*_interval(lower, upper, ...)` |")
    lines.append("| — | random variates, by inversion of the lower tail | n | — | — | `r*(n, ...)` |")
    return "\n".join(lines) + "\n"


def outputs():
    functions, families = load()
    files = {"include/vorn/detail/dist/table.h": kernel_table(functions, families)}
    for fam in families:
        files[f"include/vorn/detail/api/{fam['name']}.h"] = cpp_api(fam, functions)
    files["python/src/functions.h"] = python_rows(functions, families)
    files["python/vorn/dist.pyi"] = python_stub(functions, families)
    files["r/R/functions.R"] = r_functions(functions, families)
    files["r/NAMESPACE"] = r_namespace(functions, families)
    files["r/src/functions.h"] = r_c_table(functions, families)
    for page in sorted({f[k] for f in families for k in ("r_page", "r_interval_page")}):
        path = f"r/man/{page}.Rd"
        files[path] = r_page(functions, families, page, (ROOT / path).read_text(encoding="utf-8"))
    files["tests/functions.h"] = test_table(functions, families)
    files["docs/functions.md"] = docs_list(functions, families)
    return files


def formatted(rel, text):
    """C and C++ as clang-format lays them out."""
    if not rel.endswith((".h", ".hpp", ".c", ".cpp")):
        return text
    tool = shutil.which("clang-format")
    if tool is None:
        sys.exit("table/generate.py needs clang-format (Debian: clang-format) to lay out the C and C++ it writes")
    result = subprocess.run([tool, f"--assume-filename={ROOT / rel}"], input=text, capture_output=True, text=True,
                            check=True)
    return result.stdout


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for rel, text in outputs().items():
        text = formatted(rel, text)
        path = ROOT / rel
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(rel)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                path.write_text(text, encoding="utf-8")
                print(f"wrote {rel}")
    if stale:
        print("not as table/functions.toml makes them (run table/generate.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
