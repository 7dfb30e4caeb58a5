"""Builds vorn's Python package: the extensions vorn.cdf and vorn.dist, numpy
ufuncs made from the library's own arithmetic.

The extensions compile the library's C++ API (the include/vorn tree), so the
ufuncs and the C functions share one implementation and no C library needs
to be installed first: vorn.cdf header-only, vorn.dist with the vector
units' blocks compiled once each from the repository's src/units, as vorn's
own tests are.  Built from the repository, this script copies the API, the
units' sources, the licence and the project's version (from CMakeLists.txt)
into the package tree; a source distribution carries the copies, and builds
from them where there is no repository around it.  The copies are never
edited: they are made anew from the repository at every build there.
"""

import os
import re
import shutil

import numpy
from setuptools import Extension, setup

here = os.path.dirname(os.path.abspath(__file__))
repository = os.path.dirname(here)
vendor = os.path.join(here, "_vendor")
API = os.path.join("vorn", "gumbel2.hpp")


def project_version(cmake_lists):
    with open(cmake_lists, encoding="utf-8") as f:
        match = re.search(r"project\(vorn\s+VERSION\s+([0-9.]+)", f.read())
    if match is None:
        raise RuntimeError(f"no project version in {cmake_lists}")
    return match.group(1)


def copy_from_repository():
    """The API's headers, licence and version from the repository, where this is one."""
    include = os.path.join(repository, "include")
    if not os.path.exists(os.path.join(include, API)):
        return
    if os.path.exists(vendor):
        shutil.rmtree(vendor)
    shutil.copytree(os.path.join(include, "vorn"), os.path.join(vendor, "vorn"))
    shutil.copytree(os.path.join(repository, "src", "units"), os.path.join(vendor, "units"))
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
if not os.path.exists(os.path.join(vendor, API)):
    raise RuntimeError(f"the library's C++ API ({API}) is missing: "
                       "build the vorn package from the vorn repository or from its source distribution")


# Only the modules' init functions are exported; IEEE semantics as the
# library's (its headers refuse value-changing flags); no debugging
# information, which would triple the time the units take to compile.
def options(*macros):
    return dict(
        include_dirs=[vendor, numpy.get_include()],
        define_macros=[("NPY_NO_DEPRECATED_API", "NPY_1_7_API_VERSION"), *macros],
        extra_compile_args=["-std=c++17", "-fvisibility=hidden", "-fno-exceptions", "-fno-rtti", "-ffp-contract=off",
                            "-fno-plt", "-g0"],
        depends=[os.path.join(root, name) for root, _, names in os.walk(vendor) for name in names]
        + ["src/ufunc.h", "src/scalar.h", "src/functions.h"],
        language="c++",
    )


units = sorted(os.path.join("_vendor", "units", name) for name in os.listdir(os.path.join(vendor, "units")))
extensions = [
    Extension("vorn.cdf", sources=["src/cdf_module.cpp"], **options()),
    Extension("vorn.dist", sources=["src/dist_module.cpp", "src/scalar.cpp", *units],
              **options(("VORN_LINKED_UNITS", "1"))),
]

setup(version=packaged_version(), ext_modules=extensions)
