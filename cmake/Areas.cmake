# An area is a folder of sources that becomes one library and sees only the areas it uses.

set(NIMBROOK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

function(nimbrook_area name folder)
    cmake_parse_arguments(PARSE_ARGV 2 AREA "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${AREA_USES})
        return()
    endif()
    add_library(${name} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC common_libraries ${AREA_USES})
    target_precompile_headers(${name} PRIVATE ${NIMBROOK_COMMON_HEADERS})
    # One set of flags for every area lets ccache serve them all the same precompiled header.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(nimbrook_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" USES)
    add_executable(${name} ${PROGRAM_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
    add_dependencies(${name} assets)
    if(CMAKE_BUILD_TYPE STREQUAL "Checked")
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    endif()
endfunction()
