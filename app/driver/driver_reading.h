#pragma once
// What reading an expression gives: a value, or why it could not be read.
#include <string>

#include "platform/core/value.h"

namespace hf {

struct Reading {
  Value value;
  std::string error;

  bool ok() const { return error.empty(); }
  static Reading Of(Value v) { return {std::move(v), {}}; }
  static Reading Fail(std::string why) { return {Value(), std::move(why)}; }
};

}  // namespace hf
