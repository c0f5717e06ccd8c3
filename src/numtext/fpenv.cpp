/*
 * Sets the processor's rounding and precision, then finds failures by looking at values instead of
 * trapping them. With exceptions masked, a bad operation quietly gives a NaN or an infinity, which
 * the checked operations turn into a C++ exception. They do not read the status flags, so flags
 * left by earlier arithmetic do not matter.
 */
#include "fpenv.h"

#include <cfenv>
#include <cmath>

#include "failures.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace fpenv {

namespace {

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned short kX87ExceptionMasks = 0x003F;
constexpr unsigned short kX87PrecisionMask = 0x0300;
constexpr unsigned short kX87ExtendedPrecision = 0x0300;
constexpr unsigned short kX87RoundingMask = 0x0C00;  // 00: to nearest

constexpr unsigned int kSseExceptionMasks = 0x1F80;
constexpr unsigned int kSseRoundingMask = 0x6000;  // 00: to nearest

void setX87() {
    unsigned short control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    control = static_cast<unsigned short>(control & ~(kX87PrecisionMask | kX87RoundingMask));
    control = static_cast<unsigned short>(control | kX87ExtendedPrecision | kX87ExceptionMasks);
    __asm__ volatile("fldcw %0" : : "m"(control));
}

void setSse() {
    unsigned int control = _mm_getcsr();
    // MXCSR has no precision field, since the operand type decides it; the sticky status flags are
    // kept as they were.
    control = (control & ~kSseRoundingMask) | kSseExceptionMasks;
    _mm_setcsr(control);
}
#endif

}  // namespace

void setUp() {
#if defined(__x86_64__) || defined(__i386__)
    setX87();
    setSse();
#else
    std::fesetround(FE_TONEAREST);
#endif
}

double toDouble(long double value) {
    const double held = static_cast<double>(value);
    // An infinity or NaN that came in passes through; 1e400 is finite and becomes infinite here,
    // so it raises.
    if (std::isinf(held) && std::isfinite(value)) {
        throw EOverflow();
    }
    return held;
}

long double divide(long double dividend, long double divisor) {
    if (std::isnan(dividend) || std::isnan(divisor)) {
        throw EInvalidOp();
    }
    // Must come before the division: a masked x / 0 gives an infinity, which the last test would
    // report as EOverflow.
    if (divisor == 0) {
        if (dividend == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const long double quotient = dividend / divisor;
    if (std::isnan(quotient)) {  // infinity over infinity
        throw EInvalidOp();
    }
    // An infinite dividend over a finite divisor is a legitimate infinity and is returned.
    if (std::isinf(quotient) && std::isfinite(dividend) && std::isfinite(divisor)) {
        throw EOverflow();
    }
    return quotient;
}

long double checked(long double result) {
    if (std::isnan(result)) {
        throw EInvalidOp();
    }
    if (std::isinf(result)) {
        throw EOverflow();
    }
    return result;
}

}  // namespace fpenv
