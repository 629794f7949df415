# The Debian package (scripts/package): what `cmake --install` puts below /usr, with the runtime
# libraries' packages found by dpkg-shlibdeps, the font packages the program draws its text with,
# and maintainer scripts that apply the udev rule at once.
set(TARVIK_MAINTAINER "The Tarvik developers <tarvik@example.org>" CACHE STRING
    "The Debian package's maintainer, a name and an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for a dual-mode gaming mouse")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvik sets up a dual-mode gaming mouse, on its cable or through its 2.4 GHz receiver: DPI levels and their colours, polling rate, lighting, the function of each button, macros, power saving, lift-off distance and debounce. It shows battery and charge state, and a small on-screen display when DPI or polling rate is changed on the mouse itself.")
# The install runs with the prefix /usr below a staging DESTDIR, so that what it decides by the
# prefix (the udev rule's folder, the paths in the manual page) is decided for /usr; without DESTDIR
# CPack would install with the staging folder as the prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVIK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Latin face, Tahoma's stand-in and the Chinese face of the interface, and Qt's Wayland
# platform plugin, which no library of the program links to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wine, fonts-wqy-microhei, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/postinst ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
