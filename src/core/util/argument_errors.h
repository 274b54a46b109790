// Failures of an argument that carry the name of the parameter that received it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vorda {

/// An argument that an operation refuses.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(std::string paramName, const std::string& message)
      : std::invalid_argument(message), paramName(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName; }

 private:
  std::string paramName;
};

/// An argument outside the values that an operation takes.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(std::string paramName, const std::string& message)
      : std::out_of_range(message), paramName(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName; }

 private:
  std::string paramName;
};

}  // namespace vorda
