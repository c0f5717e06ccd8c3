# A window made of several descriptions (the main window and its pages) holds
# each one's generated form as a member, and every control of them under the
# name its description gives it. Making the controls is the costliest code to
# compile, so the forms are set up in files of their own, apart from the
# handlers: those files build side by side, and not again when a handler
# changes.
#
# quenlor_window_forms(<target> <prefix> FILE <description>... [FILE <description>...]...)
# writes, into the target's generated folder:
#   <prefix>_forms.h     the forms' headers, the first description's first (its
#                        header brings what the others' generated code uses),
#                        and a SetUpForm(form, widget) for each;
#   <prefix>_controls.h  inside the window's class: a reference member per
#                        control, into the member <root widget>Form of its form;
# and adds one source per FILE, named after its first description, that sets
# those forms up. Each file also parses the toolkit's headers again, so a form
# has a file of its own only where it costs more than that.
function(quenlor_window_forms target prefix)
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(widget_pattern "<widget class=\"([A-Za-z0-9_]+)\" name=\"([A-Za-z0-9_]+)\"")
  set(includes "")
  set(declarations "")
  set(controls "")
  set(file_names "")
  foreach(argument IN LISTS ARGN)
    if(argument STREQUAL "FILE")
      set(file_name "")
      continue()
    endif()
    set(description "${argument}")
    if(NOT file_name)
      set(file_name "${description}_forms")
      list(APPEND file_names "${file_name}")
      set(file_${file_name} "// Generated from the window's descriptions.\n#include \"${prefix}_forms.h\"\n")
      string(APPEND file_${file_name} "// Named here too, for AUTOUIC to make the headers again when a description changes.\n")
    endif()
    set(ui_file "${PROJECT_SOURCE_DIR}/res/${description}.ui")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ui_file}")
    file(READ "${ui_file}" ui)
    if(NOT ui MATCHES "<class>([A-Za-z0-9_]+)</class>")
      message(FATAL_ERROR "${ui_file} names no form class")
    endif()
    set(form "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "${widget_pattern}" widgets "${ui}")
    list(POP_FRONT widgets root)
    string(REGEX MATCH "${widget_pattern}" root "${root}")
    set(root_class "${CMAKE_MATCH_1}")
    set(member "${CMAKE_MATCH_2}Form")
    string(APPEND includes "#include \"ui_${description}.h\"\n")
    string(APPEND declarations "void SetUpForm(Ui::${form}& form, ${root_class}* widget);\n")
    string(APPEND controls "// ${description}.ui\n")
    foreach(widget IN LISTS widgets)
      string(REGEX MATCH "${widget_pattern}" widget "${widget}")
      string(APPEND controls "${CMAKE_MATCH_1}*& ${CMAKE_MATCH_2} = ${member}.${CMAKE_MATCH_2};\n")
    endforeach()
    string(APPEND file_${file_name} "#include \"ui_${description}.h\"\n")
    string(APPEND setups_${file_name}
      "void SetUpForm(Ui::${form}& form, ${root_class}* widget) { form.setupUi(widget); }\n")
  endforeach()
  foreach(file_name IN LISTS file_names)
    set(source "${generated}/${file_name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "${file_${file_name}}\n${setups_${file_name}}" @ONLY)
    target_sources(${target} PRIVATE "${source}")
  endforeach()
  file(CONFIGURE OUTPUT "${generated}/${prefix}_forms.h" CONTENT
    "// Generated from the window's descriptions.\n#pragma once\n\n${includes}\n${declarations}" @ONLY)
  file(CONFIGURE OUTPUT "${generated}/${prefix}_controls.h" CONTENT
    "// Generated from the window's descriptions; included inside the window's class.\n${controls}" @ONLY)
endfunction()
