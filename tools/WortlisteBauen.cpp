// Builds DB1.txt: upper-cased Windows-1252 words of 2 to 15 letters, CR LF after each, in the
// order of a German dictionary, without duplicates.
//
//   quorvel-wortliste SOURCE TARGET [--add FILE]... [--exclude FILE]...
//
// SOURCE is read through zlib, so it may be gzip-compressed or plain. Two forms are recognised:
// a list of one word per line (UTF-8), and a list of an upper-case key per line followed by
// its spellings, as the word game data of tanglet-data ship it. The words of --add files are
// added, those of --exclude files are left out; both hold one word a line, # starts a comment.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
std::optional<std::u32string> Utf8Lesen(std::string_view s) {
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

// The word as DB1.txt holds it, or nothing when the word is to be left out. A plain list
// marks abbreviations by a capital after the first letter; the keyed list has none left
// but spells some words that way (isiZulu, McCarthyismus), so there the test is off.
std::optional<std::string> Umwandeln(std::string_view zeile, bool abkürzungenErkennen) {
    const auto zeichen = Utf8Lesen(zeile);
    if (!zeichen || zeichen->empty()) return std::nullopt;
    std::string wort;
    for (std::size_t i = 0; i < zeichen->size(); ++i) {
        const char32_t c = (*zeichen)[i];
        if (abkürzungenErkennen && i > 0 && Grossbuchstabe(c)) return std::nullopt;
        const auto b = Spielbuchstaben(c);
        if (!b) return std::nullopt;  // digits, hyphens, apostrophes, dots and the like
        wort += *b;
    }
    if (wort.size() < 2 || wort.size() > 15) return std::nullopt;
    return wort;
}

std::vector<std::string_view> Zeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        std::string_view z = text.substr(0, ende);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.push_back(z);
        text.remove_prefix(std::min(ende + 1, text.size()));
    }
    return zeilen;
}

std::vector<std::string_view> Felder(std::string_view zeile) {
    std::vector<std::string_view> felder;
    std::size_t p = 0;
    while (p < zeile.size()) {
        const std::size_t q = std::min(zeile.find(' ', p), zeile.size());
        if (q > p) felder.push_back(zeile.substr(p, q - p));
        p = q + 1;
    }
    return felder;
}

