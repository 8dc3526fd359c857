#pragma once
// The root exception classes of the base library. Texts are English and begin with the class and the
// operation; everything the user sees is Danish and is shown by the calling code.

#include <stdexcept>
#include <string>

#include "platform/file.h"

namespace quarel::base {

// The class library's general exception class; every exception class of the suite derives from it,
// except the input/output errors of the file layer (EInOutError).
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An input/output error of the file system with its Windows-style code.
using EInOutError = platform::IoError;

// The root of the base library's object errors; the helpers' own error classes derive from it.
class EObjError : public Exception {
 public:
  using Exception::Exception;
};

// A text that is not a number where one is required.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A cast of an object to a class it is not.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// Raises Exception("RunError:" + code): impossible arguments (255) and unexpected system error codes.
[[noreturn]] void RaiseRunError(int code);

}  // namespace quarel::base
