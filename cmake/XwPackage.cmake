# The Debian package (scripts/package.sh runs cpack on a build configured for /usr).
# Depends: the shared libraries the program links, found by dpkg-shlibdeps, plus
# what it loads at run time that no linker sees.
set(XW_RUNTIME_DEPENDS
  # QML modules the screens import (QtQuick, Controls 2, Templates 2, Window,
  # Layouts, Graphical Effects, Dialogs, Multimedia) and the web engine's
  qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-window2 qml-module-qtquick-layouts qml-module-qtgraphicaleffects
  qml-module-qtquick-dialogs qml-module-qtmultimedia qml-module-qtwebengine
  # the settings database's driver
  libqt5sql5-sqlite
  # the default player: Qt Multimedia's GStreamer back end with HTTP source, MP4 demuxer and decoders
  libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # the VLC player: demuxers, decoders, HTTP access and the memory video output
  vlc-plugin-base
  # the faces the theme maps the Windows fonts onto
  fonts-noto-cjk fonts-arphic-ukai)
list(JOIN XW_RUNTIME_DEPENDS ", " _depends)

# Debian wants a changelog beside the copyright; the package is native (no Debian revision).
string(TIMESTAMP _changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(XW_MAINTAINER "Qingyantang Support <support@qingyan.cn>")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog" CONTENT
"${PROJECT_NAME} (${PROJECT_VERSION}) stable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${XW_MAINTAINER}  ${_changelog_date}
")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
  COMMAND gzip -n -9 -c "${CMAKE_BINARY_DIR}/packaging/changelog" > "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
  DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog" VERBATIM)
# The manual page, compressed as Debian keeps them.
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/qyclient.1.gz"
  COMMAND gzip -n -9 -c "${CMAKE_SOURCE_DIR}/packaging/qyclient.1" > "${CMAKE_BINARY_DIR}/packaging/qyclient.1.gz"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/qyclient.1" VERBATIM)
add_custom_target(xw_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog.gz" "${CMAKE_BINARY_DIR}/packaging/qyclient.1.gz")
install(FILES "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${CMAKE_BINARY_DIR}/packaging/qyclient.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Qingyantang")
set(CPACK_PACKAGE_CONTACT "${XW_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese character and calligraphy teaching client (off-school edition)")
set(CPACK_PACKAGE_DESCRIPTION "青砚堂校外版, the teacher's desktop client of the Qingyantang platform for
teaching Chinese characters and calligraphy: textbook lessons for hard-pen
writing and literacy, course videos (streamed or kept in a local cache),
classes and homework. Settings and caches are kept per user.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_depends}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
include(CPack)
