# Cross-compiles Brenvale for 64-bit Windows with Debian's MinGW-w64 compiler (the POSIX
# threads flavour, which std::thread needs) and runs the test programs under Wine. Every
# program is linked statically, so each .exe runs on its own. Used by the "windows" preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Headers and libraries come from the MinGW tree only, never from the host's /usr; programs
# (the code generators of the build) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CLI11, nlohmann-json, fmt and toml++ (used header-only) need no library: the host's copies serve the cross build through
# package files of their own that put only their folders on the include path (see
# header-only/HeaderOnlyPackage.cmake).
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/header-only CACHE PATH "CLI11 for the cross build")
set(fmt_DIR ${CMAKE_CURRENT_LIST_DIR}/header-only CACHE PATH "fmt for the cross build")
set(tomlplusplus_DIR ${CMAKE_CURRENT_LIST_DIR}/header-only
    CACHE PATH "toml++ for the cross build")
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/header-only
    CACHE PATH "nlohmann-json for the cross build")

# The test programs run under Wine, in a prefix of the build folder made on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
