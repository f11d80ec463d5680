#pragma once
// The two arithmetic errors a command can stop with. Their messages are what the user reads
// in the error box, so they are part of the program's text.

#include <stdexcept>

#include "numeric/verbatim_texts.h"

namespace cobweb {

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An integer division by zero: the cobweb's vertical mapping before any graph set a scale.
class EDivByZero : public EMathError {
public:
    EDivByZero() : EMathError(verbatim::division_by_zero) {}
};

// A floating value that does not fit the 64-bit integer it is rounded to: a diverging cobweb.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(verbatim::invalid_operation) {}
};

}  // namespace cobweb
