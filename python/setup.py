"""The compiled part of the vorn package: the numpy ufuncs of vorn.cdf.

The extension compiles the library's own formula (src/cdf/gumbel2_formula.h
in the repository), so the ufuncs and the C functions share one
implementation; no C library needs to be installed first.
"""

import os

import numpy
from setuptools import Extension, setup

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
if not os.path.exists(os.path.join(root, "src", "cdf", "gumbel2_formula.h")):
    raise RuntimeError("build the vorn package from the vorn repository: pip install ./python")

cdf = Extension(
    "vorn.cdf",
    sources=["src/cdf_module.cpp"],
    include_dirs=[os.path.join(root, "src"), os.path.join(root, "include"), numpy.get_include()],
    define_macros=[("NPY_NO_DEPRECATED_API", "NPY_1_7_API_VERSION")],
    # Only the module's init function is exported; IEEE semantics as the
    # library's (its headers refuse value-changing flags).
    extra_compile_args=["-std=c++17", "-fvisibility=hidden", "-fno-exceptions", "-fno-rtti", "-ffp-contract=off", "-fno-plt"],
    depends=[os.path.join(root, "src", "cdf", "gumbel2_formula.h"), os.path.join(root, "src", "fp", "binary64.h")],
    language="c++",
)

setup(ext_modules=[cdf])
