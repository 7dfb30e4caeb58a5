// What vorn's ufunc modules share: the loops, which run the library's
// blocked array loop (<vorn/gumbel2.hpp>) on numpy's strided arrays, so
// that every element is bit for bit the scalar function of its point; the
// registration of a ufunc; and the capsules of the scalar functions, which
// numba, cffi and ctypes call (scalar.h).  numpy clears the floating-point
// flags before a loop and reports what the loop raised through np.errstate;
// the loops need no Python object, so numpy runs them without the GIL.
#ifndef VORN_PYTHON_UFUNC_H
#define VORN_PYTHON_UFUNC_H

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <cstring>
#include <vorn/gumbel2.hpp>

#include "scalar.h"

namespace vorn_python {

template <vorn::gumbel2::Function F>
void loop3(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gumbel2::apply<F>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3]);
}

template <vorn::frechet::Function F>
void loop4(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::frechet::apply<F>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                            args[4], steps[4]);
}

// One ufunc of float64 inputs and one float64 output.  numpy keeps the
// pointer to the loops, so a ufunc's table lives as long as the module.
struct Ufunc {
    const char* name;
    int inputs;
    PyUFuncGenericFunction loops[1];
    const char* doc;
};

inline bool add_ufunc(PyObject* module, Ufunc& u) {
    static char types3[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
    static char types4[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
    static void* data[] = {nullptr};
    PyObject* ufunc = PyUFunc_FromFuncAndData(u.loops, data, u.inputs == 3 ? types3 : types4, 1, u.inputs, 1,
                                              PyUFunc_None, u.name, u.doc, 0);
    if (ufunc == nullptr || PyModule_AddObject(module, u.name, ufunc) < 0) {
        Py_XDECREF(ufunc);
        return false;
    }
    return true;
}

// The capsules of the module's scalar functions, named by the functions'
// C signatures, as Cython's __pyx_capi__ has them (numba's
// get_cython_function_address reads them so).
inline bool add_capsules(PyObject* module, const char* module_name) {
    PyObject* capi = PyDict_New();
    if (capi == nullptr) {
        return false;
    }
    std::size_t count = 0;
    const vorn_py_scalar* scalars = VORN_PY_SCALARS(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(scalars[i].module, module_name) != 0) {
            continue;
        }
        const char* signature =
            scalars[i].arity == 3 ? "double (double, double, double)" : "double (double, double, double, double)";
        PyObject* capsule = PyCapsule_New(reinterpret_cast<void*>(scalars[i].function), signature, nullptr);
        if (capsule == nullptr || PyDict_SetItemString(capi, scalars[i].name, capsule) < 0) {
            Py_XDECREF(capsule);
            Py_DECREF(capi);
            return false;
        }
        Py_DECREF(capsule);
    }
    if (PyModule_AddObject(module, "__pyx_capi__", capi) < 0) {
        Py_DECREF(capi);
        return false;
    }
    return true;
}

// A module of ufuncs and the capsules of its scalar functions; a new
// reference, or nullptr with the exception set.  numpy's C API is imported
// here, in the module's own translation unit.
template <std::size_t kCount>
PyObject* create_module(PyModuleDef* def, Ufunc (&ufuncs)[kCount], const char* capsules) {
    PyObject* m = PyModule_Create(def);
    if (m == nullptr) {
        return nullptr;
    }
    import_array1(nullptr);
    import_umath1(nullptr);
    for (Ufunc& u : ufuncs) {
        if (!add_ufunc(m, u)) {
            Py_DECREF(m);
            return nullptr;
        }
    }
    if (!add_capsules(m, capsules)) {
        Py_DECREF(m);
        return nullptr;
    }
    return m;
}

}  // namespace vorn_python

#endif
