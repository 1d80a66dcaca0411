#include "settings/Einstellungen.h"

#include "data/Dateien.h"
#include "data/ZahlLesen.h"
#include "settings/Zeichenketten.h"

namespace quorvel {

std::string EinstellungsText(std::int16_t sprache) {
    return "[Language]\t\t" + std::to_string(sprache) + "\r\n";
}

void SettingsSpeichern(const std::string& pfad, std::int16_t sprache) {
    DateiSchreiben(EinstellungsText(sprache), pfad);
}

void SettingsLaden(const std::string& pfad, std::int16_t& sprache) {
    sprache = 0;
    if (!DateiExistiert(pfad)) {
        SettingsSpeichern(pfad, sprache);
        return;
    }
    Text text = DateiLesen(pfad);
    text = WiederholtErsetzen(std::move(text), "\t\t", "\t");
    text = WiederholtErsetzen(std::move(text), "\r\n\r\n", "\r\n");
    if (text.empty()) return;
    const Text wert = EintragsWertHolen("[Language]", text);
    if (!wert.empty()) {
        if (const auto zahl = Int16Lesen(wert)) sprache = *zahl;
    } else {
        SettingsSpeichern(pfad, sprache);
    }
}

}  // namespace quorvel
