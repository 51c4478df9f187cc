include(${CMAKE_CURRENT_LIST_DIR}/HeaderOnlyPackage.cmake)
brenvale_header_only_target(nlohmann_json::nlohmann_json nlohmann)
