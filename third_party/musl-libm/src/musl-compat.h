/* What musl's own build gives its sources, for compiling them against another C library's headers:
 * its attribute macros, and other names for the kernels whose names glibc's <math.h> also declares. */
#define _DEFAULT_SOURCE 1
#include <math.h>
#define hidden __attribute__((__visibility__("hidden")))
#define weak __attribute__((__weak__))
#define weak_alias(old, new) extern __typeof(old) new __attribute__((__weak__, __alias__(#old)))
#define __sin __musl_sin_kernel
#define __cos __musl_cos_kernel
#define __tan __musl_tan_kernel
#define __sinl __musl_sinl_kernel
#define __cosl __musl_cosl_kernel
#define __tanl __musl_tanl_kernel
