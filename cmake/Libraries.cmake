# Third-party libraries. Only glm, fmt and JSON may be seen outside src/platform.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 x11 egl glesv2 librsvg-2.0 pangocairo pangoft2 fontconfig openal stb libcurl cpp-httplib bullet)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::SYSTEM box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
