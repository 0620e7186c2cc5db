# The assets are built into build/assets, which both presets share. The tool itself knows what is
# out of date, so the target always runs.

add_custom_target(assets ALL
    COMMAND ${PROJECT_SOURCE_DIR}/tools/build-assets
    COMMENT "Checking the assets"
    VERBATIM)

# The app's own files go where the child's data never is: under a user's prefix `~/.local`,
# `share/nimbrook` is the data folder (`$XDG_DATA_HOME/nimbrook`), which an uninstall must leave.
# The program finds them from its own place.
set(NIMBROOK_ASSET_DESTINATION ${CMAKE_INSTALL_DATADIR}/games/nimbrook)
file(RELATIVE_PATH NIMBROOK_ASSETS_FROM_PROGRAM
    /${CMAKE_INSTALL_BINDIR} /${NIMBROOK_ASSET_DESTINATION})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/build/assets/ DESTINATION ${NIMBROOK_ASSET_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/build/assets/art/cast/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME nimbrook.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/nimbrook.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
