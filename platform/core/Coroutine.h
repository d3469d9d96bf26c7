#pragma once
// The coroutine types the step routines use. A standard library that has only the Coroutines TS header
// (the browser build's libc++) gets the same names in std; the build (CMake) says which one this is
// with DW_COROUTINE_TS, so no header's presence switches anything by itself.
#if DW_COROUTINE_TS
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#else
#include <coroutine>
#endif
