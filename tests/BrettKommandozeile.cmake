# quorvel-brett from outside: its output on a small list, and its errors.
function(lauf ergebnis ausgabe fehler)
  execute_process(COMMAND "${PROGRAMM}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
  set(${ergebnis} "${rc}" PARENT_SCOPE)
  set(${ausgabe} "${aus}" PARENT_SCOPE)
  set(${fehler} "${err}" PARENT_SCOPE)
endfunction()

function(erwarte_fehler muster)
  lauf(rc aus err ${ARGN})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${muster}" OR NOT aus STREQUAL "")
    message(FATAL_ERROR "quorvel-brett ${ARGN}: expected exit 2 and '${muster}', got ${rc}: ${err}")
  endif()
endfunction()

function(erwarte ausgabe)
  lauf(rc aus err ${ARGN})
  if(NOT rc EQUAL 0 OR NOT aus STREQUAL "${ausgabe}")
    message(FATAL_ERROR "quorvel-brett ${ARGN}: unexpected output (rc ${rc}):\n${aus}${err}")
  endif()
endfunction()

set(obst "${DATEN}/obst.txt")
set(obst_cgp "15/15/15/15/7O7/7B7/7S7/7T7/15/15/15/15/15/15/15")
# OBER: (2+3+1+1) x 2 with R on the double word K5; braten is lower case in the list and counts;
# STRASSE with a sharp s does not.
set(alle "64\t5E\tBAROCKE\n14\t5H\tOBER\n8\t8E\tBRATEN\n7\t5G\tROBE\n5\t5H\tOB\n\n5 Züge\n")
erwarte("${alle}" --data "${DATEN}" --board "${obst}" --rack BARCKEN)
erwarte("${alle}" --data=${DATEN} --cgp=${obst_cgp} --rack=barcken)
# --top limits the lines, not the count.
erwarte("64\t5E\tBAROCKE\n14\t5H\tOBER\n\n5 Züge\n" --data "${DATEN}" --cgp "${obst_cgp} BARCKEN/ 0/0 0" --rack BARCKEN --top 2)
erwarte("\n5 Züge\n" --data "${DATEN}" --board "${obst}" --rack BARCKEN --top 0)
# A blank on the board scores 0 and prints in lower case, in UTF-8.
erwarte("5\t8H\tBäRE\n\n1 Züge\n" --data "${DATEN}" --cgp "15/15/15/15/15/15/15/7BäR5/15/15/15/15/15/15/15" --rack e)
# No move: only the count.
erwarte("\n0 Züge\n" --data "${DATEN}" --board "${obst}" --rack Q)

erwarte_fehler("unknown option" --data "${DATEN}" --board "${obst}" --rack A --colour red)
erwarte_fehler("rack is missing" --data "${DATEN}" --board "${obst}")
erwarte_fehler("board is missing" --data "${DATEN}" --rack A)
erwarte_fehler("not both" --data "${DATEN}" --board "${obst}" --cgp "${obst_cgp}" --rack A)
erwarte_fehler("needs a value" --data "${DATEN}" --board "${obst}" --rack)
erwarte_fehler("--top is not a whole number" --data "${DATEN}" --board "${obst}" --rack A --top -1)
erwarte_fehler("rack holds 8 tiles, more than 7" --data "${DATEN}" --board "${obst}" --rack ABCDEFGH)
erwarte_fehler("rack holds '1'" --data "${DATEN}" --board "${obst}" --rack A1)
erwarte_fehler("more 'Q' than the set has" --data "${DATEN}" --board "${obst}" --rack QQ)
erwarte_fehler("more blanks than the set has" --data "${DATEN}" --cgp "ab13/15/15/15/15/15/15/15/15/15/15/15/15/15/15" --rack ?)
erwarte_fehler("the CGP board has 14 rows" --data "${DATEN}" --cgp "15/15/15/15/15/15/15/15/15/15/15/15/15/15" --rack A)
erwarte_fehler("cannot read the board file" --data "${DATEN}" --board "${DATEN}/fehlt.txt" --rack A)
erwarte_fehler("not a regular file" --data "${DATEN}" --board "${DATEN}" --rack A)

set(arbeit "${CMAKE_CURRENT_BINARY_DIR}/brett-kommandozeile")
file(REMOVE_RECURSE "${arbeit}")
file(MAKE_DIRECTORY "${arbeit}")
file(READ "${obst}" text)
string(REPLACE ".......T.......\n" ".......T......\n" kurz "${text}")
file(WRITE "${arbeit}/kurz.txt" "${kurz}")
erwarte_fehler("line 8 of the board has 14 squares, not 15" --data "${DATEN}" --board "${arbeit}/kurz.txt" --rack A)
string(REPLACE ".......T.......\n" ".......T....*..\n" stern "${text}")
file(WRITE "${arbeit}/stern.txt" "${stern}")
erwarte_fehler("line 8 of the board, column M: '\\*'" --data "${DATEN}" --board "${arbeit}/stern.txt" --rack A)
string(REPLACE ".......T.......\n" "" zeilen "${text}")
file(WRITE "${arbeit}/zeilen.txt" "${zeilen}")
erwarte_fehler("the board has 14 lines, not 15" --data "${DATEN}" --board "${arbeit}/zeilen.txt" --rack A)
# Missing data files, and nothing created in their place.
file(MAKE_DIRECTORY "${arbeit}/leer")
erwarte_fehler("DB1.txt" --data "${arbeit}/leer" --board "${obst}" --rack A)
file(GLOB angelegt "${arbeit}/leer/*")
if(angelegt)
  message(FATAL_ERROR "quorvel-brett created files: ${angelegt}")
endif()
# The data folder defaults to the current directory.
execute_process(COMMAND "${PROGRAMM}" --board "${obst}" --rack BARCKEN WORKING_DIRECTORY "${DATEN}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus)
if(NOT rc EQUAL 0 OR NOT aus STREQUAL "${alle}")
  message(FATAL_ERROR "quorvel-brett without --data: ${rc}\n${aus}")
endif()
# A folder without DB1.txt: the data folder beside the program is used instead.
execute_process(COMMAND "${PROGRAMM}" --cgp "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15" --rack ENRSTAI --top 1
                WORKING_DIRECTORY "${arbeit}/leer" RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "^[0-9]+\t[A-O][0-9]+\t[^\t\n]+\n\n[0-9]+ Züge\n$")
  message(FATAL_ERROR "quorvel-brett from a folder without data: ${rc}\n${aus}${err}")
endif()

# An unwritable stdout is an error.
if(EXISTS /dev/full)
  execute_process(COMMAND "${PROGRAMM}" --data "${DATEN}" --board "${obst}" --rack BARCKEN
                  RESULT_VARIABLE rc OUTPUT_FILE /dev/full ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot write")
    message(FATAL_ERROR "quorvel-brett to a full device: ${rc}: ${err}")
  endif()
endif()

lauf(rc aus err --help)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "usage: quorvel-brett")
  message(FATAL_ERROR "--help failed")
endif()
