#pragma once
// Settings.txt beside the program file: the language index and nothing else.

#include <cstdint>
#include <string>

namespace quorvel {

// "[Language]", two TABs, the value, CR LF.
std::string EinstellungsText(std::int16_t sprache);

// Reads the file into `sprache` and writes it afresh when it is missing or has no value.
void SettingsLaden(const std::string& pfad, std::int16_t& sprache);
void SettingsSpeichern(const std::string& pfad, std::int16_t sprache);

}  // namespace quorvel
