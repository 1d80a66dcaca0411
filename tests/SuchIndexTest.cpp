/*
 * Compares two ways of getting a word list and its index from the same bytes. One splits the text
 * and then indexes the list, the other calls ListeMitIndexBauen once for both. Each text is tried
 * with two sets of letter values, and every entry is compared along with its mask, doubles, value
 * and length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "SuchHilfen.h"
#include "search/SuchIndex.h"

namespace quorvel {
namespace {

Rohdaten Bytes(const std::string& text) {
    Rohdaten r;
    // The deleter carries the size, so the block is released with the same length it was requested
    // with.
    r.bytes = std::unique_ptr<char[], GrossLöscher>(static_cast<char*>(GrossAnfordern(text.size())),
                                                    GrossLöscher{text.size()});
    std::memcpy(r.bytes.get(), text.data(), text.size());
    r.größe = text.size();
    return r;
}

// Separators of every kind at random places, some long lines, every byte value.
std::string ZufallsText(std::size_t bytes, std::uint32_t saat) {
    // The seed is fixed, so a failing text comes out the same on every run.
    std::mt19937 zufall(saat);
    static const std::string häufig = "AEBRSZHaebrsz\xC4\xE4\xDF\r\n";
    std::string t;
    t.reserve(bytes);
    while (t.size() < bytes) {
        // Of 100 draws about 12 give a CR LF, 2 an arbitrary byte, 1 a run of up to 399 E, and the
        // rest a common character, among them a lone CR or LF.
        const auto r = zufall() % 100;
        if (r < 12)
            t += "\r\n";
        else if (r < 14)
            t += static_cast<char>(zufall() % 256);
        else if (r == 14)
            t.append(zufall() % 400, 'E');
        else
            t += häufig[zufall() % häufig.size()];
    }
    return t;
}

// The one-pass loader must give the same list and index as splitting and indexing apart.
TEST(SuchIndex, EinDurchgangGleichGetrenntemBauen) {
    const std::string fälle[] = {
        "",
        "HAUS\r\nMAUS\r\n",
        "HAUS",
        "\r\n",
        "A\r\r\nB\r",
        "A\nB\n",
        std::string("A\0B\r\n\0", 6),
        std::string(300, 'E') + "\r\n" + std::string(70, '\r') + "\n",
        ZufallsText(5000, 1),
        ZufallsText(3'500'000, 2),  // large enough to be split into parts
    };
    // The second set has a fractional and a negative value and leaves all letters but A and E
    // without an entry.
    for (const BuchstabenWerte& werte : {test::Spielwerte(), BewertungsFeldAusTexten("A\r\nE", "1.5\r\n-2")}) {
        for (const std::string& text : fälle) {
            SCOPED_TRACE(text.substr(0, 20) + " (" + std::to_string(text.size()) + " bytes)");
            const Datenbank getrennt = Datenbank::AusText(text);
            const SuchIndex getrenntIndex(getrennt, werte);
            Datenbank liste;
            SuchIndex index;
            ASSERT_TRUE(ListeMitIndexBauen(Bytes(text), werte, liste, index));
            // The counts must agree before the loop, which uses one index i for both lists and
            // both indexes.
            ASSERT_EQ(liste.Anzahl(), getrennt.Anzahl());
            ASSERT_EQ(index.Anzahl(), getrennt.Anzahl());
            for (std::size_t i = 0; i < liste.Anzahl(); ++i) {
                ASSERT_EQ(liste.Eintrag(i), getrennt.Eintrag(i)) << i;
                ASSERT_EQ(index.Masken()[i], getrenntIndex.Masken()[i]) << i;
                ASSERT_EQ(index.Doppelt()[i], getrenntIndex.Doppelt()[i]) << i;
                ASSERT_EQ(index.Werte()[i], getrenntIndex.Werte()[i]) << i;
                ASSERT_EQ(index.Längen()[i], getrenntIndex.Längen()[i]) << i;
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
