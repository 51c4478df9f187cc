# Installing Brenvale like a desktop program: the programs, the desktop entry, the icon, the
# AppStream metadata, the manual pages and the bash completion; and a Debian package of all of
# it (cpack -G DEB).
include(GNUInstallDirs)

set(BRENVALE_APP_ID com.corvanta.Brenvale)

install(TARGETS brenvale-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT CMAKE_CROSSCOMPILING)
  install(FILES ${CMAKE_BINARY_DIR}/brenvale-cli.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME brenvale-cli)
endif()

if(BRENVALE_BUILD_GUI)
  install(TARGETS brenvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${BRENVALE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/BRENVALE_ICON.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${BRENVALE_APP_ID}.svg)
  configure_file(${PROJECT_SOURCE_DIR}/resources/linux/${BRENVALE_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/${BRENVALE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${BRENVALE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The manual pages: brenvale-cli's made from its own command tree (`brenvale-cli manual`), so it
# never drifts from the options; the desktop program's written by hand.
if(NOT CMAKE_CROSSCOMPILING)
  set(manuals ${CMAKE_BINARY_DIR}/man/brenvale-cli.1)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/brenvale-cli.1
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND brenvale-cli manual -o ${CMAKE_BINARY_DIR}/man/brenvale-cli.1
    DEPENDS brenvale-cli
    COMMENT "Writing the manual page of brenvale-cli"
    VERBATIM)
  if(BRENVALE_BUILD_GUI)
    configure_file(${PROJECT_SOURCE_DIR}/resources/linux/brenvale.1.in
                   ${CMAKE_BINARY_DIR}/man/brenvale.1 @ONLY)
    list(APPEND manuals ${CMAKE_BINARY_DIR}/man/brenvale.1)
  endif()
  # Installed compressed, as the system's manual pages are.
  find_program(GZIP gzip REQUIRED)
  set(compressed "")
  foreach(manual ${manuals})
    add_custom_command(
      OUTPUT ${manual}.gz
      COMMAND ${GZIP} -9 -n -f -k ${manual}
      DEPENDS ${manual}
      VERBATIM)
    list(APPEND compressed ${manual}.gz)
  endforeach()
  add_custom_target(manuals ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The package's documents, in Debian's forms: the machine-readable copyright file and the
# changelog, compressed; and the examples.
if(NOT CMAKE_CROSSCOMPILING)
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/brenvale)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/copyright DESTINATION ${docdir})
  # The example board and card of a user's own, each with the project it generates.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/examples/ DESTINATION ${docdir}/examples)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/linux/changelog
            ${CMAKE_BINARY_DIR}/doc/changelog
    COMMAND ${GZIP} -9 -n -f ${CMAKE_BINARY_DIR}/doc/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/linux/changelog
    VERBATIM)
  add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${docdir})
endif()

# The Debian package: its dependencies are computed from the programs' libraries.
set(CPACK_PACKAGE_NAME brenvale)
set(CPACK_PACKAGE_VENDOR "Corvanta")
set(CPACK_PACKAGE_CONTACT "Corvanta <brenvale@corvanta.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Start a Quartus project for an FPGA development board")
# The extended description in lines that fit the 80 columns of Debian's policy (with the
# space each line gets in the control file).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Brenvale writes a complete Quartus project for a development board: the\n"
  "project and settings files with every pin's location and I/O standard, a\n"
  "Verilog or VHDL top level whose ports are exactly the chosen signals, timing\n"
  "constraints and a pin report. It has a desktop program, brenvale, and a\n"
  "command line, brenvale-cli.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
