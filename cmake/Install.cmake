# bin/tolva finds its assets in ../share/tolva, so the prefix can be anywhere.
install(TARGETS tolva RUNTIME DESTINATION bin)
install(DIRECTORY assets/ "${TOLVA_ASSETS_DIR}/fonts" "${TOLVA_ASSETS_DIR}/sounds" DESTINATION share/tolva)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME com.harrowdell.tolva.svg)

# The desktop entry names the program by its full path, which `cmake --install --prefix` may only now be giving.
install(CODE "set(entry_template \"${CMAKE_SOURCE_DIR}/packaging/com.harrowdell.tolva.desktop.in\")")
install(CODE [[
    get_filename_component(CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)
    set(applications "${CMAKE_INSTALL_PREFIX}/share/applications")
    message(STATUS "Installing: $ENV{DESTDIR}${applications}/com.harrowdell.tolva.desktop")
    configure_file("${entry_template}" "$ENV{DESTDIR}${applications}/com.harrowdell.tolva.desktop" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${applications}/com.harrowdell.tolva.desktop")
    # Registers the link scheme, where the desktop has the tool. A package's own scripts do it for a staged install.
    if(NOT DEFINED ENV{DESTDIR})
        execute_process(COMMAND update-desktop-database --quiet "${applications}" ERROR_QUIET)
    endif()
]])
