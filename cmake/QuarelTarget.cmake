# Common compile settings of every target of the suite.
function(quarel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  # GCC 12's optimiser reports impossible overlaps inside std::string concatenation (GCC bug 105329);
  # the warning says nothing about our code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(QUAREL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(QUAREL_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz programs link the fuzzer itself.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# The .cpp files below the current folder, without those of the sub-folders named in ARGN (an area's
# sub-folder that is a library or test program of its own).
function(quarel_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(dir IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One library per area of src/; its sources are every .cpp below the folder but the EXCLUDE_DIRS.
function(quarel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS;EXCLUDE_DIRS" ${ARGN})
  quarel_sources(sources ${ARG_EXCLUDE_DIRS})
  if(NOT sources)
    # An area whose code has not come yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  quarel_target_defaults(${name})
endfunction()

# The environment of a list of discovered tests (gtest_discover_tests passes one variable only): the test
# data, windows opened offscreen, leaks inside system libraries suppressed (tests/lsan_suppressions.txt),
# and the extra variables given.
function(quarel_test_environment name list)
  set(environment_script ${CMAKE_CURRENT_BINARY_DIR}/${list}_environment.cmake)
  set(extra "")
  foreach(variable IN LISTS ARGN)
    string(APPEND extra ";${variable}")
  endforeach()
  file(WRITE ${environment_script}
       "if(${list})\n"
       "  set_tests_properties(\${${list}} PROPERTIES ENVIRONMENT \""
       "QUAREL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;QT_QPA_PLATFORM=offscreen;"
       "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt${extra}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
endfunction()

# One test program per area of tests/; its sources are every .cpp below the folder but the EXCLUDE_DIRS.
# Each of its tests runs on a printer system of its own (tests/support/eget_printersystem.h).
function(quarel_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE_DIRS" ${ARGN})
  quarel_sources(sources ${ARG_EXCLUDE_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/printersystem_pr_test.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} quarel_test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  quarel_target_defaults(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  quarel_test_environment(${name} ${name}_TESTS)
endfunction()

# The printing tests of a test program (a gtest filter) once more, each with a CUPS server of its own
# whose default printer is a queue named "PDF", as on an accountant's desktop; their names end in
# ".MedStandardprinter". Their ordinary run sees no printer at all.
function(quarel_print_tests name filter)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${filter}" TEST_SUFFIX ".MedStandardprinter"
                       TEST_LIST ${name}_PRINT_TESTS)
  quarel_test_environment(${name} ${name}_PRINT_TESTS QUAREL_TEST_CUPS_STANDARD=PDF)
endfunction()
