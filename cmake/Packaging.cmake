# What `cmake --install` puts in place, and the Debian package CPack makes of it.
# Only the program, what a desktop needs to show it, and the documents Debian
# asks for (manual page, copyright, changelog): the picture program, the tests
# and the static libraries stay in the build tree.
include(GNUInstallDirs)

# A tree without the windows (QUENLOR_GUI=OFF) has nothing to install.
if(NOT TARGET quenlor)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Core)

install(TARGETS quenlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/res/quenlor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/res/com.example.quenlor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/hicolor/${size}x${size}/apps/quenlor.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page names the settings this tree was built with. Debian wants
# it and the changelog compressed at the highest level, with no file name or
# time in the gzip header.
configure_file(${PROJECT_SOURCE_DIR}/docs/quenlor.1.in ${PROJECT_BINARY_DIR}/doc/quenlor.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/changelog ${PROJECT_BINARY_DIR}/doc/changelog COPYONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/quenlor.1.gz ${PROJECT_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9n --keep --force quenlor.1 changelog
  DEPENDS ${PROJECT_BINARY_DIR}/doc/quenlor.1 ${PROJECT_BINARY_DIR}/doc/changelog
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/doc
  VERBATIM)
add_custom_target(quenlor_docs
  DEPENDS ${PROJECT_BINARY_DIR}/doc/quenlor.1.gz ${PROJECT_BINARY_DIR}/doc/changelog.gz)
# Built with the program, so that a tree built for it alone installs as well.
add_dependencies(quenlor quenlor_docs)
install(FILES ${PROJECT_BINARY_DIR}/doc/quenlor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenlor)

# An installed program without its symbols (install --strip, and CPack) also
# loses the compiler's version notes, which nothing at run time reads.
install(CODE "set(quenlor_objcopy \"${CMAKE_OBJCOPY}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/strip_notes.cmake)

set(CPACK_PACKAGE_NAME quenlor)
set(CPACK_PACKAGE_VENDOR "Quenlor developers")
set(CPACK_PACKAGE_CONTACT "Quenlor developers <quenlor@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for building power electronics")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships the debug information apart, if at all.
set(CPACK_STRIP_FILES ON)
# The package's file times and its archives' times: the last commit's.
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackTime.cmake.in ${PROJECT_BINARY_DIR}/CPackTime.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackTime.cmake)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The architecture is left to CPack, which asks dpkg --print-architecture.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Neither is a shared library, so dpkg-shlibdeps cannot find them: every text
# is Chinese and shows as boxes without a CJK font (the program asks for
# WenQuanYi Zen Hei; fontconfig falls back to any other), and Qt's own
# buttons and dialogs are translated by the Qt catalogues.
# The program also uses Qt's private API (the platform interface and font
# database), so it holds only with the Qt it was built against: dpkg-shlibdeps
# adds qt6-base-abi for that from Qt's own symbols files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-wqy-zenhei | fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
# In a Wayland session Qt needs its Wayland plugin to show the windows there;
# without it Qt falls back to X11 through XWayland, where there is one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The package holds a manual page; `man quenlor` needs a reader of it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS man-db)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Quenlor is a small desktop calculator for people who build power
electronics such as switching supplies and inverters. One window
computes the oscillator frequency of an SG3525 and of a TL494 from
their timing parts, the copper cross-section of enamelled wire, the
power U²/R, four- and five-band colour-code resistors and three-digit
capacitor codes. All interface texts are Simplified Chinese.]=])

include(CPack)
