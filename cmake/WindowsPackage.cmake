# The portable folder the Windows zip and installer hold: the program, the
# Qt libraries and plugins it loads, libjpeg, the compiler's runtime, Qt's
# Chinese texts and the licences of all of them. `cmake --install` puts it in
# place; scripts/windows.sh packs it.
if(NOT TARGET quenlor)
  return()
endif()
set(prefix ${QUENLOR_WINDOWS_PREFIX})
install(TARGETS quenlor RUNTIME DESTINATION .)
install(FILES ${prefix}/bin/Qt6Core.dll ${prefix}/bin/Qt6Gui.dll ${prefix}/bin/Qt6Widgets.dll
  ${prefix}/bin/libjpeg-62.dll DESTINATION .)
install(FILES ${prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${runtime}")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# Qt finds its plugins beside the program by itself; its catalogues only
# where qt.conf says, relative to the program's folder wherever that is.
install(FILES ${PROJECT_SOURCE_DIR}/res/windows/qt.conf DESTINATION .)
install(FILES /usr/share/qt6/translations/qtbase_zh_CN.qm DESTINATION translations)

# Debian's copyright files name every licence of what they describe, Qt's
# bundled libraries among them; the texts they point to come along.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME quenlor.txt)
foreach(entry IN ITEMS libqt6core6:qt6-base qt6-translations-l10n:qt6-translations
                       libjpeg62-turbo:libjpeg-turbo gcc-mingw-w64-x86-64-posix-runtime:gcc-runtime
                       mingw-w64-x86-64-dev:mingw-w64)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 name)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses RENAME ${name}.txt)
endforeach()
foreach(text IN ITEMS GPL-2 GPL-3 LGPL-2.1 LGPL-3 Apache-2.0)
  install(FILES /usr/share/common-licenses/${text} DESTINATION licenses RENAME ${text}.txt)
endforeach()

# Debian's compiler runtime comes with its symbols; an installation with
# --strip drops them from every library it holds.
install(CODE "set(quenlor_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE libraries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    foreach(library IN LISTS libraries)
      execute_process(COMMAND "${quenlor_strip}" --strip-unneeded "${library}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])
