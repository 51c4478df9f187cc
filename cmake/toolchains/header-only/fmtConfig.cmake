include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnlyPackage.cmake)
brenvale_header_only_target(fmt::fmt-header-only fmt)
set_property(TARGET fmt::fmt-header-only APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
             FMT_HEADER_ONLY=1)
