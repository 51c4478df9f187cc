include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnlyPackage.cmake)
brenvale_header_only_version(CLI/Version.hpp CLI11_VERSION_MAJOR CLI11_VERSION_MINOR
                             CLI11_VERSION_PATCH)
