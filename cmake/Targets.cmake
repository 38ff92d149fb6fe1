# The kinds of target in this project. Each takes every source file below its folder.

include(GoogleTest)

# Parsing headers and instantiating their templates is most of the cost of a small file, so the ones that nearly
# every file includes are compiled once.
set(PLATFORM_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <platform/core/Runtime.h> <platform/core/Value.h> <platform/display/Sprite.h>
    <platform/display/Stage.h> <platform/library/MovieClip.h> <platform/tween/Tweener.h>)
set(ENGINE_HEADERS <engine/dynamics/Bundle.h> <engine/dynamics/Entity.h> <engine/dynamics/MetaData.h>)

function(add_header_cache name optimisation)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/HeaderCache.cpp)
    target_compile_options(${name} PRIVATE ${optimisation})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A precompiled header names its checkout, so ccache neither stores it nor hashes it. Its sources are hashed
    # with every file that uses it.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

add_header_cache(platform_headers ${KEEPSMASH_OPTIMISATION} ${PLATFORM_HEADERS})
add_header_cache(engine_headers ${KEEPSMASH_OPTIMISATION} ${PLATFORM_HEADERS} ${ENGINE_HEADERS})
add_header_cache(test_headers -O0 ${PLATFORM_HEADERS} <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gtest)

set(BUILT_ON_ENGINE engine common ui games maps editors shares screens shell)

function(compile_optimised target)
    target_compile_options(${target} PRIVATE ${KEEPSMASH_OPTIMISATION})
    if(target IN_LIST BUILT_ON_ENGINE)
        target_precompile_headers(${target} REUSE_FROM engine_headers)
    else()
        target_precompile_headers(${target} REUSE_FROM platform_headers)
    endif()
endfunction()

# Test bodies gain nothing from optimisation and take three times as long to compile with it.
function(compile_for_tests target)
    target_compile_options(${target} PRIVATE -O0)
    target_precompile_headers(${target} REUSE_FROM test_headers)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# keepsmash_library(<name> <folder> [USES <target>...] [HIDES <target>...])
# What a library HIDES is not passed on to those who use it.
function(keepsmash_library name folder)
    cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/HeaderCache.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    compile_optimised(${name})
endfunction()

# keepsmash_tests(<name> LABEL <label>... [FOLDER <folder>] [REPLAY] [USES <target>...] [ENVIRONMENT <VAR=value>...])
# Builds `test_<name>`. REPLAY marks long castle replays, which the sanitizer run leaves out: they keep their labels
# and also carry the first one followed by "-replay".
function(keepsmash_tests name)
    cmake_parse_arguments(ARG "REPLAY" "FOLDER" "LABEL;USES;ENVIRONMENT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${ARG_USES} test_support GTest::gtest_main)
    compile_for_tests(test_${name})
    add_dependencies(test_${name} data)
    if(ARG_REPLAY)
        list(GET ARG_LABEL 0 first)
        list(APPEND ARG_LABEL ${first}-replay)
    endif()
    set(properties "")
    if(ARG_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX ${name}.
        NO_PRETTY_VALUES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES ${properties})
    # Discovery would split a list of labels into properties, so they are set once the tests are known.
    set(labelling ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_labels.cmake)
    file(WRITE ${labelling} "foreach(test IN LISTS test_${name}_TESTS)\n"
                            "    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARG_LABEL}\")\n"
                            "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labelling})
endfunction()

# keepsmash_bench(<name> <source>... [USES <target>...])
# Builds `bench_<name>`, which `./check bench` runs.
function(keepsmash_bench name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(bench_${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(bench_${name} PRIVATE ${ARG_USES} bench_support)
    compile_optimised(bench_${name})
    add_dependencies(bench_${name} data)
    add_dependencies(benchmarks bench_${name})
endfunction()

# Adds each folder below the current one that has a CMakeLists.txt.
function(add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
