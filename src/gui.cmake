# The windows: the toolkit layer over Qt Widgets, the forms, and the program.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(QUENLOR_TOOLKIT_SOURCES
  toolkit/TApplication.h toolkit/TApplication.cpp
  toolkit/application_title.h toolkit/application_title.cpp
  toolkit/form_text_font.h toolkit/form_text_font.cpp
  toolkit/light_palette.h toolkit/light_palette.cpp
  toolkit/TForm.h toolkit/TForm.cpp
  toolkit/TEdit.h toolkit/TEdit.cpp
  toolkit/typed_character.h toolkit/typed_character.cpp
  toolkit/TButton.h toolkit/TButton.cpp
  toolkit/TComboBox.h toolkit/TComboBox.cpp
  toolkit/TLabel.h toolkit/TLabel.cpp
  toolkit/TImage.h toolkit/TImage.cpp
  toolkit/TScrollBox.h toolkit/TScrollBox.cpp
  toolkit/TGroupBox.h toolkit/TBevel.h toolkit/TPanel.h
  toolkit/TPageControl.h toolkit/TPageControl.cpp toolkit/design_density.h toolkit/background_colour.h
  toolkit/accessible_controls.h toolkit/accessible_controls.cpp
  toolkit/dialogs.h toolkit/dialogs.cpp
  toolkit/plain_message.h toolkit/plain_message.cpp
  toolkit/failure_report.h toolkit/failure_report.cpp
)
add_library(toolkit STATIC ${QUENLOR_TOOLKIT_SOURCES})
target_include_directories(toolkit PUBLIC ${PROJECT_SOURCE_DIR}/src)
# The failure classes and the decimal separator setting come from numtext.
# Qt's libraries come first among the program's: the dynamic loader looks up
# every symbol of every library in that order, and most of them are Qt's.
target_link_libraries(toolkit PUBLIC Qt6::Widgets Qt6::Gui Qt6::Core numtext PRIVATE desktop pictures)
set_target_properties(toolkit PROPERTIES AUTOMOC ON)
quenlor_warnings(toolkit)
target_precompile_headers(toolkit PRIVATE ${QUENLOR_QT_HEADERS})

add_library(quenlor_ui STATIC
  Unit1.h Unit1.cpp
  Unit2.h Unit2.cpp
  Unit3.h Unit3.cpp
  startup.h startup.cpp
  ${PROJECT_SOURCE_DIR}/res/Unit1.ui
  ${PROJECT_SOURCE_DIR}/res/Unit1_TabSheet1.ui ${PROJECT_SOURCE_DIR}/res/Unit1_ts1.ui
  ${PROJECT_SOURCE_DIR}/res/Unit1_TabSheet2.ui ${PROJECT_SOURCE_DIR}/res/Unit1_TabSheet3.ui
  ${PROJECT_SOURCE_DIR}/res/Unit1_ts2.ui ${PROJECT_SOURCE_DIR}/res/Unit1_ts3.ui
  ${PROJECT_SOURCE_DIR}/res/Unit1_TabSheet4.ui
  ${PROJECT_SOURCE_DIR}/res/Unit2.ui
  ${PROJECT_SOURCE_DIR}/res/Unit3.ui
)
include(${PROJECT_SOURCE_DIR}/cmake/WindowForms.cmake)
# The resistor page's nine band lists cost as much to compile as all the other forms together.
quenlor_window_forms(quenlor_ui Unit1
  FILE Unit1 Unit1_TabSheet1 Unit1_ts1 Unit1_TabSheet2 Unit1_TabSheet3 Unit1_ts3 Unit1_TabSheet4
  FILE Unit1_ts2)
configure_file(settings.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/settings.h @ONLY)
# Consumers include Unit1.h, which includes the header uic generates.
target_include_directories(quenlor_ui PUBLIC ${PROJECT_SOURCE_DIR}/src
  ${CMAKE_CURRENT_BINARY_DIR}/quenlor_ui_autogen/include ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(quenlor_ui PUBLIC toolkit calc)
# The descriptions' texts are shown as they stand: the interface has one
# language, so they are not looked up in Qt's catalogue (which translates
# only Qt's own texts), each a lookup at start-up.
set_target_properties(quenlor_ui PROPERTIES
  AUTOMOC ON
  AUTOUIC ON
  AUTOUIC_OPTIONS "-tr;DescriptionText"
  AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/res)
# Linked as an object library into every consumer, so the pictures are never dropped.
# Stored as they are: reading a compressed picture loads the decompressor and
# needs a buffer, at start-up for the formula, while these pictures are small
# or already compressed.
qt_add_resources(quenlor_ui quenlor_pictures
  OPTIONS --no-compress
  PREFIX /
  BASE ${PROJECT_SOURCE_DIR}/res
  FILES
    ${PROJECT_SOURCE_DIR}/res/pictures/quenlor.ico
    ${PROJECT_SOURCE_DIR}/res/icons/hicolor/64x64/apps/quenlor.png
    ${PROJECT_SOURCE_DIR}/res/pictures/sg3525_formula.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/sg3525_formula@2x.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/tl494_formula.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/tl494_formula@2x.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/wire_formula.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/wire_formula@2x.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/power_table.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/power_table@2x.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/capacitor_example.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/capacitor_example@2x.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/capacitor_basics.jpg
    ${PROJECT_SOURCE_DIR}/res/pictures/capacitor_basics@2x.jpg
    ${PROJECT_SOURCE_DIR}/res/pictures/colour_bands.jpg
    ${PROJECT_SOURCE_DIR}/res/pictures/colour_bands@2x.jpg)
# The resistor drawings are large 24-bit pictures of three colours, read only
# when their page is shown: compressed, they keep the program small.
qt_add_resources(quenlor_ui quenlor_drawings
  PREFIX /
  BASE ${PROJECT_SOURCE_DIR}/res
  FILES
    ${PROJECT_SOURCE_DIR}/res/pictures/resistor_four_band.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/resistor_four_band@2x.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/resistor_five_band.bmp
    ${PROJECT_SOURCE_DIR}/res/pictures/resistor_five_band@2x.bmp)
quenlor_warnings(quenlor_ui)
target_precompile_headers(quenlor_ui REUSE_FROM toolkit)

add_executable(quenlor Project1.cpp)
target_link_libraries(quenlor PRIVATE quenlor_ui)
quenlor_warnings(quenlor)
