# Language level, warnings, the two build types, and the tools that speed a build up.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Set-up records name only the members that differ from their defaults, and GCC 12 reports
# overlapping copies inside std::string that are not there. Small vectors are meant to be copied.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict
    -Wno-range-loop-construct)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED
    "-g1 -fPIC -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

if(CMAKE_BUILD_TYPE STREQUAL "Checked")
    # With each area a closed shared library, a call against the grain fails to link.
    set(BUILD_SHARED_LIBS ON)
    add_link_options(LINKER:--no-undefined)
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
