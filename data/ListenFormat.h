#pragma once
// Whether a word list is plainly not in the form the program reads (Windows-1252, CR LF):
// words with an umlaut or whole lines would be lost without a word.

#include <string_view>

namespace quorvel {

class Datenbank;

enum class ListenFormat {
    Passend,   // nothing plainly wrong
    Utf8,      // holds the UTF-8 sequences of Ä Ö Ü ä ö ü
    OhneCrLf,  // many lines, but none ended by CR LF
};

// The raw text of a list.
ListenFormat ListenFormatPrüfen(std::string_view text);
// The same for a list already split at CR LF.
ListenFormat ListenFormatPrüfen(const Datenbank& datenbank);

}  // namespace quorvel
