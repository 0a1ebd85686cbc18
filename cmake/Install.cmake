# Installing and packaging: the program, its `sabian` companion and, on freedesktop systems, the launcher,
# the icon in the hicolor theme, the AppStream metainfo, the manual pages, sabian's bash completion and the
# licence terms. `cmake --install` puts them into the prefix;
# `cpack -G DEB` (scripts/package) wraps the same tree into a Debian package.
include(GNUInstallDirs)

# The reverse-DNS id names the launcher, the icon and the metainfo file, which must all agree. A distributor
# replaces the placeholder domain with its own, like the web addresses.
set(QUILLON_APP_ID "com.example.QuillonSabianSymbols" CACHE STRING
    "Reverse-DNS application id of the launcher, icon and metainfo files")

# Who answers for the Debian package (its Maintainer field and the copyright file's contact). A distributor sets
# its own, like the web addresses; scripts/package warns while this placeholder is left.
set(QUILLON_PACKAGE_MAINTAINER "Quillon Sabian Symbols maintainers <packages@example.com>" CACHE STRING
    "Maintainer of the Debian package: Name <address>")

# A windowed program on Windows (no console beside it) and an application bundle on macOS; no effect elsewhere.
set_target_properties(QuillonFreeSabianSymbols PROPERTIES WIN32_EXECUTABLE ON MACOSX_BUNDLE ON)

install(TARGETS QuillonFreeSabianSymbols sabian
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  BUNDLE DESTINATION .)

if(WIN32 OR APPLE)
  # Copies the Qt libraries and plugins the program needs beside it (windeployqt / macdeployqt).
  qt_generate_deploy_app_script(TARGET QuillonFreeSabianSymbols FILENAME_VARIABLE quillon_deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${quillon_deploy_script})
endif()

if(UNIX AND NOT APPLE)
  set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/application.desktop.in
                 ${packaging_out}/${QUILLON_APP_ID}.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/application.metainfo.xml.in
                 ${packaging_out}/${QUILLON_APP_ID}.metainfo.xml @ONLY)

  # The 256 px bitmap icon is drawn at build time from the same SVG as the scalable one.
  add_executable(quillon_render_icon ${PROJECT_SOURCE_DIR}/packaging/RenderIcon.cpp)
  target_link_libraries(quillon_render_icon PRIVATE Qt6::Gui Qt6::Svg)
  set_target_properties(quillon_render_icon PROPERTIES AUTOMOC OFF)
  set(icon_svg ${PROJECT_SOURCE_DIR}/data/pictures/icon.svg)
  set(icon_png ${packaging_out}/${QUILLON_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon_png}
    COMMAND quillon_render_icon ${icon_svg} 256 ${icon_png}
    DEPENDS quillon_render_icon ${icon_svg}
    COMMENT "Rendering the 256 px program icon"
    VERBATIM)
  add_custom_target(quillon_icon_png ALL DEPENDS ${icon_png})

  install(FILES ${packaging_out}/${QUILLON_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${packaging_out}/${QUILLON_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${icon_svg} RENAME ${QUILLON_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${icon_png}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

  # The manual pages, with the version and the bug address filled in, compressed as Debian keeps them.
  find_program(QUILLON_GZIP gzip)
  foreach(page QuillonFreeSabianSymbols sabian)
    set(man_page ${packaging_out}/man/${page}.1)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${page}.1.in ${man_page} @ONLY)
    if(QUILLON_GZIP)
      add_custom_command(OUTPUT ${man_page}.gz
                         COMMAND ${QUILLON_GZIP} -9 -n -c ${man_page} > ${man_page}.gz
                         DEPENDS ${man_page} COMMENT "Compressing the manual page ${page}(1)")
      list(APPEND man_pages ${man_page}.gz)
    else()
      list(APPEND man_pages ${man_page})
    endif()
  endforeach()
  add_custom_target(quillon_man_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # sabian's bash completion, loaded by bash-completion when `sabian` is first completed.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/sabian.bash RENAME sabian
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

# The Debian package (cpack -G DEB). dpkg-shlibdeps finds the Qt runtime packages from the libraries the
# installed programs link against; libqt6svg6, found that way, also carries the SVG plugins that draw the
# icons and the link pointer. What is only loaded at run time is named here: the fonts
# and the SQLite driver of Qt Sql that the births database opens (a plugin; libqt6sql6 and libqt6printsupport6
# are named beside it so that the package says what it needs even where the libraries are loaded late).
set(CPACK_PACKAGE_NAME "quillon-sabian-symbols")
set(CPACK_PACKAGE_VENDOR "Quillon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Oracle, numerology and astrology readings of the Sabian symbols")
set(CPACK_PACKAGE_DESCRIPTION
    "Readings of the Sabian symbols, the 360 symbolic images of the degrees of\n\
the zodiac: an oracle that draws a symbol at random, a numerology reading of\n\
a name or question, and an astrology reading computed with the program's own\n\
ephemeris. Includes sabian, the same readings on the command line.")
set(CPACK_PACKAGE_CONTACT ${QUILLON_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUILLON_PROGRAM_PAGE})
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, libqt6sql6, libqt6sql6-sqlite, libqt6printsupport6")

# The licence terms in Debian's machine-readable form, where Debian keeps them for every package (the
# package's documentation folder), with the NEWS. The GPL and the LGPL are the system's common copies; the
# licences Debian does not carry there follow whole, from LICENSES/, as stand-alone License paragraphs.
if(UNIX AND NOT APPLE)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${packaging_out}/copyright.head @ONLY)
  file(READ ${packaging_out}/copyright.head copyright_text)
  foreach(licence Expat:MIT CC-BY-4.0:CC-BY-4.0 Unicode-3.0:Unicode-3.0)
    string(REPLACE ":" ";" licence ${licence})
    list(GET licence 0 licence_name)
    list(GET licence 1 licence_file)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSES/${licence_file}.txt text)
    # The MIT text's copyright lines belong to the Files paragraph; the terms start with the permission.
    string(REGEX REPLACE "^.*(Permission is hereby granted)" "\\1" text "${text}")
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(STRIP "${text}" text)
    string(REGEX REPLACE "\n\n+" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text "${text}")
    string(APPEND copyright_text "\nLicense: ${licence_name}\n ${text}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${packaging_out}/copyright CONTENT "${copyright_text}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-4.0.txt
               ${PROJECT_SOURCE_DIR}/LICENSES/Unicode-3.0.txt)
  install(FILES ${packaging_out}/copyright ${PROJECT_SOURCE_DIR}/NEWS
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
