# The Debian package, built with `cpack -G DEB` in the build folder. Dependencies come from
# dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <developers@orvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front panel for a DDS VFO on a parallel port")
set(CPACK_PACKAGE_DESCRIPTION [=[
Orvane drives a home-built direct digital synthesis oscillator: an
AD9850 or AD9851 chip on a daughtercard on a PC parallel port. Its
window works like a piece of equipment, with a seven-segment frequency
display and keys for power, standby, stepping, memories, scanning and
sweeping; fifteen bands with memories, remote control over the rigctld
protocol, and a simulated card for machines without a port. Trellin
switches the card off at log-in.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libglintar comes in this package, not from another: dpkg-shlibdeps finds it where it is built.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/CPackPrivateLibraries.cmake
     CONTENT "set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS \"$<TARGET_FILE_DIR:Glintar::Glintar>\")\n")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackPrivateLibraries.cmake)
# Qt loads the SVG icon engine as a plugin, out of dpkg-shlibdeps' sight; it draws the window's
# icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# libglintar is a public shared library in /usr/lib: its shlibs file lets other packages depend
# on it, and the linker cache is refreshed through dpkg's ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
include(CPack)
