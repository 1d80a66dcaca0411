/*
 * Converts between Qt's UTF-16 strings and Windows-1252 bytes, going through one pair of byte and
 * code point lookups in both directions. Upper-casing takes the same route, from character to byte
 * and back.
 */
#include "app/QtText.h"

#include "data/Windows1252.h"

namespace quorvel {

QString AlsQString(std::string_view bytes) {
    // The buffer starts unset; the loop must fill every unit.
    QString s(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* ziel = s.data();
    // Every Windows-1252 character lies in the basic plane, so one byte is one UTF-16 unit.
    for (const char c : bytes)
        *ziel++ = QChar(static_cast<char16_t>(UnicodeVonByte(static_cast<std::uint8_t>(c))));
    return s;
}

Text AlsText(const QString& text) {
    Text t;
    t.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is read as one character, so it yields one "?" and not two.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const auto b = ByteVonUnicode(c);
        t.push_back(b ? static_cast<char>(*b) : '?');
    }
    return t;
}

QString GrossGeschrieben(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        const auto b = ByteVonUnicode(c.unicode());
        // One unit replaces one unit, so the length never changes.
        if (b) c = QChar(static_cast<char16_t>(UnicodeVonByte(GrossZeichen(*b))));
    }
    return s;
}

}  // namespace quorvel
