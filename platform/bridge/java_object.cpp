/*
 * Reads a bridge value by the alternative it holds; asking for another kind gives null.
 */
#include "platform/bridge/java_object.h"

namespace hf {

std::string DescribeJavaValue(const JavaValue& value) {
  if (auto* s = JavaString(value)) return "\"" + *s + "\"";
  // A null object reference fails this test and prints as null.
  if (auto o = JavaObjectOf(value)) return o->ClassName();
  return "null";
}

const std::string* JavaString(const JavaValue& value) { return std::get_if<std::string>(&value); }

JavaRef JavaObjectOf(const JavaValue& value) {
  auto* o = std::get_if<JavaRef>(&value);
  return o ? *o : nullptr;
}

}  // namespace hf
