# Builds the Qt resource file of the program from the qml/ tree: every file
# under qml/ keeps its relative path, so qml/Windows/WndSplash.qml becomes
# qrc:/Windows/WndSplash.qml and qml/Resources/Themes/... becomes
# qrc:/Resources/Themes/.... Generated files (artwork rasterised at build time)
# are listed in XW_GENERATED_RESOURCES as "alias|absolute path" pairs.

set(XW_FA_DIR "${CMAKE_SOURCE_DIR}/third_party/fontawesome/webfonts")

file(GLOB_RECURSE XW_QML_FILES CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/qml"
  "${CMAKE_SOURCE_DIR}/qml/*")
list(FILTER XW_QML_FILES EXCLUDE REGEX "(^|/)art/")      # SVG sources of artwork
list(FILTER XW_QML_FILES EXCLUDE REGEX "\\.(svg\\.in|md)$")

set(_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
foreach(f ${XW_QML_FILES})
  string(APPEND _qrc "  <file alias=\"${f}\">${CMAKE_SOURCE_DIR}/qml/${f}</file>\n")
endforeach()
foreach(face "Font Awesome 5 Free-Solid-900.otf|fa-solid-900.ttf"
             "Font Awesome 5 Brands-Regular-400.otf|fa-brands-400.ttf"
             "Font Awesome 5 Free-Regular-400.otf|fa-regular-400.ttf")
  string(REPLACE "|" ";" parts "${face}")
  list(GET parts 0 alias)
  list(GET parts 1 file)
  if(EXISTS "${XW_FA_DIR}/${file}")
    string(APPEND _qrc "  <file alias=\"Resources/fa_otfs/${alias}\">${XW_FA_DIR}/${file}</file>\n")
  else()
    message(WARNING "Font Awesome face missing: ${XW_FA_DIR}/${file} (run scripts/setup.sh)")
  endif()
endforeach()
foreach(pair ${XW_GENERATED_RESOURCES})
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 alias)
  list(GET parts 1 path)
  string(APPEND _qrc "  <file alias=\"${alias}\">${path}</file>\n")
endforeach()
string(APPEND _qrc "</qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/xw_resources.qrc" CONTENT "${_qrc}")
set(XW_QRC_FILES "${CMAKE_BINARY_DIR}/xw_resources.qrc")
