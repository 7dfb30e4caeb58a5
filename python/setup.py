"""Builds vorn's Python package: the extension vorn.cdf, numpy ufuncs made
from the library's own formula.

The extension compiles the library's headers (src/cdf/gumbel2_formula.h,
src/cdf/gumbel2_log.h, src/fp/binary64.h), so the ufuncs and the C functions
share one implementation and no C library needs to be installed first.
Built from the repository, this script copies those headers, the licence and
the project's version (from CMakeLists.txt) into the package tree; a source
distribution carries the copies, and builds from them where there is no
repository around it.  The copies are never edited: they are made anew from
the repository at every build there.
"""

import os
import re
import shutil

import numpy
from setuptools import Extension, setup

here = os.path.dirname(os.path.abspath(__file__))
repository = os.path.dirname(here)
vendor = os.path.join(here, "_vendor")
HEADERS = ["cdf/gumbel2_formula.h", "cdf/gumbel2_log.h", "fp/binary64.h"]


def project_version(cmake_lists):
    with open(cmake_lists, encoding="utf-8") as f:
        match = re.search(r"project\(vorn\s+VERSION\s+([0-9.]+)", f.read())
    if match is None:
        raise RuntimeError(f"no project version in {cmake_lists}")
    return match.group(1)


def copy_from_repository():
    """The headers, licence and version from the repository, where this is one."""
    if not os.path.exists(os.path.join(repository, "src", HEADERS[0])):
        return
    for header in HEADERS:
        target = os.path.join(vendor, header)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(repository, "src", header), target)
    shutil.copy2(os.path.join(repository, "LICENSE"), os.path.join(here, "LICENSE"))
    version = project_version(os.path.join(repository, "CMakeLists.txt"))
    with open(os.path.join(here, "vorn", "_version.py"), "w", encoding="utf-8") as f:
        f.write(f'"""The version of vorn, the project\'s (CMakeLists.txt); written by setup.py."""\n\n'
                f'__version__ = "{version}"\n')


def packaged_version():
    path = os.path.join(here, "vorn", "_version.py")
    if not os.path.exists(path):
        raise RuntimeError("build the vorn package from the vorn repository or from its source distribution")
    with open(path, encoding="utf-8") as f:
        return re.search(r'__version__ = "([^"]+)"', f.read()).group(1)


copy_from_repository()
missing = [h for h in HEADERS if not os.path.exists(os.path.join(vendor, h))]
if missing:
    raise RuntimeError(f"the library's headers are missing ({', '.join(missing)}): "
                       "build the vorn package from the vorn repository or from its source distribution")

cdf = Extension(
    "vorn.cdf",
    sources=["src/cdf_module.cpp"],
    include_dirs=[vendor, numpy.get_include()],
    define_macros=[("NPY_NO_DEPRECATED_API", "NPY_1_7_API_VERSION")],
    # Only the module's init function is exported; IEEE semantics as the
    # library's (its headers refuse value-changing flags).
    extra_compile_args=["-std=c++17", "-fvisibility=hidden", "-fno-exceptions", "-fno-rtti", "-ffp-contract=off", "-fno-plt"],
    depends=[os.path.join(vendor, h) for h in HEADERS],
    language="c++",
)

setup(version=packaged_version(), ext_modules=[cdf])
