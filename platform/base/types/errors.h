// The exceptions that the whole program shares.
#pragma once

#include <stdexcept>
#include <string>

namespace base {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The caller passed something unusable.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

// A value is not of the type that is needed.
class TypeError : public ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

// A null or destroyed object was used.
class NullError : public Error {
 public:
  using Error::Error;
};

// An error that knows the calls that led to it.
class TracedError : public Error {
 public:
  TracedError(const std::string& message, std::string trace)
      : Error(message), _trace(std::move(trace)) {}
  const std::string& Trace() const { return _trace; }

 private:
  std::string _trace;
};

}  // namespace base
