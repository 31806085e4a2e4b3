#pragma once
// Values as the driver writes and reads them: "absent" for references to
// nothing, numbers plainly, colours as "r,g,b,a" with three decimals.
#include <string>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/core/value.h"

namespace hf {

class Engine;

std::string DriverText(const Value& value);
// For messages: the text, quoted when empty so that it can be seen.
std::string ShownText(const Value& value);
// A whole-text decimal number ("3", "-0.25", "1e3"); no hex, inf or nan.
bool ParseNumber(const std::string& text, double& out);
// "1,0.5,0" -> {1, 0.5, 0}; false unless every comma-separated part is a number.
bool ParseNumberList(const std::string& text, std::vector<double>& out);
// Converts a script literal to a value of a field's type; returns what is wrong, or empty.
// Object and component fields take a scene path, assets a name; "none" clears a reference.
std::string ValueFromText(Engine& engine, const FieldType& type, const std::string& text, Value& out);

}  // namespace hf
