# Every library comes from the system; tools/packages.txt lists the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes Libraries::<name> from pkg-config modules. It takes their headers and libraries but none of their macros, which
# would keep the folders from sharing one precompiled header.
function(tolva_library name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(Libraries::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(Libraries::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Libraries::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

tolva_library(Fmt fmt)
tolva_library(Sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
tolva_library(Gles glesv2)
tolva_library(Sqlite sqlite3)
tolva_library(Curl libcurl)
tolva_library(Crypto libcrypto)
tolva_library(ImGui imgui stb)

if(TOLVA_DEVELOPMENT)
    tolva_library(GoogleTest gmock gtest)
    tolva_library(HttpServer cpp-httplib openssl zlib)
    tolva_library(Benchmark benchmark)
endif()
