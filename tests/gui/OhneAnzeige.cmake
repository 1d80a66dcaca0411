# Runs the program with no display to reach: it must end with exit code 1 and say why on
# stderr, never crash. First with nothing set, then with an X display that does not exist.
file(MAKE_DIRECTORY "${ORDNER}")
foreach(fall "leer" "falsch")
  if(fall STREQUAL "leer")
    set(umgebung --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
  else()
    set(umgebung --unset=WAYLAND_DISPLAY DISPLAY=:65000 QT_QPA_PLATFORM=xcb)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${umgebung} "${PROGRAMM}"
                  WORKING_DIRECTORY "${ORDNER}" RESULT_VARIABLE ergebnis ERROR_VARIABLE fehler TIMEOUT 60)
  if(NOT ergebnis STREQUAL "1")
    message(FATAL_ERROR "${fall}: exit '${ergebnis}', expected 1; stderr: ${fehler}")
  endif()
  if(NOT fehler MATCHES "quorvel: no display")
    message(FATAL_ERROR "${fall}: stderr does not name the missing display: ${fehler}")
  endif()
  message(STATUS "${fall}: ${fehler}")
endforeach()
