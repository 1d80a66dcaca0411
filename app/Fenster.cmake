# The window program: Qt 6 Widgets on top of quorvel_core. Included from the top level.

find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(QUORVEL_HOMEPAGE "https://example.org/" CACHE STRING
    "The maker's home page: shown and opened by the About window (http or https)")
set(QUORVEL_SPENDENSEITE "https://example.org/spenden" CACHE STRING
    "The maker's donation page, opened by the About window's donate picture (http or https)")
set(QUORVEL_ABOUT_LABEL1 "Homepage:" CACHE STRING
    "The short line above the home page address in the About window")

foreach(adresse QUORVEL_HOMEPAGE QUORVEL_SPENDENSEITE)
  if(NOT "${${adresse}}" MATCHES "^https?://[^ \t\"\\\\]+$")
    message(FATAL_ERROR "${adresse} must be an http or https address without blanks, quotes or backslashes, "
                        "not '${${adresse}}'")
  endif()
endforeach()
if(QUORVEL_ABOUT_LABEL1 MATCHES "[\n\r]")
  message(FATAL_ERROR "QUORVEL_ABOUT_LABEL1 must be a single line")
endif()
# As C++ string literals.
foreach(wert QUORVEL_HOMEPAGE QUORVEL_SPENDENSEITE QUORVEL_ABOUT_LABEL1)
  string(REPLACE "\\" "\\\\" ${wert}_C "${${wert}}")
  string(REPLACE "\"" "\\\"" ${wert}_C "${${wert}_C}")
endforeach()
set(QUORVEL_FENSTER_GEN "${CMAKE_BINARY_DIR}/fenster")
configure_file(app/FensterEinstellungen.h.in "${QUORVEL_FENSTER_GEN}/app/FensterEinstellungen.h" @ONLY)

# --- The pictures, drawn by our own tool at build time, once and at twice the size.
add_executable(quorvel-bilder app/BilderMalen.cpp)
target_link_libraries(quorvel-bilder PRIVATE Qt6::Gui)
set(QUORVEL_BILDER_DIR "${CMAKE_BINARY_DIR}/bilder")
set(QUORVEL_BILDER "")
foreach(seite 16 32 48 64 128 256)
  list(APPEND QUORVEL_BILDER "${QUORVEL_BILDER_DIR}/symbol-${seite}.png")
endforeach()
foreach(name banner suchen stop holz stein donate logo)
  list(APPEND QUORVEL_BILDER "${QUORVEL_BILDER_DIR}/${name}.png" "${QUORVEL_BILDER_DIR}/${name}@2x.png")
endforeach()
add_custom_command(
  OUTPUT ${QUORVEL_BILDER}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:quorvel-bilder> "${QUORVEL_BILDER_DIR}"
  DEPENDS quorvel-bilder
  COMMENT "Drawing the pictures of the window program"
  VERBATIM)
set_source_files_properties(${QUORVEL_BILDER} PROPERTIES GENERATED TRUE)

# --- Everything of the window but main, so that the tests and benchmarks link the real windows.
add_library(quorvel_fenster STATIC
    app/Bilder.cpp
    app/Form1.cpp
    app/Form1Start.cpp
    app/Form1Suche.cpp
    app/QtText.cpp
    app/Schriften.cpp
    app/Sprache.cpp
    app/Twips.cpp
    input/Buchstabenfeld.cpp
    input/Zahlenfeld.cpp
    results/ErgebnisListe.cpp
    results/ErgebnisModell.cpp
    search/ProgressMalen.cpp
    about/frmAbout.cpp
    boardwindow/BrettFeld.cpp
    boardwindow/BrettFenster.cpp
    boardwindow/ZugModell.cpp)
target_include_directories(quorvel_fenster PUBLIC "${QUORVEL_FENSTER_GEN}")
target_link_libraries(quorvel_fenster PUBLIC quorvel_core Qt6::Widgets)
set_target_properties(quorvel_fenster PROPERTIES AUTOMOC ON AUTORCC ON)
qt_add_resources(quorvel_fenster quorvel_bilder PREFIX "/bilder" BASE "${QUORVEL_BILDER_DIR}" FILES ${QUORVEL_BILDER})

add_executable(quorvel app/main.cpp)
target_link_libraries(quorvel PRIVATE quorvel_fenster)
set_target_properties(quorvel PROPERTIES AUTOMOC ON)
add_dependencies(quorvel quorvel_daten)

# Starts the window on the data folder of the build: cmake --build build --target starten
add_custom_target(starten
  COMMAND $<TARGET_FILE:quorvel>
  WORKING_DIRECTORY "${QUORVEL_DATEN_DIR}"
  DEPENDS quorvel quorvel_daten
  USES_TERMINAL
  VERBATIM)

# --- Installing: the program, its icon and a desktop entry that starts it in the data folder.
install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(seite 16 32 48 64 128 256)
  install(FILES "${QUORVEL_BILDER_DIR}/symbol-${seite}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${seite}x${seite}/apps" RENAME quorvel.png)
endforeach()
install(CODE "
  set(QUORVEL_BIN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(QUORVEL_DATEN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/quorvel\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(QUORVEL_BIN \"${CMAKE_INSTALL_BINDIR}\")
  endif()
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_DATADIR}\")
    set(QUORVEL_DATEN \"${CMAKE_INSTALL_DATADIR}/quorvel\")
  endif()
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/app/quorvel.desktop.in\" \"${QUORVEL_FENSTER_GEN}/quorvel.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${QUORVEL_FENSTER_GEN}/quorvel.desktop\")
")
