// The settings helpers and SettingsLaden on arbitrary file bytes.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzEingabe.h"
#include "data/Dateien.h"
#include "settings/Einstellungen.h"
#include "settings/Zeichenketten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    using namespace quorvel;
    const auto teile = fuzz::Teile(daten, größe, 2);
    const std::string& text = teile[0];
    const std::string& schlüssel = teile[1];

    const Text ohneTabs = WiederholtErsetzen(text, "\t\t", "\t");
    if (ohneTabs.find("\t\t") != Text::npos || ohneTabs.size() > text.size()) std::abort();
    const Text einmal = WiederholtErsetzen(text, schlüssel, schlüssel + "x");  // must not loop
    (void)einmal;
    const Text wert = EintragsWertHolen(schlüssel, text);
    if (wert.find('\t') != Text::npos) std::abort();

    static const std::string pfad = "/tmp/quorvel-fuzz-settings-" + std::to_string(::getpid()) + ".txt";
    DateiSchreiben(text, pfad);
    std::int16_t sprache = 99;
    SettingsLaden(pfad, sprache);
    const Text danach = DateiLesen(pfad);
    // The file is either left alone or written afresh with the start value.
    if (danach != text && danach != EinstellungsText(0)) std::abort();
    if (danach != text && sprache != 0) std::abort();
    return 0;
}
