/*
 * Turns seconds since 1970 into a LocalDateTime: UTC through the <chrono> calendar, and local time
 * through the platform's reentrant localtime call. ParseSourceDateEpoch checks the text before it
 * converts it, so only a non-negative count up to the end of 9999 reaches the UTC conversion.
 */
#include "platform/Clock.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "platform/ShownText.h"

namespace brenvale {
namespace {

// UTC by the proleptic Gregorian calendar of <chrono> (the C library's gmtime stops at the year
// 3000 on some systems).
LocalDateTime UtcFromEpoch(long long seconds) {
  namespace chrono = std::chrono;
  const chrono::sys_seconds time{chrono::seconds{seconds}};
  // floor, not truncation, so a negative count lands on the day before: -1 gives 1969-12-31 with a
  // time of day of 23:59:59.
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date{day};
  const chrono::hh_mm_ss timeOfDay{time - day};
  LocalDateTime utc;
  utc.year = static_cast<int>(date.year());
  utc.month = static_cast<int>(static_cast<unsigned>(date.month()));
  utc.day = static_cast<int>(static_cast<unsigned>(date.day()));
  utc.hour = static_cast<int>(timeOfDay.hours().count());
  utc.minute = static_cast<int>(timeOfDay.minutes().count());
  utc.second = static_cast<int>(timeOfDay.seconds().count());
  return utc;
}

}  // namespace

LocalDateTime DateTimeFromEpoch(long long seconds, bool utc) {
  if (utc) return UtcFromEpoch(seconds);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &t);
#else
  localtime_r(&t, &parts);
#endif
  LocalDateTime now;
  // struct tm counts years from 1900 and months from 0.
  now.year = parts.tm_year + 1900;
  now.month = parts.tm_mon + 1;
  now.day = parts.tm_mday;
  now.hour = parts.tm_hour;
  now.minute = parts.tm_min;
  now.second = parts.tm_sec;
  return now;
}

LocalDateTime CurrentLocalTime() {
  return DateTimeFromEpoch(static_cast<long long>(std::time(nullptr)), false);
}

bool ParseSourceDateEpoch(std::string_view text, LocalDateTime* time, std::string* error) {
  constexpr long long kLastSecondOf9999 = 253402300799;
  const std::string shown = "SOURCE_DATE_EPOCH \"" + ShownText(text) + "\"";
  long long seconds = 0;
  // The digit test comes first because from_chars alone would accept a leading minus and stop at
  // the first non-digit, reading "12a" as 12.
  const bool digits =
      !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (!digits || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    *error = shown + " is not a whole number of seconds since 1970 (digits only)";
    return false;
  }
  // Only digits get here, so out of range means too large: "99999999999999999999" is reported as
  // after 9999, not as no number.
  if (ec == std::errc::result_out_of_range || seconds > kLastSecondOf9999) {
    *error = shown + " lies after the year 9999, which the project files cannot show";
    return false;
  }
  *time = DateTimeFromEpoch(seconds, true);
  return true;
}

}  // namespace brenvale
