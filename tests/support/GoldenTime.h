// The time stamped into the golden projects, 2026-12-12 09:05:07 UTC: as a host's clock tells
// it to the writers, and as the command line takes it from its environment.
#pragma once

#include <string>

#include "platform/Clock.h"

namespace brenvale::test {

inline constexpr LocalDateTime kGoldenTime{2026, 12, 12, 9, 5, 7};

// The environment entry that makes brenvale-cli stamp kGoldenTime.
inline const std::string kEpoch = "SOURCE_DATE_EPOCH=1797066307";

}  // namespace brenvale::test
