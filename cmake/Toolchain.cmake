# How everything is compiled and linked.

option(SKARVEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(SKARVEL_BUNDLE "Compile the files of a module together, for a fast cold build" OFF)
option(SKARVEL_WARNINGS_AS_ERRORS "Fail the build on any warning" "$ENV{CI}")

set(BUNDLE_SIZE 20)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# A battle must come out the same on every machine, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(SKARVEL_BUNDLE)
    # A bundled file is an included one, which the compiler would take for a header that leaks local types.
    add_compile_options(-Wno-subobject-linkage)
endif()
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

# Sets `result` to what must be compiled for the sources under the given folders.
function(sources_under result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(SKARVEL_BUNDLE)
        bundle(sources ${sources})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Most of the time that a small file takes goes into the standard library's templates, so the files of one module
# (src/Engine/UI, tests/Game/Battle) are compiled together. Their file-local names must therefore differ. CMake's own
# unity files would hold absolute paths, which keep ccache from sharing them between checkouts.
function(bundle result)
    set(folder ${PROJECT_BINARY_DIR}/bundles)
    foreach(source IN LISTS ARGN)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        if(path MATCHES "/Main\\.cpp$") # A library leaves its program's entry point out.
            list(APPEND files ${source})
            continue()
        endif()
        string(REGEX MATCH "^[^/]+/([^/]+/)?([^/]+/)?" module ${path})
        string(REPLACE "/" "." module ${module})
        list(APPEND members_${module} ${source})
        list(LENGTH members_${module} count)
        math(EXPR number "(${count} - 1) / ${BUNDLE_SIZE}")

        file(RELATIVE_PATH include ${folder} ${source})
        string(APPEND text_${module}${number} "#include \"${include}\"\n")
        list(APPEND bundles ${module}${number})
    endforeach()

    list(REMOVE_DUPLICATES bundles)
    foreach(name IN LISTS bundles)
        file(CONFIGURE OUTPUT ${folder}/${name}.cpp CONTENT "${text_${name}}")
        list(APPEND files ${folder}/${name}.cpp)
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()
