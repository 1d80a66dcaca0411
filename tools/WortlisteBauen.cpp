// Builds DB1.txt from a UTF-8 word list, one word per line: upper-cased Windows-1252 words of
// 2 to 15 letters, CR LF after each, in source order without duplicates.
//
//   quorvel-wortliste SOURCE TARGET

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>

namespace {

// A letter of the source as the game knows it: its upper-case spelling in Windows-1252, or
// nothing when the character is no letter the game can hold.
std::optional<std::string> Spielbuchstaben(char32_t c) {
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 32));
    if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c));
    switch (c) {
        case U'ä':
        case U'Ä':
            return std::string(1, '\xC4');
        case U'ö':
        case U'Ö':
            return std::string(1, '\xD6');
        case U'ü':
        case U'Ü':
            return std::string(1, '\xDC');
        case U'ß':
        case U'ẞ':
            return "SS";  // no tile for it
        case U'à':
        case U'á':
        case U'â':
        case U'ã':
        case U'å':
        case U'ā':
        case U'ă':
        case U'ą':
        case U'À':
        case U'Á':
        case U'Â':
        case U'Ã':
        case U'Å':
        case U'Ā':
        case U'Ă':
        case U'Ą':
            return "A";
        case U'æ':
        case U'Æ':
            return "AE";
        case U'ç':
        case U'ć':
        case U'č':
        case U'Ç':
        case U'Ć':
        case U'Č':
            return "C";
        case U'ď':
        case U'Ď':
            return "D";
        case U'è':
        case U'é':
        case U'ê':
        case U'ë':
        case U'ē':
        case U'ė':
        case U'ę':
        case U'ě':
        case U'È':
        case U'É':
        case U'Ê':
        case U'Ë':
        case U'Ē':
        case U'Ė':
        case U'Ę':
        case U'Ě':
            return "E";
        case U'ğ':
        case U'Ğ':
            return "G";
        case U'ì':
        case U'í':
        case U'î':
        case U'ï':
        case U'ī':
        case U'ı':
        case U'Ì':
        case U'Í':
        case U'Î':
        case U'Ï':
        case U'Ī':
        case U'İ':
            return "I";
        case U'ł':
        case U'Ł':
            return "L";
        case U'ñ':
        case U'ń':
        case U'ň':
        case U'Ñ':
        case U'Ń':
        case U'Ň':
            return "N";
        case U'ò':
        case U'ó':
        case U'ô':
        case U'õ':
        case U'ø':
        case U'ō':
        case U'ő':
        case U'Ò':
        case U'Ó':
        case U'Ô':
        case U'Õ':
        case U'Ø':
        case U'Ō':
        case U'Ő':
            return "O";
        case U'œ':
        case U'Œ':
            return "OE";
        case U'ř':
        case U'Ř':
            return "R";
        case U'ś':
        case U'š':
        case U'ş':
        case U'Ś':
        case U'Š':
        case U'Ş':
            return "S";
        case U'ť':
        case U'ţ':
        case U'Ť':
        case U'Ţ':
            return "T";
        case U'ù':
        case U'ú':
        case U'û':
        case U'ū':
        case U'ů':
        case U'ű':
        case U'Ù':
        case U'Ú':
        case U'Û':
        case U'Ū':
        case U'Ů':
        case U'Ű':
            return "U";
        case U'ý':
        case U'ÿ':
        case U'Ý':
        case U'Ÿ':
            return "Y";
        case U'ź':
        case U'ż':
        case U'ž':
        case U'Ź':
        case U'Ż':
        case U'Ž':
            return "Z";
        default:
            return std::nullopt;
    }
}

bool Grossbuchstabe(char32_t c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    // Latin Extended-A pairs upper case on even codes, with a few exceptions around 0x138.
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0;
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0;
    return c == 0x178 || c == 0x179 || c == 0x17B || c == 0x17D || c == 0x1E9E;
}

// Decodes one line of UTF-8; nothing when it is malformed.
std::optional<std::u32string> Utf8Lesen(const std::string& s) {
    std::u32string aus;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int folge = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (folge < 0) return std::nullopt;
        char32_t c = folge == 0 ? b : folge == 1 ? (b & 0x1F) : folge == 2 ? (b & 0x0F) : (b & 0x07);
        ++i;
        for (int k = 0; k < folge; ++k, ++i) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        aus += c;
    }
    return aus;
}

// The word as DB1.txt holds it, or nothing when the word is to be left out.
std::optional<std::string> Umwandeln(const std::string& zeile) {
    const auto zeichen = Utf8Lesen(zeile);
    if (!zeichen || zeichen->empty()) return std::nullopt;
    std::string wort;
    for (std::size_t i = 0; i < zeichen->size(); ++i) {
        const char32_t c = (*zeichen)[i];
        if (i > 0 && Grossbuchstabe(c)) return std::nullopt;  // an abbreviation
        const auto b = Spielbuchstaben(c);
        if (!b) return std::nullopt;  // digits, hyphens, apostrophes, dots and the like
        wort += *b;
    }
    if (wort.size() < 2 || wort.size() > 15) return std::nullopt;
    return wort;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SOURCE TARGET\n";
        return 2;
    }
    const std::string quelle = argv[1], ziel = argv[2];
    std::ifstream ein(quelle, std::ios::binary);
    if (!ein) {
        std::cerr << argv[0] << ": cannot read the word list '" << quelle << "'\n";
        return 1;
    }
    std::ostringstream aus;
    std::unordered_set<std::string> gesehen;
    std::size_t wörter = 0;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const auto wort = Umwandeln(zeile);
        if (!wort || !gesehen.insert(*wort).second) continue;
        aus << *wort << "\r\n";
        ++wörter;
    }
    if (ein.bad()) {
        std::cerr << argv[0] << ": reading '" << quelle << "' failed\n";
        return 1;
    }
    if (wörter == 0) {
        std::cerr << argv[0] << ": '" << quelle << "' holds no usable word\n";
        return 1;
    }
    // Written beside the target and renamed, so a failed run leaves no half list behind.
    const std::string tmp = ziel + ".tmp";
    {
        std::ofstream datei(tmp, std::ios::binary | std::ios::trunc);
        datei << aus.str();
        if (!datei.flush()) {
            std::cerr << argv[0] << ": cannot write '" << tmp << "'\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), ziel.c_str()) != 0) {
        std::cerr << argv[0] << ": cannot create '" << ziel << "'\n";
        return 1;
    }
    std::cout << ziel << ": " << wörter << " words\n";
    return 0;
}
