#pragma once
// A scope in which the GL driver may keep one-time allocations for the life of
// the process (its first compile of a program, its first mipmaps): they are the
// driver's, not ours, and the leak checker of a sanitizer build is told so.
// Nothing at all in other builds.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace dw {

#if defined(__SANITIZE_ADDRESS__)
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {};
#endif

} // namespace dw
