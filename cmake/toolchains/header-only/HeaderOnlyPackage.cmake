# A header-only library of the build host used by the cross build. Its folder of headers is
# linked into the build tree on its own, so the include path never names the host's
# /usr/include (whose C library headers must not mix with the target's).
set(BRENVALE_HOST_INCLUDE_DIR /usr/include CACHE PATH
    "Where the host's header-only libraries (CLI, nlohmann) are")

# Defines the INTERFACE target <target> whose include path holds <folder> of the host's
# headers.
function(brenvale_header_only_target target folder)
  if(TARGET ${target})
    return()
  endif()
  set(source ${BRENVALE_HOST_INCLUDE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${source})
    message(FATAL_ERROR "${source} is missing: install the host's ${folder} headers "
                        "(scripts/setup.sh windows)")
  endif()
  set(include_dir ${CMAKE_BINARY_DIR}/host-headers/${folder})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${source} ${include_dir}/${folder} SYMBOLIC COPY_ON_ERROR)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include_dir})
endfunction()

# Sets PACKAGE_VERSION from three macros of a header and answers a find_package version
# request: any version of the same major number at least as new as the one asked for.
macro(brenvale_header_only_version header major minor patch)
  file(STRINGS ${BRENVALE_HOST_INCLUDE_DIR}/${header} version_lines
       REGEX "#define (${major}|${minor}|${patch}) ")
  set(PACKAGE_VERSION "")
  foreach(part ${major} ${minor} ${patch})
    string(REGEX MATCH "#define ${part} +([0-9]+)" matched "${version_lines}")
    string(APPEND PACKAGE_VERSION "${CMAKE_MATCH_1}.")
  endforeach()
  string(REGEX REPLACE "\\.$" "" PACKAGE_VERSION "${PACKAGE_VERSION}")
  string(REGEX MATCH "^[0-9]+" package_major "${PACKAGE_VERSION}")
  if(PACKAGE_FIND_VERSION AND (PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION OR
                               NOT package_major EQUAL PACKAGE_FIND_VERSION_MAJOR))
    set(PACKAGE_VERSION_COMPATIBLE FALSE)
  else()
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
    if(PACKAGE_VERSION VERSION_EQUAL PACKAGE_FIND_VERSION)
      set(PACKAGE_VERSION_EXACT TRUE)
    endif()
  endif()
endmacro()
