# The boards a program offers. brenvale_board_offer(<target> <list>) makes a small library
# that gives the program its offer (config/BuildOffer.h); the list is checked here against the
# board folders, so a build that offers no board, or a number that no board folder has, stops
# with a message.

# The numbers of the boards in the board folders (boards/<board>/board.toml), in ascending
# order, each read from its board file's "number = N"; a board without a number is not offered.
file(GLOB brenvale_board_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/boards/*/board.toml)
set(BRENVALE_BOARD_NUMBERS "")
set(brenvale_board_names "")
foreach(path IN LISTS brenvale_board_files)
  file(STRINGS ${path} lines REGEX "^[ \t]*number[ \t]*=[ \t]*[0-9]+")
  if(lines)
    list(GET lines 0 line)
    string(REGEX MATCH "[0-9]+" number "${line}")
    get_filename_component(folder ${path} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    list(APPEND BRENVALE_BOARD_NUMBERS ${number})
    list(APPEND brenvale_board_names "${number} (${folder})")
  endif()
endforeach()
list(SORT BRENVALE_BOARD_NUMBERS COMPARE NATURAL)
list(SORT brenvale_board_names COMPARE NATURAL)
list(JOIN brenvale_board_names ", " brenvale_board_names)

function(brenvale_check_board_list list)
  string(REPLACE "," ";" boards "${list}")
  set(count 0)
  foreach(board IN LISTS boards)
    string(STRIP "${board}" board)
    if(board STREQUAL "")
      continue()
    endif()
    if(NOT board IN_LIST BRENVALE_BOARD_NUMBERS)
      message(FATAL_ERROR "BRENVALE_ENABLED_BOARDS: ${board} is not the number of a board in "
                          "boards/; use one of ${brenvale_board_names}.")
    endif()
    math(EXPR count "${count} + 1")
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "BRENVALE_ENABLED_BOARDS names no board; a build must offer at least "
                        "one of ${brenvale_board_names}.")
  endif()
endfunction()

function(brenvale_board_offer target list)
  brenvale_check_board_list("${list}")
  string(REPLACE ";" "," text "${list}")
  add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/src/config/BuildOffer.cpp)
  target_link_libraries(${target} PUBLIC brenvale_boards)
  target_compile_definitions(${target} PRIVATE BRENVALE_ENABLED_BOARDS="${text}")
endfunction()

brenvale_check_board_list("${BRENVALE_ENABLED_BOARDS}")
