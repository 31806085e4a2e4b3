/*
 * Converts between LocalTime and its text form. Formatting splits the wall time into a day and a
 * time of day and prints the offset beside them. Parsing moves one Cursor through date, T, time of
 * day and offset, in that order. Each reader eats what it matched, so a mismatch or leftover text
 * gives nothing.
 */
#include "platform/clock/iso8601.h"

#include <cstdio>

namespace hf {

namespace {

using namespace std::chrono;

// Seven digits make the fraction a direct count of 100 ns ticks.
constexpr int kFractionDigits = 7;
constexpr int kMaxOffsetMinutes = 14 * 60;

// Reads fixed-width decimal fields off the front of the text.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool Digits(int count, int& out) {
    if (text_.size() < static_cast<size_t>(count)) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
      char c = text_[i];
      // Nothing has been eaten at this point, but `out` may hold a partial number.
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    text_.remove_prefix(count);
    return true;
  }
  bool Skip(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  // Up to `most` digits, scaled as if there were exactly `most`; at least one.
  bool Fraction(int most, int64_t& out) {
    int read = 0;
    out = 0;
    while (read < most && !text_.empty() && text_.front() >= '0' && text_.front() <= '9') {
      out = out * 10 + (text_.front() - '0');
      text_.remove_prefix(1);
      ++read;
    }
    // Pads short fractions: "25" becomes 2500000 ticks, a quarter second. An eighth digit stays
    // unread and makes ReadOffset fail.
    for (int i = read; i < most; ++i) out *= 10;
    return read > 0;
  }
  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view text_;
};

std::optional<local_days> ReadDate(Cursor& in) {
  int y = 0, m = 0, d = 0;
  if (!in.Digits(4, y) || !in.Skip('-') || !in.Digits(2, m) || !in.Skip('-') || !in.Digits(2, d)) return std::nullopt;
  year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  // Year 0000 passes ok(), so it is refused separately.
  if (!date.ok() || y < 1) return std::nullopt;
  return local_days{date};
}

std::optional<ClockTicks> ReadTimeOfDay(Cursor& in) {
  int h = 0, m = 0, s = 0;
  if (!in.Digits(2, h) || !in.Skip(':') || !in.Digits(2, m) || !in.Skip(':') || !in.Digits(2, s)) return std::nullopt;
  // A leap second written as 60 is refused too.
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  int64_t fraction = 0;
  if (in.Skip('.') && !in.Fraction(kFractionDigits, fraction)) return std::nullopt;
  return hours{h} + minutes{m} + seconds{s} + ClockTicks{fraction};
}

std::optional<minutes> ReadOffset(Cursor& in) {
  if (in.Skip('Z')) return minutes{0};
  int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0;
  int h = 0, m = 0;
  if (sign == 0 || !in.Digits(2, h) || !in.Skip(':') || !in.Digits(2, m) || m > 59) return std::nullopt;
  int total = h * 60 + m;
  if (total > kMaxOffsetMinutes) return std::nullopt;
  // The sign covers hours and minutes together: "-01:30" gives -90, and "-00:30" keeps its sign.
  return minutes{sign * total};
}

}  // namespace

std::string FormatIso8601(const LocalTime& time) {
  auto wall = time.Wall();
  // Floor, not truncation: before 1970 the count is negative, and truncating would pick the
  // following day and a negative time of day.
  auto dayStart = floor<days>(wall);
  year_month_day date{dayStart};
  hh_mm_ss<ClockTicks> clock{wall - dayStart};
  auto fraction = clock.subseconds().count();
  int offset = static_cast<int>(time.utcOffset.count());
  char sign = offset < 0 ? '-' : '+';
  // Made positive because / and % keep the sign: -90 would otherwise print minus signs inside both
  // fields.
  if (offset < 0) offset = -offset;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<long long>(fraction), sign, offset / 60,
                offset % 60);
  return text;
}

std::optional<LocalTime> ParseIso8601(std::string_view text) {
  Cursor in(text);
  auto date = ReadDate(in);
  if (!date || !in.Skip('T')) return std::nullopt;
  auto timeOfDay = ReadTimeOfDay(in);
  if (!timeOfDay) return std::nullopt;
  auto offset = ReadOffset(in);
  if (!offset || !in.AtEnd()) return std::nullopt;
  local_time<ClockTicks> wall{date->time_since_epoch() + *timeOfDay};
  // Undoes Wall(): 09:30 at +01:00 is stored as the instant 08:30 UTC with an offset of 60
  // minutes.
  return LocalTime{UtcInstant{wall.time_since_epoch() - *offset}, *offset};
}

}  // namespace hf
