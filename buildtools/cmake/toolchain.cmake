# Compiler, linker and cache settings.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# These flags shape the language, so precompiled headers and the reflection generator are given them too.
set(VORDA_LANGUAGE_FLAGS
    -std=c++20 -fPIC -pthread
    -ffp-contract=off # Battle results must not depend on fused multiply-add.
    -DGLM_FORCE_CTOR_INIT -DFMT_SHARED)

# A script hot-fix overwrites the padded entry of a method. Without interposition the optimiser would inline calls
# within one file, and those would miss the patch. Inline functions are never patched, so they are hidden, which exempts
# them: otherwise not even a vector's operator[] could be inlined.
set(VORDA_HOTFIX_FLAGS -fpatchable-function-entry=5 -fsemantic-interposition -fvisibility-inlines-hidden)
# Only x86-64 has the slots; on 32-bit ARM a hot-fix is refused.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
  set(VORDA_HOTFIX_FLAGS "")
endif()

add_compile_options(
  ${VORDA_LANGUAGE_FLAGS} -ffile-compilation-dir=.
  -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -Wno-range-loop-construct)
add_link_options(-fuse-ld=mold -pthread)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Paths are made relative to the checkout, so that all checkouts share one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
