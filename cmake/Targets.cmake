# What every target of the project shares: warnings, ccache and the precompiled header.

find_program(TOLVA_CCACHE ccache)
if(TOLVA_CCACHE)
    # Relative paths let several checkouts share the cache; the sloppiness lets it cache users of precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${TOLVA_CCACHE}")
endif()

# A field left out of a designated initialiser is meant to take its default.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
                    -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own strings and optionals, for sound code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Not the JSON library: g++ would instantiate its templates again in every file, which doubles the time of a small one.
set(TOLVA_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a library that holds nothing but a precompiled header, for other targets to reuse.
function(tolva_precompiled_header name)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

tolva_precompiled_header(tolva_precompiled ${TOLVA_PRECOMPILED_HEADERS})

# Sets `variable` to the sources under a folder of the current directory, without its main.cpp.
function(tolva_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library tolva_<name> from a folder of the current directory; the remaining arguments are what it stands on.
function(tolva_folder name folder)
    tolva_sources(sources ${folder})
    add_library(tolva_${name} STATIC ${sources} "${CMAKE_BINARY_DIR}/tolva_precompiled.cpp")
    target_link_libraries(tolva_${name} PUBLIC ${ARGN})
    target_precompile_headers(tolva_${name} REUSE_FROM tolva_precompiled)
endfunction()
