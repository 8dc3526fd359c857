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

# The test files (*_test.cpp) of a test program are compiled in batches, several in one compilation:
# the headers that nearly every test reads (gtest, the standard library, the area's own) are read and
# their code generated once per batch instead of once per file, which cuts the compile time of the
# tests to about a third (precompiled headers cut nothing measurable). A file goes to the batch its
# path hashes to, so that adding a test file changes one batch only; a batch file includes its test
# files by their path relative to the build folder, so that it compiles the same in every checkout
# and a compiler cache filled in one serves another. The files of a batch share one translation
# unit: what a test file declares in its unnamed namespace needs a name that no other test file of
# the program gives to something else (a clash is a compile error that names both places). Answers
# in out_var the sources of the program.
set(QUAREL_TEST_BATCH_SIZE 8)
function(quarel_test_batches name out_var)
  set(single "")
  set(tests "")
  foreach(source IN LISTS ARGN)
    if(source MATCHES "_test\\.cpp$")
      list(APPEND tests ${source})
    else()
      list(APPEND single ${source})
    endif()
  endforeach()
  list(LENGTH tests count)
  if(count LESS 2)
    set(${out_var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  # A power of two batches, about QUAREL_TEST_BATCH_SIZE files each: their number changes only when
  # the number of files doubles or halves.
  set(batches 1)
  math(EXPR wanted "(${count} + ${QUAREL_TEST_BATCH_SIZE} - 1) / ${QUAREL_TEST_BATCH_SIZE}")
  while(batches LESS wanted)
    math(EXPR batches "${batches} * 2")
  endwhile()
  foreach(source IN LISTS tests)
    file(RELATIVE_PATH from_source ${PROJECT_SOURCE_DIR} ${source})
    string(MD5 hash "${from_source}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR batch "0x${hash} % ${batches}")
    file(RELATIVE_PATH from_build ${CMAKE_CURRENT_BINARY_DIR} ${source})
    string(APPEND batch_${batch} "#include \"${from_build}\"\n")
    # The library and system headers of the file come first in the batch, before any test file's own
    # names: a header read after a test's helper could otherwise mean that helper by one of its names.
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "<([^>]+)>")
        list(APPEND headers_${batch} "<${CMAKE_MATCH_1}>")
      elseif(line MATCHES "\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        if(EXISTS ${PROJECT_SOURCE_DIR}/src/${header})
          list(APPEND headers_${batch} "\"${header}\"")
        endif()
      endif()
    endforeach()
  endforeach()
  set(compiled ${single})
  # gtest's own testing:: written inside namespace quarel finds quarel::testing once a file of the
  # batch has declared it; through it, it finds gtest's names again.
  string(CONCAT prelude "// Written by the build: test files of ${name} compiled together.\n"
         "#include <gtest/gtest.h>\n"
         "namespace quarel::testing {\nusing namespace ::testing;\n}  // namespace quarel::testing\n")
  math(EXPR last "${batches} - 1")
  foreach(batch RANGE ${last})
    if(NOT DEFINED batch_${batch})
      continue()
    endif()
    # A header that a file no longer includes may be gone: it is read only while it is there.
    set(first "")
    list(REMOVE_DUPLICATES headers_${batch})
    foreach(header IN LISTS headers_${batch})
      string(APPEND first "#if __has_include(${header})\n#include ${header}\n#endif\n")
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_batch_${batch}.cpp)
    file(GENERATE OUTPUT ${file} CONTENT "${prelude}${first}${batch_${batch}}")
    list(APPEND compiled ${file})
  endforeach()
  # The test files stay in the program as sources that are not compiled on their own, for the editors.
  set_source_files_properties(${tests} PROPERTIES HEADER_FILE_ONLY TRUE)
  set(${out_var} ${compiled} ${tests} PARENT_SCOPE)
endfunction()

# One test program per area of tests/; its sources are every .cpp below the folder but the EXCLUDE_DIRS.
# Its tests become ctest entries after each link (cmake/quarel_test_groups.py): one per test suite, so
# that the program starts once per suite, not once per test; OWN_PROCESS gives every test a process of
# its own (tests that start a whole program inside the test process); the suites named in ALONE run
# while no other test runs, those named in DANISH_DESKTOP under a Danish desktop's locale in every run.
# Each of its tests runs on a printer system of its own (tests/support/eget_printersystem.h).
function(quarel_test name)
  cmake_parse_arguments(ARG "OWN_PROCESS" "" "DEPENDS;EXCLUDE_DIRS;ALONE;DANISH_DESKTOP" ${ARGN})
  quarel_sources(sources ${ARG_EXCLUDE_DIRS})
  if(NOT sources)
    return()
  endif()
  quarel_test_batches(${name} sources ${sources})
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/printersystem_pr_test.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} quarel_test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  quarel_target_defaults(${name})
  # The environment of every test: the test data, the tests' Danish locale (tests/support/dansk_locale.h),
  # windows opened offscreen, and leaks inside system libraries suppressed (tests/lsan_suppressions.txt).
  # Each test's own folders come from its main.
  set(options --env QUAREL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data --env QUAREL_TEST_LOCPATH=${QUAREL_TEST_LOCPATH}
              --env QT_QPA_PLATFORM=offscreen
              --env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan_suppressions.txt:print_suppressions=0
              --locpath ${QUAREL_TEST_LOCPATH})
  if(ARG_OWN_PROCESS)
    list(APPEND options --own-process)
  endif()
  foreach(suite IN LISTS ARG_ALONE)
    list(APPEND options --alone ${suite})
  endforeach()
  foreach(suite IN LISTS ARG_DANISH_DESKTOP)
    list(APPEND options --danish-desktop ${suite})
  endforeach()
  # Kept for quarel_print_tests.
  set_property(TARGET ${name} PROPERTY QUAREL_TEST_GROUP_OPTIONS "${options}")
  quarel_test_entries(${name} ${name}_TESTS ${options})
endfunction()

# The ctest entries of a test program, written by cmake/quarel_test_groups.py after each link of it into
# <list>.cmake, which defines the list variable of their names.
function(quarel_test_entries name list)
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${list}.cmake)
  find_program(QUAREL_PYTHON3 python3 REQUIRED)
  add_custom_command(
    TARGET ${name} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${QUAREL_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/quarel_test_groups.py $<TARGET_FILE:${name}> ${tests_file}
            ${list} ${CMAKE_CURRENT_BINARY_DIR} ${ARGN}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${list}_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS \"${tests_file}\")\n"
       "  include(\"${tests_file}\")\n"
       "else()\n"
       "  add_test(${list}_NOT_BUILT ${list}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# The printing tests of a test program (a gtest filter) once more, each with a CUPS server of its own
# whose default printer is a queue named "PDF", as on an accountant's desktop; their names end in
# ".MedStandardprinter". Their ordinary run sees no printer at all.
function(quarel_print_tests name filter)
  get_target_property(options ${name} QUAREL_TEST_GROUP_OPTIONS)
  quarel_test_entries(${name} ${name}_PRINT_TESTS ${options} --env QUAREL_TEST_CUPS_STANDARD=PDF
                      --filter "${filter}" --suffix .MedStandardprinter)
endfunction()

# Compile definitions that name a path of the checkout or of the build would make each compilation of a
# program differ between two checkouts, so that a compiler cache filled by the developer's checkout never
# served CI's clone elsewhere on the machine. Called once after every test program is defined: in each
# target below dir, such a definition NAME="path" becomes NAME=::quarel_build_paths::Path("NAME")
# (tests/support/build_paths.h, included by every source of the target), and one generated source of
# the target answers the paths.
function(quarel_move_build_paths_out_of_the_compilations dir)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quarel_move_build_paths_out_of_the_compilations(${subdir})
  endforeach()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    if(NOT definitions)
      continue()
    endif()
    set(kept "")
    set(table "")
    foreach(definition IN LISTS definitions)
      if(definition MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(\".*\")$")
        set(name ${CMAKE_MATCH_1})
        set(value ${CMAKE_MATCH_2})
        string(FIND "${value}" "${PROJECT_SOURCE_DIR}" in_source)
        string(FIND "${value}" "${PROJECT_BINARY_DIR}" in_build)
        string(FIND "${value}" "$<" generated)
        if(NOT in_source EQUAL -1 OR NOT in_build EQUAL -1 OR NOT generated EQUAL -1)
          list(APPEND kept "${name}=::quarel_build_paths::Path(\"${name}\")")
          string(APPEND table "      {\"${name}\", ${value}},\n")
          continue()
        endif()
      endif()
      list(APPEND kept "${definition}")
    endforeach()
    if(table STREQUAL "")
      continue()
    endif()
    set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS "${kept}")
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(source ${binary_dir}/${target}_build_paths.cpp)
    file(GENERATE OUTPUT ${source} CONTENT
"// Written by the build: the paths of ${target}'s compile definitions.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include \"support/build_paths.h\"

namespace quarel_build_paths {

const char* Path(const char* definition) {
  static constexpr std::pair<const char*, const char*> kPaths[] = {
${table}  };
  for (const auto& [name, path] : kPaths)
    if (std::strcmp(name, definition) == 0) return path;
  std::cerr << \"no build path for \" << definition << std::endl;
  std::abort();  // cannot happen: the definitions are made from this table
}

}  // namespace quarel_build_paths
")
    target_sources(${target} PRIVATE ${source})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/build_paths.h)
  endforeach()
endfunction()
