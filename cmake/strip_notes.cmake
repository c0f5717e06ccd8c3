# Run at install time after the program is in place: with --strip (or from
# CPack) also drop the sections that only say which compiler built it.
if(CMAKE_INSTALL_DO_STRIP)
  execute_process(
    COMMAND "${quenlor_objcopy}" --remove-section=.comment --remove-section=.note
            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/quenlor"
    COMMAND_ERROR_IS_FATAL ANY)
endif()
