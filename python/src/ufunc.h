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

#define VORN_PYTHON_LOOPS 1
#include "functions.h"
#include "scalar.h"

namespace vorn_python {

// The loop of float32 points for a loop of float64 ones: each block of
// points converted to float64 (exactly), the float64 loop run on it, and
// each result rounded once to float32.
template <PyUFuncGenericFunction Loop, int N>
void float_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    constexpr npy_intp kBlock = 256;
    double in[N][kBlock];
    double out[kBlock];
    char* buffers[N + 1];
    npy_intp buffer_steps[N + 1];
    for (int k = 0; k < N; ++k) {
        buffers[k] = reinterpret_cast<char*>(in[k]);
        buffer_steps[k] = sizeof(double);
    }
    buffers[N] = reinterpret_cast<char*>(out);
    buffer_steps[N] = sizeof(double);
    const npy_intp n = dimensions[0];
    for (npy_intp start = 0; start < n; start += kBlock) {
        npy_intp count = n - start < kBlock ? n - start : kBlock;
        for (int k = 0; k < N; ++k) {
            const char* p = args[k] + start * steps[k];
            for (npy_intp i = 0; i < count; ++i) {
                float v;
                std::memcpy(&v, p + i * steps[k], sizeof v);
                in[k][i] = v;
            }
        }
        Loop(buffers, &count, buffer_steps, data);
        char* const o = args[N] + start * steps[N];
        for (npy_intp i = 0; i < count; ++i) {
            const float v = static_cast<float>(out[i]);
            std::memcpy(o + i * steps[N], &v, sizeof v);
        }
    }
}

// A ufunc's loops: float32 (computed in float64, rounded once) and float64,
// in that order, so that numpy picks float32 only for input that casts to
// float32 safely, as for its own ufuncs.
template <PyUFuncGenericFunction Loop, int N>
struct Loops {
    static constexpr int kInputs = N;
    static inline PyUFuncGenericFunction value[2] = {float_loop<Loop, N>, Loop};
};

// One ufunc of N float32 or float64 inputs and one output.  numpy keeps
// the pointer to the loops, so a ufunc's table lives as long as the module.
struct Ufunc {
    const char* name;
    int inputs;
    PyUFuncGenericFunction* loops;
    const char* doc;
};

#define VORN_UFUNC(name, loop, inputs, doc) \
  { name, inputs, vorn_python::Loops<loop, inputs>::value, doc }

// numpy's resolution of the loop, after refusing long double and complex
// input with a message that says what to do (numpy's own would say only
// that no loop matches).
inline int refuse_wide_types(PyUFuncObject* ufunc, NPY_CASTING casting, PyArrayObject** operands, PyObject* type_tup,
                             PyArray_Descr** out_dtypes) {
    for (int i = 0; i < ufunc->nin; ++i) {
        const int type = PyArray_DESCR(operands[i])->type_num;
        if (type == NPY_LONGDOUBLE || PyTypeNum_ISCOMPLEX(type)) {
            PyErr_Format(PyExc_TypeError,
                         "%s computes in float64 (float32 input in float64, rounded once): %s input would lose %s; "
                         "cast it to float64 first",
                         ufunc->name, type == NPY_LONGDOUBLE ? "long double" : "complex",
                         type == NPY_LONGDOUBLE ? "precision silently" : "its imaginary part");
            return -1;
        }
    }
    return PyUFunc_DefaultTypeResolver(ufunc, casting, operands, type_tup, out_dtypes);
}

template <int N>
char* types_of() {
    static char types[2 * (N + 1)];
    for (int k = 0; k <= N; ++k) {
        types[k] = NPY_FLOAT;
        types[N + 1 + k] = NPY_DOUBLE;
    }
    return types;
}

inline char* types_for(int inputs) {
    switch (inputs) {
        case 3: return types_of<3>();
        case 4: return types_of<4>();
        default: return types_of<5>();
    }
}

inline bool add_ufunc(PyObject* module, Ufunc& u) {
    static void* data[] = {nullptr, nullptr};
    PyObject* ufunc =
        PyUFunc_FromFuncAndData(u.loops, data, types_for(u.inputs), 2, u.inputs, 1, PyUFunc_None, u.name, u.doc, 0);
    if (ufunc == nullptr) {
        return false;
    }
    reinterpret_cast<PyUFuncObject*>(ufunc)->type_resolver = &refuse_wide_types;
    if (PyModule_AddObject(module, u.name, ufunc) < 0) {
        Py_DECREF(ufunc);
        return false;
    }
    return true;
}

// The capsules of the module's scalar functions (those of the table whose
// module is the module's), named by the functions' C signatures, as
// Cython's __pyx_capi__ has them (numba's get_cython_function_address reads
// them so).
inline bool add_capsules(PyObject* module, const char* module_name, const vorn_py_scalar* scalars, std::size_t count) {
    PyObject* capi = PyDict_New();
    if (capi == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(scalars[i].module, module_name) != 0) {
            continue;
        }
        const char* const signatures[] = {"double (double, double, double)", "double (double, double, double, double)",
                                          "double (double, double, double, double, double)"};
        const char* signature = signatures[scalars[i].arity - 3];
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
PyObject* create_module(PyModuleDef* def, Ufunc (&ufuncs)[kCount], const char* capsules, const vorn_py_scalar* scalars,
                        std::size_t count) {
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
    if (!add_capsules(m, capsules, scalars, count)) {
        Py_DECREF(m);
        return nullptr;
    }
    return m;
}

}  // namespace vorn_python

#endif
