#pragma once
// Settings.txt beside the program file: the language index and nothing else.

#include <cstdint>
#include <string>

namespace quorvel {

// "[Language]", two TABs, the value, CR LF.
std::string EinstellungsText(std::int16_t sprache);

// Reads the file into `sprache` and writes it afresh when it is missing, empty or has no
// value. Only the start of a long file is read; the empty path means there is no file.
void SettingsLaden(const std::string& pfad, std::int16_t& sprache);
void SettingsSpeichern(const std::string& pfad, std::int16_t sprache);

}  // namespace quorvel
