# The Debian package (scripts/package): what `cmake --install` puts below /usr, with the runtime
# libraries' packages found by dpkg-shlibdeps, the font packages the program draws its text with,
# and maintainer scripts that apply the udev rule at once. lintian finds nothing to say about it
# (tests/packaging/deb_package.sh).
set(TARVIK_MAINTAINER "The Tarvik developers <tarvik@example.org>" CACHE STRING
    "The Debian package's maintainer, a name and an e-mail address")

# The documents Debian asks of every package, installed by every install so that the package holds
# exactly what an install holds: the licences in machine-readable form (the GPL's text is the
# system's own copy, /usr/share/common-licenses/GPL-3, so LICENSE itself is not installed) and a
# changelog entry for this version, compressed without a time stamp so that builds compare equal.
# The package is built from the upstream sources by upstream, a native package in Debian's terms:
# its changelog is changelog.gz, not changelog.Debian.gz.
string(SUBSTRING "${TARVIK_RELEASE_DATE}" 0 4 TARVIK_COPYRIGHT_YEAR)
execute_process(COMMAND date -u -R -d "${TARVIK_RELEASE_DATE}" OUTPUT_VARIABLE TARVIK_CHANGELOG_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(debian_docs ${CMAKE_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in ${debian_docs}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${debian_docs}/changelog @ONLY)
add_custom_command(
  OUTPUT ${debian_docs}/changelog.gz
  COMMAND ${TARVIK_GZIP} -9 -n -f -k ${debian_docs}/changelog
  DEPENDS ${debian_docs}/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(tarvik_debian_docs ALL DEPENDS ${debian_docs}/changelog.gz)
install(FILES ${debian_docs}/copyright ${debian_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvik)
tarvik_install_destinations(${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# A stripping install (CPack's, or cmake --install --strip) strips the program as plain `strip`
# does, which keeps the compiler's name and version (.comment); Debian's tools take that and .note
# out as well.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  include(\"${PROJECT_SOURCE_DIR}/cmake/TarvikInstallTime.cmake\")
  tarvik_install_path(program \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tarvik>\")
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${program}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for a dual-mode gaming mouse")
# The control file's description, in lines that fit 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tarvik sets up a dual-mode gaming mouse, on its cable or through its 2.4 GHz"
  "receiver: DPI levels and their colours, polling rate, lighting, the function"
  "of each button, macros, power saving, lift-off distance and debounce. It"
  "shows battery and charge state, and a small on-screen display when DPI or"
  "polling rate is changed on the mouse itself.")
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