bool Schlüssel(std::string_view feld) {
    return !feld.empty() && std::all_of(feld.begin(), feld.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The keyed form: every line starts with a key of A..Z, and some line has a spelling after it.
// A plain list has one word a line and no blanks.
bool SchlüsselForm(const std::vector<std::string_view>& zeilen) {
    bool schreibweise = false;
    for (const std::string_view z : zeilen) {
        if (z.empty()) continue;
        const auto felder = Felder(z);
        if (felder.empty() || !Schlüssel(felder[0])) return false;
        schreibweise |= felder.size() > 1;
    }
    return schreibweise;
}

// The whole file, decompressed when it is gzip; nothing when it cannot be read.
std::optional<std::string> Lesen(const std::string& pfad, const std::string& was, std::string& fehler) {
    gzFile datei = gzopen(pfad.c_str(), "rb");
    if (!datei) {
        fehler = "cannot read " + was + " '" + pfad + "'";
        return std::nullopt;
    }
    std::string text;
    std::array<char, 1 << 16> block;
    int n;
    while ((n = gzread(datei, block.data(), static_cast<unsigned>(block.size()))) > 0)
        text.append(block.data(), static_cast<std::size_t>(n));
    int code = Z_OK;
    const char* meldung = n < 0 ? gzerror(datei, &code) : nullptr;
    const std::string grund = meldung ? meldung : "";
    gzclose(datei);
    if (n < 0) {
        fehler = code == Z_ERRNO ? "cannot read " + was + " '" + pfad + "'"
                                 : "reading " + was + " '" + pfad + "' failed (" + grund + ")";
        return std::nullopt;
    }
    return text;
}

// One word a line, # starts a comment; folded as the source is.
std::optional<std::vector<std::string>> WortdateiLesen(const std::string& pfad, std::string& fehler) {
    const auto text = Lesen(pfad, "the word file", fehler);
    if (!text) return std::nullopt;
    std::vector<std::string> wörter;
    for (std::string_view z : Zeilen(*text)) {
        z = z.substr(0, std::min(z.find('#'), z.size()));
        for (const std::string_view feld : Felder(z)) {
            const auto wort = Umwandeln(feld, false);
            if (!wort) {
                fehler = "the word file '" + pfad + "' holds '" + std::string(feld) + "', no word of 2 to 15 letters";
                return std::nullopt;
            }
            wörter.push_back(*wort);
        }
    }
    return wörter;
}

// The dictionary's order: Ä Ö Ü sort as A O U, and only where the words are otherwise equal
// does the plain letter come first.
std::uint8_t Grundbuchstabe(std::uint8_t b) {
    return b == 0xC4 ? 'A' : b == 0xD6 ? 'O' : b == 0xDC ? 'U' : b;
}

bool WörterbuchVor(const std::string& a, const std::string& b) {
    const auto grund = [](const std::string& w) {
        return [&w](std::size_t i) { return Grundbuchstabe(static_cast<std::uint8_t>(w[i])); };
    };
    const auto ga = grund(a), gb = grund(b);
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (ga(i) != gb(i)) return ga(i) < gb(i);
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;  // equal but for umlauts: A..Z lie below Ä Ö Ü in Windows-1252
}

}  // namespace

int main(int argc, char** argv) {
    const std::string programm = argv[0];
    std::vector<std::string> frei, dazu, ohne;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--add" || arg == "--exclude") && i + 1 < argc)
            (arg == "--add" ? dazu : ohne).push_back(argv[++i]);
        else
            frei.push_back(arg);
    }
    if (frei.size() != 2) {
        std::cerr << "usage: " << programm << " SOURCE TARGET [--add FILE]... [--exclude FILE]...\n";
        return 2;
    }
    const std::string& quelle = frei[0];
    const std::string& ziel = frei[1];
    std::string fehler;
    const auto text = Lesen(quelle, "the word list", fehler);
    if (!text) {
        std::cerr << programm << ": " << fehler << "\n";
        return 1;
    }

    std::unordered_set<std::string> gesehen;
    const auto zeilen = Zeilen(*text);
    const bool schlüsselForm = SchlüsselForm(zeilen);
    for (const std::string_view z : zeilen) {
        if (!schlüsselForm) {
            if (auto wort = Umwandeln(z, true)) gesehen.insert(std::move(*wort));
            continue;
        }
        const auto felder = Felder(z);
        if (felder.empty()) continue;
        // A key alone is the word; otherwise the key only stands for its spellings.
        for (std::size_t k = felder.size() == 1 ? 0 : 1; k < felder.size(); ++k)
            if (auto wort = Umwandeln(felder[k], false)) gesehen.insert(std::move(*wort));
    }
    for (const auto& [dateien, hinzu] : {std::pair{&dazu, true}, std::pair{&ohne, false}}) {
        for (const std::string& pfad : *dateien) {
            const auto wörter = WortdateiLesen(pfad, fehler);
            if (!wörter) {
                std::cerr << programm << ": " << fehler << "\n";
                return 1;
            }
            for (const std::string& w : *wörter)
                hinzu ? static_cast<void>(gesehen.insert(w)) : static_cast<void>(gesehen.erase(w));
        }
    }
    if (gesehen.empty()) {
        std::cerr << programm << ": '" << quelle << "' holds no usable word\n";
        return 1;
    }
    std::vector<std::string> liste(gesehen.begin(), gesehen.end());
    std::sort(liste.begin(), liste.end(), WörterbuchVor);
    std::string aus;
    for (const std::string& w : liste)
        aus.append(w).append("\r\n");

    // Written beside the target and renamed, so a failed run leaves no half list behind.
    const std::string tmp = ziel + ".tmp";
    {
        std::ofstream datei(tmp, std::ios::binary | std::ios::trunc);
        datei << aus;
        if (!datei.flush()) {
            std::cerr << programm << ": cannot write '" << tmp << "'\n";
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), ziel.c_str()) != 0) {
        std::cerr << programm << ": cannot create '" << ziel << "'\n";
        std::remove(tmp.c_str());
        return 1;
    }
    std::cout << ziel << ": " << liste.size() << " words\n";
    return 0;
}
