# Two build types: Release, which players get, and Quick, which leaves the game unoptimised so that it compiles fast.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Quick" FORCE)
endif()
# At -O3 g++ 12 gives false -Wrestrict warnings.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_QUICK "")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The rules must give the same numbers on every processor: no fused multiply-add, and overflow wraps.
add_compile_options(-ffp-contract=off -fwrapv -g1 -pipe -ffunction-sections -fdata-sections)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -Wno-psabi)
add_compile_definitions(KOLVANE_VERSION="${PROJECT_VERSION}")
add_link_options(-Wl,--gc-sections)

if(KOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()

# These settings let ccache work with a precompiled header, and let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Gives a target the precompiled standard library of its group, whose targets are all compiled alike.
function(kolvane_precompile target group)
  if(group MATCHES "engine|host")
    target_compile_options(${target} PRIVATE -O2)
  elseif(group STREQUAL "tests")
    target_compile_options(${target} PRIVATE -O0)
  endif()
  get_property(owner GLOBAL PROPERTY precompiled_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    return()
  endif()
  set_property(GLOBAL PROPERTY precompiled_${group} ${target})
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional>
    <map> <memory> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector> ${ARGN})
endfunction()
