# The installed layout (cmake --install, and the .deb built from it):
#   <prefix>/lib/qyclient/qyclient           the program; its folder is the "program folder"
#   <prefix>/bin/qyclient                    link to it, for the menu entry and the shell
#   <prefix>/share/qyclient/ruffle/          the stroke-order (Flash) emulator
#   <prefix>/share/applications/qyclient.desktop
#   <prefix>/share/icons/hicolor/NxN/apps/qyclient.png   48 to 256, from the logo artwork
#   <prefix>/share/doc/qyclient/copyright
# Nothing is read from the build or source tree at run time. The program writes
# nothing here: its folder is not the user's, so settings and caches go to the
# user's own folders (LNAppPaths). An administrator's "api_url" goes in
# XW_SYSTEM_CONFIG_DIR/qyclient.ini (/etc/qyclient for the package).

# XW_PROGRAM_DIR, XW_DATA_DIR and XW_DATA_FROM_PROGRAM come from the top CMakeLists.txt.

install(TARGETS qyclient RUNTIME DESTINATION "${XW_PROGRAM_DIR}")
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  file(RELATIVE_PATH _target \"/${CMAKE_INSTALL_BINDIR}\" \"/${XW_PROGRAM_DIR}/${PROJECT_NAME}\")
  message(STATUS \"Installing: \${_bin}/${PROJECT_NAME} -> \${_target}\")
  file(CREATE_LINK \"\${_target}\" \"\${_bin}/${PROJECT_NAME}\" SYMBOLIC)
")

set(XW_RUFFLE_SRC "${CMAKE_SOURCE_DIR}/third_party/ruffle")
if(EXISTS "${XW_RUFFLE_SRC}/ruffle.js")
  install(DIRECTORY "${XW_RUFFLE_SRC}/" DESTINATION "${XW_DATA_DIR}/ruffle"
    FILES_MATCHING PATTERN "*.js" PATTERN "*.wasm" PATTERN "LICENSE_*" PATTERN "package.json")
else()
  message(WARNING "Ruffle missing (${XW_RUFFLE_SRC}, run scripts/setup.sh): the stroke-order animations are not installed")
endif()

# Menu entry.
configure_file("${CMAKE_SOURCE_DIR}/packaging/qyclient.desktop.in" "${CMAKE_BINARY_DIR}/packaging/${PROJECT_NAME}.desktop" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${PROJECT_NAME}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# The program's icon: the square seal of the logo artwork, cut out of logo.svg by
# its view box and rasterised per size.
set(XW_ICON_SIZES 48 64 128 256)
set(_logo "${CMAKE_SOURCE_DIR}/qml/Resources/Themes/Images/art/Main/logo.svg")
file(READ "${_logo}" _svg)
string(REGEX REPLACE "<svg ([^>]*)width=\"460\" height=\"144\" viewBox=\"0 0 460 144\""
  "<svg \\1width=\"124\" height=\"124\" viewBox=\"6 10 124 124\"" _icon_svg "${_svg}")
if(_icon_svg STREQUAL _svg)
  message(FATAL_ERROR "${_logo}: its size changed; update the icon's view box in cmake/XwInstall.cmake")
endif()
set(_icon_src "${CMAKE_BINARY_DIR}/packaging/icon/${PROJECT_NAME}.svg")
file(CONFIGURE OUTPUT "${_icon_src}" CONTENT "${_icon_svg}")
set(_icons "")
if(RSVG_CONVERT)
  foreach(size ${XW_ICON_SIZES})
    set(png "${CMAKE_BINARY_DIR}/packaging/icon/${size}x${size}/${PROJECT_NAME}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging/icon/${size}x${size}"
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -f png -o "${png}" "${_icon_src}"
      DEPENDS "${_icon_src}" COMMENT "Icon ${size}x${size}" VERBATIM)
    list(APPEND _icons "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
else()
  message(WARNING "rsvg-convert not found (librsvg2-bin): the program's icon is not installed")
endif()
add_custom_target(xw_icons ALL DEPENDS ${_icons})

install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
