# quorvel-suche from outside: its output on a small list, and its errors.
function(lauf ergebnis code ausgabe fehler)
  execute_process(COMMAND "${PROGRAMM}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
  set(${ergebnis} "${rc}" PARENT_SCOPE)
  set(${ausgabe} "${aus}" PARENT_SCOPE)
  set(${fehler} "${err}" PARENT_SCOPE)
endfunction()

function(erwarte_fehler muster)
  lauf(rc code aus err ${ARGN})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${muster}" OR NOT aus STREQUAL "")
    message(FATAL_ERROR "quorvel-suche ${ARGN}: expected exit 2 and '${muster}', got ${rc}: ${err}")
  endif()
endfunction()

lauf(rc code aus err --data "${DATEN}" --rack afeezhrb --extra 1 --min 0)
# The order of equal values is the selection sort's: ZEBRAS before HÄRE, FEEE before HERB.
set(erwartet "FEHBARZEE\t9\t17\te\t\nZEBRAS\t6\t10\ts\tfeh\nHÄRE\t4\t10\tä\tafezb\nZEBRA\t5\t9\t\tfeh\nFEEE\t4\t7\te\tazhrb\nHERB\t4\t7\t\tafez\nFEE\t3\t6\t\tazhrb\n\t0\t0\t\tafeezhrb\n\nFEHBARZEE\t9\t17\te\t\n\n8 Wörter gefunden\n")
if(NOT rc EQUAL 0 OR NOT aus STREQUAL erwartet)
  message(FATAL_ERROR "unexpected output (rc ${rc}):\n${aus}${err}")
endif()

# Defaults: minimum 5 drops the empty entry; forbidden and umlaut rack in UTF-8.
lauf(rc code aus err --data=${DATEN} --rack=HÄRE --forbidden=z)
if(NOT aus STREQUAL "HÄRE\t4\t10\t\t\n\nHÄRE\t4\t10\t\t\n\n1 Wörter gefunden\n")
  message(FATAL_ERROR "unexpected output for HÄRE:\n${aus}${err}")
endif()

# No word: both lists empty.
lauf(rc code aus err --data "${DATEN}" --rack Q)
if(NOT aus STREQUAL "\n\n0 Wörter gefunden\n")
  message(FATAL_ERROR "unexpected output for Q:\n${aus}")
endif()

erwarte_fehler("unknown option" --data "${DATEN}" --rack A --colour red)
erwarte_fehler("rack is missing" --data "${DATEN}")
erwarte_fehler("needs a value" --data "${DATEN}" --rack)
erwarte_fehler("--min does not fit" --data "${DATEN}" --rack A --min 40000)
erwarte_fehler("--maxub does not fit" --data "${DATEN}" --rack A --maxub -1e9)
erwarte_fehler("--rack holds a character" --data "${DATEN}" --rack "AЖ")
set(leer "${CMAKE_CURRENT_BINARY_DIR}/ohne-daten")
file(REMOVE_RECURSE "${leer}")
file(MAKE_DIRECTORY "${leer}")
erwarte_fehler("DB1.txt" --data "${leer}" --rack A)
file(GLOB angelegt "${leer}/*")
if(angelegt)
  message(FATAL_ERROR "quorvel-suche created files: ${angelegt}")
endif()

# Without --data: the current directory when it holds DB1.txt ...
execute_process(COMMAND "${PROGRAMM}" --rack afeezhrb --extra 1 --min 0 WORKING_DIRECTORY "${DATEN}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT aus STREQUAL erwartet)
  message(FATAL_ERROR "without --data in the data folder (rc ${rc}):\n${aus}${err}")
endif()
# ... else the data folder beside the program, creating nothing where it was started.
execute_process(COMMAND "${PROGRAMM}" --rack HERB WORKING_DIRECTORY "${leer}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
file(GLOB angelegt "${leer}/*")
if(NOT rc EQUAL 0 OR NOT aus MATCHES "Wörter gefunden\n$" OR angelegt)
  message(FATAL_ERROR "without --data elsewhere (rc ${rc}, created: ${angelegt}):\n${err}")
endif()
# A copy of the program with no data folder anywhere says where it looked.
if(NOT EXISTS "${INSTALL_DATEN}/DB1.txt")
  file(COPY "${PROGRAMM}" DESTINATION "${leer}")
  get_filename_component(name "${PROGRAMM}" NAME)
  execute_process(COMMAND "${leer}/${name}" --rack HERB WORKING_DIRECTORY "${leer}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
  file(REMOVE "${leer}/${name}")
  file(GLOB angelegt "${leer}/*")
  if(NOT rc EQUAL 2 OR NOT err MATCHES "no word list DB1.txt found.*${leer}" OR angelegt)
    message(FATAL_ERROR "without any data folder: expected exit 2 naming ${leer}, got ${rc}: ${err} ${angelegt}")
  endif()
endif()

lauf(rc code aus err --help)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "usage: quorvel-suche")
  message(FATAL_ERROR "--help failed")
endif()
