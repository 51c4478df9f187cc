// Broken-down date and time, as the file writers stamp it, and its conversion from seconds
// since 1970.
#pragma once

#include <string>
#include <string_view>

namespace brenvale {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

// Seconds since 1970 as a broken-down time, in UTC or in local time. UTC holds for the years
// -32767 to 32767, the range of the standard library's calendar.
LocalDateTime DateTimeFromEpoch(long long seconds, bool utc);
// The current local time.
LocalDateTime CurrentLocalTime();

// Reads a SOURCE_DATE_EPOCH value: the decimal digits of a whole number of seconds since 1970,
// nothing else, up to the last second of the year 9999 (the latest time the project files can
// show). The time in UTC; false with the reason for anything else.
bool ParseSourceDateEpoch(std::string_view text, LocalDateTime* time, std::string* error);

}  // namespace brenvale
