# How a Release tree is built, as a distributor builds it: with Debian's
# hardening flags unless the user gives flags of their own, and without the
# build's folders, date or host in what it makes, so that two builds of one
# commit give the same bytes.

# The time that generated files and the package carry: the last commit's,
# or the one the caller sets; a tree without git takes its top file's time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(QUENLOR_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE QUENLOR_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status ERROR_QUIET)
  if(NOT git_status EQUAL 0 OR NOT QUENLOR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" QUENLOR_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()
if(NOT QUENLOR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a number of seconds, not '${QUENLOR_SOURCE_DATE_EPOCH}'")
endif()

# rcc writes each picture's file time into the program unless told a time.
# A fixed one, not the commit's: a new commit changes no rule, so make would
# not run rcc again in a tree built before it, and the old time would stay.
# Nothing reads these times.
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1")

# Windows' loader places and protects the program as these ask (ASLR above
# 4 GiB, no executable data).
if(WIN32)
  add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
endif()

if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()

# Debug information is stripped from the package, but __FILE__ and the
# linker's notes would still carry the folders.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")

# Debian's flags below are for ELF and its loader.
if(WIN32)
  return()
endif()

# CMake takes CXXFLAGS and LDFLAGS from the environment into these at the
# first configure; CPPFLAGS it does not take, but whoever sets it has chosen.
if(CMAKE_CXX_FLAGS OR CMAKE_EXE_LINKER_FLAGS OR DEFINED ENV{CPPFLAGS} OR DEFINED ENV{CXXFLAGS}
   OR DEFINED ENV{LDFLAGS})
  message(STATUS "Hardening: the flags given are used as they are")
  return()
endif()

# What dpkg-buildflags gives a package with every hardening feature on, less
# its optimisation and debug flags, which the Release type sets itself.
find_program(QUENLOR_DPKG_BUILDFLAGS dpkg-buildflags)
if(EXISTS "${QUENLOR_DPKG_BUILDFLAGS}")
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
              ${QUENLOR_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(QUENLOR_HARDENING_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  message(STATUS "Hardening: flags from ${QUENLOR_DPKG_BUILDFLAGS}")
else()
  # The same as Debian 12's dpkg-buildflags gives, for a system without dpkg-dev.
  set(QUENLOR_HARDENING_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
  set(QUENLOR_HARDENING_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(QUENLOR_HARDENING_LDFLAGS -Wl,-z,relro -Wl,-z,now)
  message(STATUS "Hardening: dpkg-buildflags not found, Debian 12's flags used")
endif()
add_compile_options(${QUENLOR_HARDENING_CPPFLAGS} ${QUENLOR_HARDENING_CXXFLAGS})
add_link_options(${QUENLOR_HARDENING_LDFLAGS})

# PIE: Debian's compiler makes it by default; asked for here so that it holds elsewhere too.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
