include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnlyPackage.cmake)
brenvale_header_only_target(tomlplusplus::tomlplusplus toml++)
