# Gathers what the game reads at run time in the build's share/tolva: assets/ (as links, so an edit shows at the next
# launch) and the font. The sound maker adds the sounds.
find_file(TOLVA_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
configure_file("${TOLVA_FONT}" "${TOLVA_ASSETS_DIR}/fonts/Quicksand-Bold.ttf" COPYONLY)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/assets" "${CMAKE_SOURCE_DIR}/assets/*")
foreach(entry IN LISTS entries)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets/${entry}" "${TOLVA_ASSETS_DIR}/${entry}" SYMBOLIC)
endforeach()

# Whatever runs the game depends on this; a tool that makes assets adds its own target to it.
add_custom_target(tolva_assets)
