include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnlyPackage.cmake)
brenvale_header_only_target(CLI11::CLI11 CLI)
