#pragma once
// The text form of a local time: "2026-12-22T09:30:00.0000000+01:00" (date, the
// letter T, time of day with seven fractional second digits, the UTC offset).
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/local_time.h"

namespace hf {

std::string FormatIso8601(const LocalTime& time);

// Reads the form above. The fraction may have 0 to 7 digits (with the dot only
// when there are digits); the offset is "Z" or a sign with hours and minutes
// (+HH:MM, at most 14 hours). Anything else, or an impossible date or time of
// day, reads as nothing.
std::optional<LocalTime> ParseIso8601(std::string_view text);

}  // namespace hf
