#pragma once
// The floating-point environment: extended precision, round to nearest, and
// the few checked operations through which division by zero, overflow and
// invalid operations become failures (EZeroDivide, EOverflow, EInvalidOp).
// Hardware traps stay masked because Qt and the C library compute with
// infinities on purpose.

namespace fpenv {

// Extended precision (64-bit significand) and round to nearest for x87 and SSE.
void setUp();

// Holds a value as a double; a finite value beyond the double range raises
// EOverflow. Values too small for a double lose precision, down to 0.
double toDouble(long double value);

// dividend / divisor in extended precision; a zero divisor raises EZeroDivide
// (EInvalidOp for 0 / 0), an infinite quotient of finite operands EOverflow.
long double divide(long double dividend, long double divisor);

// Passes a finite result through; raises EOverflow for an infinite one and
// EInvalidOp for NaN.
long double checked(long double result);

}  // namespace fpenv
