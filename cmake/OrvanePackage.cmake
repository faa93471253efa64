# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages, built with `cpack -G DEB` in the build folder, one per install component,
# shaped as Debian shapes a library and the programs that use it:
#   libglintar1     the shared library, named after its soname;
#   libglintar-dev  what building against it takes: headers, the .so link, the CMake and
#                   pkg-config files, the API reference, and Glintar in Qt Designer;
#   orvane          the programs, their data, udev rules and starters.
# They come from one source and carry its version; dependencies on other packages come from
# dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <developers@orvane.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE orvane)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A package that needs another of these needs the one built with it.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

get_target_property(glintar_soversion Glintar::Glintar SOVERSION)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libglintar${glintar_soversion})
# Multi-Arch: same lets the library of several architectures be installed side by side, as its
# multiarch folder allows. CPack of CMake 3.25 writes no Multi-Arch field of its own: the line
# follows the section's in the control file.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION "libs\nMulti-Arch: same")
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION [=[
seven-segment LED display widget for Qt 6
Glintar is a Qt widget that draws a row of seven-segment LED cells
showing a number, the time and date, or a short text, with blinking,
captions, a background picture and a bevelled frame; its styles are kept
in a style library.
.
This package contains the shared library.]=])
# Its shlibs file lets other packages depend on it; the linker cache is refreshed through
# dpkg's ldconfig trigger. CPack writes a postinst and a postrm calling ldconfig for a library
# under /usr/lib unless the package brings its own: naming them here, absent, keeps them out.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/triggers
    ${CMAKE_CURRENT_LIST_DIR}/debian/no-scripts/postinst
    ${CMAKE_CURRENT_LIST_DIR}/debian/no-scripts/postrm)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libglintar-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The headers include Qt Widgets' and the CMake package looks for Qt6Widgets.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Library)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION [=[
seven-segment LED display widget for Qt 6 - development files
Glintar is a Qt widget that draws a row of seven-segment LED cells
showing a number, the time and date, or a short text, with blinking,
captions, a background picture and a bevelled frame.
.
This package contains the headers, the CMake and pkg-config files, the
API reference in HTML, and the plugin that puts Glintar in Qt Designer's
widget box.]=])

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME orvane)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION hamradio)
set(CPACK_COMPONENT_PROGRAMS_DEPENDS Library)
# Qt loads the SVG icon engine as a plugin, out of dpkg-shlibdeps' sight; it draws the window's
# icon. Under Wayland, Qt needs its Wayland platform plugin, which Debian packages apart, and
# Qt's own buttons and boxes speak the user's language from Debian's Qt catalogues.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS libqt6svg6)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION [=[
front panel for a DDS VFO on a parallel port
Orvane drives a home-built direct digital synthesis oscillator: an
AD9850 or AD9851 chip on a daughtercard on a PC parallel port. Its
window works like a piece of equipment, with a seven-segment frequency
display and keys for power, standby, stepping, memories, scanning and
sweeping; fifteen bands with memories, remote control over the rigctld
protocol, and a simulated card for machines without a port. Trellin
switches the card off at log-in; glintar-style-designer designs the
display's styles.]=])

# libglintar1 is built here, not installed from another package: dpkg-shlibdeps finds it where
# it is built, and the packages above state their dependency on it themselves.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/CPackPrivateLibraries.cmake
     CONTENT "set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS \"$<TARGET_FILE_DIR:Glintar::Glintar>\")\n")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackPrivateLibraries.cmake)

# What Debian wants beside every package: the copyright and the changelog.
foreach(component Library Development Programs)
  string(TOUPPER ${component} name)
  install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PROJECT_BINARY_DIR}/data/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${name}_PACKAGE_NAME}
          COMPONENT ${component})
endforeach()

include(CPack)
