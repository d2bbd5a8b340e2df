# One program for each folder of tests/, labelled with the folder's name. The game has process-wide state, so ctest
# runs every test in a process of its own.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# Under the sanitizers the leak checker passes over the system libraries' own leaks, and only theirs.
set(test_environment)
if(KOLVANE_SANITIZE)
  set(test_environment ENVIRONMENT
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/system_leaks.supp:print_suppressions=0)
endif()

kolvane_glob(sources tests/support)
add_library(test_support OBJECT ${sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC playtest_driver GTest::gtest)
kolvane_precompile(test_support tests <gtest/gtest.h>)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*_test.cpp)
list(TRANSFORM test_sources REPLACE "/.*" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)

foreach(folder IN LISTS test_folders)
  kolvane_glob(sources tests/${folder})
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE game playtest_driver test_support GTest::gtest_main)
  kolvane_precompile(test_${folder} tests)
  gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${folder} ${test_environment})
endforeach()
if(KOLVANE_SANITIZE)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_SOURCE_DIR}/cmake/sanitized_window.cmake)
endif()

# Each script in tests/play/ is a test. A line "# options: ..." in it gives playtest's options.
add_custom_target(test_play DEPENDS playtest)
file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/play/*.play)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
foreach(script IN LISTS scripts)
  cmake_path(GET script STEM name)
  file(STRINGS ${script} options REGEX "^# options:" LIMIT_COUNT 1)
  string(REPLACE "# options:" "" options "${options}")
  separate_arguments(options UNIX_COMMAND "${options}")
  add_test(NAME Play.${name} COMMAND playtest script ${script} ${options})
  set_tests_properties(Play.${name} PROPERTIES LABELS play ${test_environment})
endforeach()

add_test(NAME Play.content COMMAND playtest content)
add_test(NAME Play.gallery COMMAND playtest gallery gallery)
set_tests_properties(Play.content Play.gallery PROPERTIES LABELS play ${test_environment})
# The map is framed for the window that it opens in, so labels that collide on a tall or a wide window may not on a
# usual one resized.
foreach(size IN ITEMS 540x1260 720x960)
  add_test(NAME Play.gallery.${size} COMMAND playtest gallery gallery-${size} --size ${size})
  set_tests_properties(Play.gallery.${size} PROPERTIES LABELS play ${test_environment})
endforeach()

# A few whole campaigns, each to its end, with reloads; any logged error fails them. The first also looks at each day's
# screen and map labels in the windows of players, zoomed out too.
foreach(campaign IN ITEMS "steady;Standard;Normal;7;--look" "monkey;Hectic;Hard;5" "steady;Shortened;Easy;3"
    "idle;Infinite;Deathwish;2")
  list(GET campaign 0 player)
  list(GET campaign 1 mode)
  list(GET campaign 2 difficulty)
  list(GET campaign 3 reloadDays)
  list(LENGTH campaign fields)
  set(looks "")
  if(fields GREATER 4)
    list(GET campaign 4 looks)
  endif()
  add_test(NAME Play.campaign.${player}.${mode}.${difficulty}
    COMMAND playtest campaign --player ${player} --mode ${mode} --difficulty ${difficulty} --days 200
      --reload-every ${reloadDays} --seed ${reloadDays} ${looks})
  set_tests_properties(Play.campaign.${player}.${mode}.${difficulty} PROPERTIES LABELS play ${test_environment})
endforeach()

# The fuzzer builds the reader and the records with clang 14, which is stricter than g++ here and there.
add_test(NAME Fuzz.compiles COMMAND tools/fuzz/run --compiles WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Fuzz.compiles PROPERTIES LABELS fuzz)

add_dependencies(test_window kolvane playtest kill_at_step)
# Some read back the pictures that the game draws. Only the headers: the flags would not suit the precompiled ones.
foreach(folder IN ITEMS factions military menu platform)
  target_include_directories(test_${folder} SYSTEM PRIVATE ${HOST_INCLUDE_DIRS})
endforeach()
add_dependencies(test_notifications playtest)
add_dependencies(test_core playtest kill_at_step)

# The online tests talk to a real HTTPS server on loopback.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
target_link_libraries(test_online PRIVATE PkgConfig::HTTPLIB)

# Each contract header must compile on its own, so every one is included alone in a file of its own, without the
# precompiled standard library.
file(GLOB contracts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*/api/*.h)
set(sources)
foreach(header IN LISTS contracts)
  string(REPLACE "/" "_" name ${header})
  file(CONFIGURE OUTPUT contracts/${name}.cpp CONTENT "#include \"${header}\"\n")
  list(APPEND sources ${PROJECT_BINARY_DIR}/contracts/${name}.cpp)
endforeach()
add_library(contract_headers OBJECT ${sources})
target_include_directories(contract_headers PRIVATE src)
target_compile_options(contract_headers PRIVATE -O0)

# Preloaded into a program, it kills it at a chosen step of writing its files (see its first lines).
add_library(kill_at_step MODULE tools/faults/kill_at_step.cpp)
set_target_properties(kill_at_step PROPERTIES PREFIX "")
target_compile_options(kill_at_step PRIVATE -fno-sanitize=all)
target_link_options(kill_at_step PRIVATE -fno-sanitize=all)
target_link_libraries(kill_at_step PRIVATE ${CMAKE_DL_LIBS})

# Preloaded into the game, it makes the game fail once its display is lost (see its first lines).
add_library(fail_on_lost_display MODULE tools/faults/fail_on_lost_display.cpp)
set_target_properties(fail_on_lost_display PROPERTIES PREFIX "")
target_compile_options(fail_on_lost_display PRIVATE -fno-sanitize=all)
target_link_options(fail_on_lost_display PRIVATE -fno-sanitize=all)
target_link_libraries(fail_on_lost_display PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(test_window fail_on_lost_display)

# The random kills measure counts only the runs that the kill tool killed.
add_test(NAME Faults.random_kills COMMAND tools/faults/random_kills_test ${PROJECT_BINARY_DIR}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Faults.random_kills PROPERTIES LABELS faults)

# The payments are tried under kills, in playtest.
add_dependencies(test_menu playtest kill_at_step)
add_dependencies(test_online playtest kill_at_step)
