#include "platform/Clock.h"

#include <charconv>
#include <cstdint>
#include <ctime>

#include "platform/ShownText.h"

namespace brenvale {
namespace {

// UTC by the proleptic Gregorian calendar, for any count of seconds (the C library's gmtime
// stops at the year 3000 on some systems).
LocalDateTime UtcFromEpoch(long long seconds) {
  constexpr long long kSecondsPerDay = 86400;
  long long days = seconds / kSecondsPerDay;
  long long rest = seconds % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  // Days since 1970-01-01 to a civil date, counting in 400-year eras from 0000-03-01.
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthIndex = (5 * dayOfYear + 2) / 153;  // March = 0
  LocalDateTime time;
  time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
  time.hour = static_cast<int>(rest / 3600);
  time.minute = static_cast<int>(rest / 60 % 60);
  time.second = static_cast<int>(rest % 60);
  return time;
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
  const bool digits =
      !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (!digits || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    *error = shown + " is not a whole number of seconds since 1970 (digits only)";
    return false;
  }
  if (ec == std::errc::result_out_of_range || seconds > kLastSecondOf9999) {
    *error = shown + " lies after the year 9999, which the project files cannot show";
    return false;
  }
  *time = DateTimeFromEpoch(seconds, true);
  return true;
}

}  // namespace brenvale
