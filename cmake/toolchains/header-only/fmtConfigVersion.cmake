# fmt tells its version as one number, major * 10000 + minor * 100 + patch.
set(BRENVALE_HOST_INCLUDE_DIR /usr/include CACHE PATH
    "Where the host's header-only libraries (CLI, nlohmann, fmt) are")
file(STRINGS ${BRENVALE_HOST_INCLUDE_DIR}/fmt/core.h version_line REGEX "#define FMT_VERSION ")
string(REGEX MATCH "([0-9]+)" number "${version_line}")
math(EXPR major "${number} / 10000")
math(EXPR minor "${number} / 100 % 100")
math(EXPR patch "${number} % 100")
set(PACKAGE_VERSION "${major}.${minor}.${patch}")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION AND PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
endif()
