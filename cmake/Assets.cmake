# The assets are built into build/assets, which both presets share. The tool itself knows what is
# out of date, so the target always runs.

add_custom_target(assets ALL
    COMMAND ${PROJECT_SOURCE_DIR}/tools/build-assets
    COMMENT "Checking the assets"
    VERBATIM)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/build/assets/ DESTINATION share/nimbrook)
install(FILES ${PROJECT_SOURCE_DIR}/build/assets/art/cast/icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME nimbrook.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/nimbrook.desktop DESTINATION share/applications)
