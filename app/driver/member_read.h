#pragma once
// One step of a Class.Field chain: a reflected field, an object or UI property
// (.text, .color, .localPosition ...), a vector's .x/.y/.z, a list's .count or [i].
#include <string>

#include "app/driver/driver_reading.h"
#include "app/driver/object_path.h"

namespace hf {

class TypeInfo;

Reading ReadStep(const Value& current, const PathStep& step);
// Empty when `member` names a field of the class (or, for a component and with
// `properties`, an object property); otherwise an error naming nearby names.
std::string CheckMemberOfType(const TypeInfo& type, const std::string& member, bool properties = true);

}  // namespace hf
