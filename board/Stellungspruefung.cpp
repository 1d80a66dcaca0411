/*
 * Checks a position in two independent ways: its words against the word graph, and its tiles
 * together with the rack against the tile set. StellungPrüfen runs both and keeps only what is
 * wrong, so empty lists mean a sound position.
 */
#include "board/Stellungspruefung.h"

#include "board/Steinsatz.h"

namespace quorvel {

namespace {

constexpr int N = Brett::kGröße;
constexpr int kBlankIndex = kBuchstabenAnzahl;

// Lets one loop serve both directions: reihe is the row when reading across and the column when
// reading down.
const Stein& SteinAn(const Brett& brett, bool senkrecht, int reihe, int i) {
    return senkrecht ? brett.An(i, reihe) : brett.An(reihe, i);
}

}  // namespace

std::vector<BrettWort> WörterAufBrett(const Brett& brett, const Wortgraph& graph) {
    std::vector<BrettWort> wörter;
    for (const bool senkrecht : {false, true})
        for (int reihe = 0; reihe < N; ++reihe)
            for (int i = 0; i < N;) {
                if (!SteinAn(brett, senkrecht, reihe, i).buchstabe) {
                    ++i;
                    continue;
                }
                const int anfang = i;
                // Two spellings of one word: gross for the lookup, wort with blanks in lower case
                // for the result.
                Text wort, gross;
                for (; i < N && SteinAn(brett, senkrecht, reihe, i).buchstabe; ++i) {
                    const Stein& s = SteinAn(brett, senkrecht, reihe, i);
                    gross += static_cast<char>(s.buchstabe);
                    wort += static_cast<char>(s.blank ? KleinZeichen(s.buchstabe) : s.buchstabe);
                }
                // A tile with no neighbour in this direction is no word. i already stands behind
                // it, so the loop goes on.
                if (wort.size() < 2) continue;
                BrettWort w;
                w.zeile = senkrecht ? anfang : reihe;
                w.spalte = senkrecht ? reihe : anfang;
                w.senkrecht = senkrecht;
                w.gültig = graph.Enthält(gross);
                w.wort = std::move(wort);
                wörter.push_back(std::move(w));
            }
    return wörter;
}

std::array<int, 30> UngeseheneSteine(const Brett& brett, std::string_view bank) {
    const Steinsatz& satz = SteinsatzDeutsch();
    std::array<int, 30> übrig{};
    for (int i = 0; i < kBuchstabenAnzahl; ++i)
        übrig[static_cast<std::size_t>(i)] = satz.anzahl[static_cast<std::size_t>(i)];
    übrig[kBlankIndex] = satz.blanks;
    for (int z = 0; z < N; ++z)
        for (int s = 0; s < N; ++s) {
            const Stein& stein = brett.An(z, s);
            if (!stein.buchstabe) continue;
            // A blank counts against the blanks, whatever it stands for: a blank shown as E leaves
            // the 15 E tiles untouched.
            const int i = stein.blank ? kBlankIndex : BuchstabenIndex(stein.buchstabe);
            if (i >= 0) --übrig[static_cast<std::size_t>(i)];
        }
    for (const char c : bank) {
        // Here a lower-case letter counts as the plain letter, since only '?' is a blank on the
        // rack. Other bytes are skipped.
        const int i = c == '?' ? kBlankIndex : BuchstabenIndex(GrossZeichen(static_cast<std::uint8_t>(c)));
        if (i >= 0) --übrig[static_cast<std::size_t>(i)];
    }
    return übrig;
}

Stellungsbefund StellungPrüfen(const Brett& brett, const Wortgraph& graph, std::string_view bank) {
    Stellungsbefund befund;
    // The words are a temporary list that lives until the loop ends, so they can be moved out.
    for (BrettWort& w : WörterAufBrett(brett, graph))
        if (!w.gültig) befund.ungültigeWörter.push_back(std::move(w));
    const auto übrig = UngeseheneSteine(brett, bank);
    // Two blanks on the board and one on the rack give 2 - 3 = -1, so index 29 is reported, once
    // however large the excess.
    for (int i = 0; i <= kBlankIndex; ++i)
        if (übrig[static_cast<std::size_t>(i)] < 0) befund.zuVieleSteine.push_back(i);
    return befund;
}

}  // namespace quorvel
