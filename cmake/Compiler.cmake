# How everything is compiled.

option(KEEPSMASH_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(KEEPSMASH_FUZZ "Build with libFuzzer's coverage" OFF)
option(KEEPSMASH_WERROR "Treat warnings as errors" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find their data beside themselves, so they all live at the top of the build tree.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Recorded throws must replay bit for bit in every build, so multiplies and adds are never fused.
add_compile_options(-gline-tables-only -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
add_compile_options(-pthread)
add_link_options(-pthread)
# Debian 12's std::stable_sort calls a function that it has itself marked as deprecated.
add_compile_options(-Wno-deprecated-declarations)
if(KEEPSMASH_WERROR)
    add_compile_options(-Werror)
endif()

if(KEEPSMASH_SANITIZE)
    set(KEEPSMASH_OPTIMISATION -O1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    set(KEEPSMASH_OPTIMISATION -O2)
endif()

if(KEEPSMASH_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    # CMake would also name the precompiled header's source, by a full path that ccache leaves as it is.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
