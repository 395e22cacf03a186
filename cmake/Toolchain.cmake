# How everything is compiled and linked.

option(SKARVEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(SKARVEL_WARNINGS_AS_ERRORS "Fail the build on any warning" "$ENV{CI}")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# A battle must come out the same on every machine, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(SKARVEL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(SKARVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# These settings let ccache work with precompiled headers and share its results between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
set(PROTOBUF_HEADERS
    <google/protobuf/generated_message_reflection.h> <google/protobuf/map_entry.h> <google/protobuf/map_field_inl.h>
    <google/protobuf/message.h> <google/protobuf/timestamp.pb.h>)

# Sets `result` to every source file under the given folders.
function(sources_under result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources) # TEMPORARY
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "__attribute__((weak)) int main() {}")
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
