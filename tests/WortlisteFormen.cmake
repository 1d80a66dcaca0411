# The word-list builder on both forms of source: a plain list of one word a line, and a keyed
# list (gzip-compressed and uncompressed), each with an added list and an exclusion list.
file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
file(COPY "${FIXTURE}/schluessel.txt" DESTINATION "${ZIEL}")
file(ARCHIVE_CREATE OUTPUT "${ZIEL}/schluessel.txt.gz" PATHS "${ZIEL}/schluessel.txt" FORMAT raw COMPRESSION GZip)

function(bauen quelle erwartet)
  execute_process(COMMAND "${PROGRAMM}" "${quelle}" "${ZIEL}/DB1.txt"
                          --add "${FIXTURE}/dazu.txt" --exclude "${FIXTURE}/ohne.txt"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building from ${quelle} failed (${rc}): ${fehler}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ZIEL}/DB1.txt" "${FIXTURE}/${erwartet}"
                  RESULT_VARIABLE anders)
  if(anders)
    file(READ "${ZIEL}/DB1.txt" hex HEX)
    message(FATAL_ERROR "${quelle}: the list differs from ${erwartet}:\n${hex}")
  endif()
endfunction()

# Names are left to the exclusion list; capitals inside a word mark abbreviations; ß is SS.
bauen("${FIXTURE}/eben.txt" eben.DB1.txt)
# A key alone is the word; spellings replace their key, capitals inside them included.
bauen("${ZIEL}/schluessel.txt.gz" schluessel.DB1.txt)
bauen("${ZIEL}/schluessel.txt" schluessel.DB1.txt)

# A gzip source broken after its header stops the build with a message and leaves no list.
file(REMOVE "${ZIEL}/DB1.txt")
execute_process(COMMAND "${PROGRAMM}" "${FIXTURE}/kaputt.gz" "${ZIEL}/DB1.txt" RESULT_VARIABLE rc ERROR_VARIABLE fehler)
if(rc EQUAL 0 OR NOT fehler MATCHES "reading the word list .* failed" OR EXISTS "${ZIEL}/DB1.txt")
  message(FATAL_ERROR "expected a clear failure on a broken gzip source, got rc=${rc}: ${fehler}")
endif()
