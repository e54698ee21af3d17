# Rasterises the program's own artwork at build time. Every SVG under
# qml/Resources/Themes/Images/art/ becomes a PNG of the same relative path
# under qrc:/Resources/Themes/Images/, and a "@2x" one of twice the size; the
# spinner template loading02.svg.in becomes the animated "loading02.gif". The
# files land in the build tree and reach the resources through
# XW_GENERATED_RESOURCES; the target xw_artwork makes sure they exist before
# rcc runs.

find_program(RSVG_CONVERT rsvg-convert)
find_program(IM_CONVERT NAMES convert magick)
set(XW_ART_SRC "${CMAKE_SOURCE_DIR}/qml/Resources/Themes/Images/art")
set(XW_ART_OUT "${CMAKE_BINARY_DIR}/artwork/Resources/Themes/Images")
set(XW_ARTWORK_FILES "")

if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert not found (librsvg2-bin): the artwork is missing from the resources")
else()
  file(GLOB_RECURSE _art_svgs CONFIGURE_DEPENDS RELATIVE "${XW_ART_SRC}" "${XW_ART_SRC}/*.svg")
  foreach(rel ${_art_svgs})
    string(REGEX REPLACE "\\.svg$" ".png" png_rel "${rel}")
    set(out "${XW_ART_OUT}/${png_rel}")
    get_filename_component(out_dir "${out}" DIRECTORY)
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND ${RSVG_CONVERT} -f png -o "${out}" "${XW_ART_SRC}/${rel}"
      DEPENDS "${XW_ART_SRC}/${rel}"
      COMMENT "Artwork ${png_rel}" VERBATIM)
    list(APPEND XW_ARTWORK_FILES "${out}")
    list(APPEND XW_GENERATED_RESOURCES "Resources/Themes/Images/${png_rel}|${out}")
    # Twice the pixels beside it: Qt Quick takes "name@2x.png" on screens of device
    # pixel ratio above 1 (125 %, 150 %, 200 %), so the artwork stays sharp there.
    string(REGEX REPLACE "\\.png$" "@2x.png" png2x_rel "${png_rel}")
    set(out2x "${XW_ART_OUT}/${png2x_rel}")
    add_custom_command(OUTPUT "${out2x}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND ${RSVG_CONVERT} -z 2 -f png -o "${out2x}" "${XW_ART_SRC}/${rel}"
      DEPENDS "${XW_ART_SRC}/${rel}"
      COMMENT "Artwork ${png2x_rel}" VERBATIM)
    list(APPEND XW_ARTWORK_FILES "${out2x}")
    list(APPEND XW_GENERATED_RESOURCES "Resources/Themes/Images/${png2x_rel}|${out2x}")
  endforeach()

  # The busy spinner: twelve frames of the template, turned 30 degrees apart.
  if(IM_CONVERT)
    set(_frames "")
    set(_frame_dir "${CMAKE_BINARY_DIR}/artwork/frames")
    foreach(i RANGE 0 11)
      math(EXPR ANGLE "360 - ${i} * 30")  # turns clockwise, head first
      configure_file("${XW_ART_SRC}/loading02.svg.in" "${_frame_dir}/loading02_${i}.svg" @ONLY)
      set(png "${_frame_dir}/loading02_${i}.png")
      add_custom_command(OUTPUT "${png}"
        COMMAND ${RSVG_CONVERT} -f png -o "${png}" "${_frame_dir}/loading02_${i}.svg"
        DEPENDS "${_frame_dir}/loading02_${i}.svg" VERBATIM)
      list(APPEND _frames "${png}")
    endforeach()
    set(gif "${XW_ART_OUT}/loading02.gif")
    add_custom_command(OUTPUT "${gif}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${XW_ART_OUT}"
      COMMAND ${IM_CONVERT} -delay 8 -dispose Background -loop 0 ${_frames} "${gif}"
      DEPENDS ${_frames}
      COMMENT "Artwork loading02.gif" VERBATIM)
    list(APPEND XW_ARTWORK_FILES "${gif}")
    list(APPEND XW_GENERATED_RESOURCES "Resources/Themes/Images/loading02.gif|${gif}")
  else()
    message(WARNING "ImageMagick convert not found: loading02.gif is missing from the resources")
  endif()
endif()

add_custom_target(xw_artwork ALL DEPENDS ${XW_ARTWORK_FILES})
