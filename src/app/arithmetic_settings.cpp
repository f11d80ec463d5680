#include "app/arithmetic_settings.h"

#if defined(__x86_64__)
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

namespace cobweb {

void apply_arithmetic_settings() {
#if defined(__x86_64__)
    const fpu_control_t all_masked =
        _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    fpu_control_t control = _FPU_EXTENDED | _FPU_RC_NEAREST | all_masked;
    _FPU_SETCW(control);
    // Every SSE exception masked, rounding to nearest, and neither flush-to-zero nor
    // denormals-are-zero: a subnormal stays the value it is.
    _mm_setcsr(0x1F80);
#endif
}

}  // namespace cobweb
