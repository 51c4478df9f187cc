# The boards a program offers. brenvale_board_offer(<target> <list>) makes a small library
# that gives the program its offer (config/BuildOffer.h); the list is checked here, so a build
# that offers no board, or a board without a definition and a form, stops with a message.
function(brenvale_check_board_list list)
  string(REPLACE "," ";" boards "${list}")
  set(count 0)
  foreach(board IN LISTS boards)
    string(STRIP "${board}" board)
    if(board STREQUAL "")
      continue()
    endif()
    if(NOT board MATCHES "^(42|43|44|45)$")
      message(FATAL_ERROR "BRENVALE_ENABLED_BOARDS: ${board} is not a board with a definition "
                          "and a form; use identifiers from 42 to 45.")
    endif()
    math(EXPR count "${count} + 1")
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "BRENVALE_ENABLED_BOARDS names no board; a build must offer at least "
                        "one of 42 (Vardon), 43 (Tamsel), 44 (Orvel) and 45 (Kestrin).")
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
