# Installing and packaging: the program, its `sabian` companion and, on freedesktop systems, the launcher,
# the icon in the hicolor theme and the AppStream metainfo. `cmake --install` puts them into the prefix;
# `cpack -G DEB` (scripts/package) wraps the same tree into a Debian package.
include(GNUInstallDirs)

# The reverse-DNS id names the launcher, the icon and the metainfo file, which must all agree. A distributor
# replaces the placeholder domain with its own, like the web addresses.
set(QUILLON_APP_ID "com.example.QuillonSabianSymbols" CACHE STRING
    "Reverse-DNS application id of the launcher, icon and metainfo files")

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
endif()

# The Debian package (cpack -G DEB). dpkg-shlibdeps finds the Qt runtime packages from the libraries the
# installed programs link against; libqt6svg6, found that way, also carries the SVG plugins that draw the
# icons and the link pointer. The fonts are only loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME "quillon-sabian-symbols")
set(CPACK_PACKAGE_VENDOR "Quillon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Oracle, numerology and astrology readings of the Sabian symbols")
set(CPACK_PACKAGE_DESCRIPTION
    "Readings of the Sabian symbols, the 360 symbolic images of the degrees of\n\
the zodiac: an oracle that draws a symbol at random, a numerology reading of\n\
a name or question, and an astrology reading computed with the program's own\n\
ephemeris. Includes sabian, the same readings on the command line.")
set(CPACK_PACKAGE_CONTACT "Quillon Sabian Symbols maintainers <packages@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUILLON_PROGRAM_PAGE})
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, tzdata, libqt6sql6-sqlite")  # tzdata: the clock history of birthplaces; the SQLite driver is a plugin, loaded at run time

# The licence terms in Debian's machine-readable form, where Debian keeps them for every package (the
# package's documentation folder); the licence's whole text is the system's common copy, as Debian wants.
if(UNIX AND NOT APPLE)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${packaging_out}/copyright @ONLY)
  install(FILES ${packaging_out}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
