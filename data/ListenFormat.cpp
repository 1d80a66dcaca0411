#include "data/ListenFormat.h"

#include <algorithm>

#include "data/Datenbank.h"

namespace quorvel {

namespace {

// From this many line ends on, a list without a single CR LF is no accident.
constexpr std::size_t kVieleZeilen = 2;

// C3 84, C3 96, C3 9C, C3 A4, C3 B6, C3 BC: Ä Ö Ü ä ö ü in UTF-8. As Windows-1252 they would
// read "Ã" followed by a quote or symbol, which no German word holds.
bool HatUtf8Umlaut(std::string_view text) {
    for (auto p = text.find('\xC3'); p != std::string_view::npos && p + 1 < text.size(); p = text.find('\xC3', p + 1)) {
        switch (static_cast<unsigned char>(text[p + 1])) {
            case 0x84:
            case 0x96:
            case 0x9C:
            case 0xA4:
            case 0xB6:
            case 0xBC:
                return true;
            default:
                break;
        }
    }
    return false;
}

std::size_t ZeilenEnden(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
           static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
}

}  // namespace

ListenFormat ListenFormatPrüfen(std::string_view text) {
    if (HatUtf8Umlaut(text)) return ListenFormat::Utf8;
    if (text.find("\r\n") == std::string_view::npos && ZeilenEnden(text) >= kVieleZeilen) return ListenFormat::OhneCrLf;
    return ListenFormat::Passend;
}

ListenFormat ListenFormatPrüfen(const Datenbank& datenbank) {
    // A single entry is the whole file: no CR LF anywhere in it.
    if (datenbank.Anzahl() == 1) return ListenFormatPrüfen(datenbank.Eintrag(0));
    for (std::size_t i = 0; i < datenbank.Anzahl(); ++i)
        if (HatUtf8Umlaut(datenbank.Eintrag(i))) return ListenFormat::Utf8;
    return ListenFormat::Passend;
}

}  // namespace quorvel
