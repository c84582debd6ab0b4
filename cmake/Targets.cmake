# Helpers that keep every folder's build rules to one line: sources are found by glob, so adding
# a file to a folder needs no edit here.

function(lp_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# lp_library(name DIRS dir... [LINKS lib...]): a static library from the .cpp files of the
# folders, or an interface library while a folder holds only headers.
function(lp_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    lp_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# lp_test(area [LINKS lib...] [LABELS label...]): one GoogleTest binary, test_<area>, from the
# .cpp files of tests/<area>/.
function(lp_test area)
  cmake_parse_arguments(ARG "" "" "LINKS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${area} ${sources})
  target_link_libraries(test_${area} PRIVATE ${ARG_LINKS} GTest::gtest_main GTest::gmock)
  lp_warnings(test_${area})
  target_compile_definitions(test_${area} PRIVATE
    LILYPATH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    LILYPATH_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60)
  # Labels are set by a script included after the discovered tests: a list of labels passed
  # through gtest_discover_tests would be split into separate arguments and lose all but one.
  set(labels "${area};${ARG_LABELS}")
  set(label_script "${CMAKE_CURRENT_BINARY_DIR}/test_${area}_labels.cmake")
  file(WRITE "${label_script}"
    "if(test_${area}_TESTS)\n  set_tests_properties(\${test_${area}_TESTS} PROPERTIES LABELS \"${labels}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_script}")
endfunction()

# lp_bench(name SOURCES file... [LINKS lib...]): a Google Benchmark binary.
function(lp_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT LILYPATH_BENCHMARKS)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
  lp_warnings(${name})
endfunction()

# lp_add_subdirectories(): adds every folder below the current one that has its own
# CMakeLists.txt (one test area, benchmark area or tool each).
function(lp_add_subdirectories)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
