# The Windows program: a GUI-subsystem exe (no console window opens beside
# it) with the program's icon and a version resource that Explorer shows.
configure_file(${PROJECT_SOURCE_DIR}/res/windows/quenlor.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quenlor.rc @ONLY)
target_sources(quenlor PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quenlor.rc)
# mingw-w64's start-up code calls main() in a GUI program as well, so Qt's
# WinMain, which wants main(argc, argv) renamed, is left out.
set_target_properties(quenlor PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)
# windres reads the resource script as UTF-8 and finds the icon by its folder.
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/quenlor.rc APPEND PROPERTY COMPILE_OPTIONS
  -c 65001 "-I${PROJECT_SOURCE_DIR}/res/pictures")
