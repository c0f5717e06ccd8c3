# Build helpers shared by every folder.

set(QUENLOR_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# A whole tree built with the sanitizers, for the windows and the core's tests.
if(QUENLOR_SANITIZE_ALL)
  add_compile_options(${QUENLOR_SANITIZE_FLAGS})
  add_link_options(${QUENLOR_SANITIZE_FLAGS})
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

# A pure C++ library (no Qt). DEPENDS are our own core libraries, EXTERNAL
# libraries from the system (JPEG::JPEG).
# quenlor_core_library(name SOURCES ... [DEPENDS lib ...] [EXTERNAL lib ...])
function(quenlor_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;EXTERNAL" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_EXTERNAL})
  quenlor_warnings(${name})
endfunction()

# Each CTest label has a target that builds what its tests run, so that a tree
# kept for some labels builds only those: cmake --build <tree> --target ui_tests.
set(QUENLOR_TEST_LABELS unit ui e2e bench)
function(quenlor_test_targets)
  foreach(label IN LISTS QUENLOR_TEST_LABELS)
    add_custom_target(${label}_tests)
  endforeach()
endfunction()

# quenlor_tests_need(label target ...): the label's tests run these targets.
function(quenlor_tests_need label)
  if(NOT label IN_LIST QUENLOR_TEST_LABELS)
    message(FATAL_ERROR "quenlor_tests_need: no test label '${label}'")
  endif()
  add_dependencies(${label}_tests ${ARGN})
endfunction()

# A GoogleTest unit test of the pure core, registered with CTest. In a
# sanitized tree it also looks for leaks: the core keeps no caches.
# quenlor_unit_test(name SOURCES ... LIBS core_lib ...)
function(quenlor_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  quenlor_warnings(${name})
  quenlor_tests_need(unit ${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
  # Cross-built, it runs under wine (the emulator) in the tests' prefix.
  if(WIN32)
    set_tests_properties(${name} PROPERTIES LABELS "unit;windows" FIXTURES_REQUIRED wine_prefix
      ENVIRONMENT WINEPREFIX=${QUENLOR_WINE_PREFIX})
  endif()
  if(QUENLOR_SANITIZE_ALL)
    set_tests_properties(${name} PROPERTIES LABELS "unit;sanitizer"
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endfunction()

# Qt's headers, parsed once per tree instead of once per file: the window code
# and its tests spend most of their compile time in them. One library holds
# them parsed and the others take them from it (REUSE_FROM), which holds while
# all are built with the same flags.
set(QUENLOR_QT_HEADERS
  <QApplication> <QWidget> <QString> <QStringList> <QEvent> <QKeyEvent> <QMouseEvent> <QFont> <QColor>
  <QPalette> <QPixmap> <QLabel> <QLineEdit> <QPushButton> <QComboBox> <QTabWidget> <QDialog> <QMessageBox>)
