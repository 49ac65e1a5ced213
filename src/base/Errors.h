#pragma once

#include <exception>
#include <utility>

#include "base/Text.h"

class Exception : public std::exception {
 public:
  Exception(StringView ClassName, String Message);

  // Any error in this form, the standard library's included.
  static Exception From(const std::exception& Error);

  StringView ClassName;
  String Message;
  const void* Address;  // where it was raised
};

struct EOleError : Exception {
  explicit EOleError(String Message) : Exception(u"EOleError", std::move(Message)) {}
};

struct EOSError : Exception {
  explicit EOSError(String Message) : Exception(u"EOSError", std::move(Message)) {}
};

struct EReadError : Exception {
  explicit EReadError(String Message) : Exception(u"EReadError", std::move(Message)) {}
};

struct ERegistryException : Exception {
  explicit ERegistryException(String Message)
      : Exception(u"ERegistryException", std::move(Message)) {}
};
