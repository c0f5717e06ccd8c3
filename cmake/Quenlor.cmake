# Build helpers shared by every folder.

set(QUENLOR_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# A whole tree built with the sanitizers, for the windows and their tests; the
# pure core's sanitized twins are then not needed.
if(QUENLOR_SANITIZE_ALL)
  add_compile_options(${QUENLOR_SANITIZE_FLAGS})
  add_link_options(${QUENLOR_SANITIZE_FLAGS})
  set(QUENLOR_SANITIZED_TESTS OFF)
endif()

# Our own code is built with these warnings, and as errors only when asked
# for (the test command does): a distributor's compiler and flags may warn
# where ours do not, and that must not stop the build.
option(QUENLOR_WERROR "Treat warnings in Quenlor's own code as errors" OFF)

function(quenlor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  # GCC 12 at -O2 warns of overlapping copies inside std::string where there
  # are none (GCC bug 105329), in code that merely appends strings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(QUENLOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(quenlor_sanitize target)
  target_compile_options(${target} PRIVATE ${QUENLOR_SANITIZE_FLAGS})
  target_link_options(${target} PRIVATE ${QUENLOR_SANITIZE_FLAGS})
endfunction()

# A pure C++ library (no Qt), plus a "<name>_sanitized" twin for the sanitizer run.
# DEPENDS are our own core libraries, whose twins the twin links; EXTERNAL are
# libraries from the system (JPEG::JPEG), which both link as they are.
# quenlor_core_library(name SOURCES ... [DEPENDS lib ...] [EXTERNAL lib ...])
function(quenlor_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;EXTERNAL" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_EXTERNAL})
  quenlor_warnings(${name})
  if(QUENLOR_SANITIZED_TESTS AND BUILD_TESTING)
    add_library(${name}_sanitized STATIC ${ARG_SOURCES})
    target_include_directories(${name}_sanitized PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set(deps "")
    foreach(dep IN LISTS ARG_DEPENDS)
      list(APPEND deps ${dep}_sanitized)
    endforeach()
    target_link_libraries(${name}_sanitized PUBLIC ${deps} ${ARG_EXTERNAL})
    quenlor_warnings(${name}_sanitized)
    quenlor_sanitize(${name}_sanitized)
  endif()
endfunction()

# A GoogleTest unit test of the pure core, registered with CTest, plus its sanitized twin.
# quenlor_unit_test(name SOURCES ... LIBS core_lib ...)
function(quenlor_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  quenlor_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
  # Cross-built, it runs under wine (the emulator) in the tests' prefix.
  if(WIN32)
    set_tests_properties(${name} PROPERTIES LABELS "unit;windows" FIXTURES_REQUIRED wine_prefix
      ENVIRONMENT WINEPREFIX=${QUENLOR_WINE_PREFIX})
  endif()
  if(QUENLOR_SANITIZED_TESTS)
    set(libs "")
    foreach(lib IN LISTS ARG_LIBS)
      list(APPEND libs ${lib}_sanitized)
    endforeach()
    add_executable(${name}_sanitized ${ARG_SOURCES})
    target_link_libraries(${name}_sanitized PRIVATE ${libs} GTest::gtest GTest::gtest_main)
    quenlor_warnings(${name}_sanitized)
    quenlor_sanitize(${name}_sanitized)
    add_test(NAME ${name}_sanitized COMMAND ${name}_sanitized)
    set_tests_properties(${name}_sanitized PROPERTIES LABELS "unit;sanitizer"
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endfunction()
