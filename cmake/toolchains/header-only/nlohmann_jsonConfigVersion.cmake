include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnlyPackage.cmake)
# The version macros moved to a header of their own in 3.11.
set(version_header nlohmann/json.hpp)
if(EXISTS ${BRENVALE_HOST_INCLUDE_DIR}/nlohmann/detail/abi_macros.hpp)
  set(version_header nlohmann/detail/abi_macros.hpp)
endif()
brenvale_header_only_version(${version_header} NLOHMANN_JSON_VERSION_MAJOR
                             NLOHMANN_JSON_VERSION_MINOR NLOHMANN_JSON_VERSION_PATCH)
