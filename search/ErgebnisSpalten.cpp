#include "search/ErgebnisSpalten.h"

#include <array>
#include <string>

#include "results/Restbuchstaben.h"

namespace quorvel {

namespace {

// How often each upper-case letter stands on the rack, counted again only when the rack read
// for an entry differs from the one before.
class RackZählung {
public:
    const std::array<std::size_t, 256>& Für(const Text& rack) {
        if (!gezählt_ || rack != rack_) {
            imRack_.fill(0);
            for (const char c : rack)
                ++imRack_[GrossZeichen(static_cast<std::uint8_t>(c))];
            rack_ = rack;
            gezählt_ = true;
        }
        return imRack_;
    }

private:
    bool gezählt_ = false;
    Text rack_;
    std::array<std::size_t, 256> imRack_{};
};

// Each word letter takes the first free occurrence of itself on the rack; what finds none is
// needed from the board. No early stop: the allowance plays no part here.
Text Benötigte(const std::array<std::size_t, 256>& imRack, const Text& wort) {
    std::array<std::size_t, 256> genommen{};
    Text benötigt;
    for (const char c : wort) {
        const auto z = GrossZeichen(static_cast<std::uint8_t>(c));
        if (genommen[z] < imRack[z])
            ++genommen[z];
        else
            benötigt += static_cast<char>(KleinZeichen(z));
    }
    return benötigt;
}

template <typename Zahl>
std::vector<Text> AlsTexte(const std::vector<Zahl>& zahlen) {
    std::vector<Text> texte;
    texte.reserve(zahlen.size());
    for (const Zahl z : zahlen)
        texte.push_back(std::to_string(z));
    return texte;
}

}  // namespace

std::vector<std::int32_t> WortLängenFeld(const Wortfeld& feld) {
    std::vector<std::int32_t> r;
    r.reserve(feld.size());
    for (const Text& w : feld)
        r.push_back(static_cast<std::int32_t>(w.size()));
    return r;
}

std::vector<std::int16_t> WortWertFeld(const Wortfeld& feld, const BuchstabenWerte& werte) {
    std::vector<std::int16_t> r;
    r.reserve(feld.size());
    for (const Text& w : feld)
        r.push_back(WortBewertung(werte, w));
    return r;
}

std::vector<Text> ZusBuchstabenFeld(const Wortfeld& feld, const RackLesen& rack) {
    std::vector<Text> r;
    r.reserve(feld.size());
    RackZählung zählung;
    for (const Text& w : feld)
        r.push_back(Benötigte(zählung.Für(rack()), w));
    return r;
}

std::vector<Text> ÜbrigeBuchstFeld(const Wortfeld& feld, const RackLesen& rack) {
    std::vector<Text> r;
    r.reserve(feld.size());
    for (const Text& w : feld)
        r.push_back(ÜbrigeBuchstaben(GrossSchreiben(rack()), w));
    return r;
}

void ListeSpalteFüllen(ErgebnisTabelle& liste, std::int16_t spalte, const std::vector<Text>& feld) {
    if (spalte < 0 || spalte >= kSpaltenAnzahl) return;
    if (spalte == 0) {
        for (const Text& t : feld)
            liste.ZeileAnhängen(t);
        return;
    }
    if (liste.Anzahl() != feld.size()) return;
    for (std::size_t i = 0; i < feld.size(); ++i)
        liste.ZelleSetzen(i, spalte, feld[i]);
}

void ListeSpalteFüllen(ErgebnisTabelle& liste, std::int16_t spalte, const std::vector<std::int32_t>& feld) {
    ListeSpalteFüllen(liste, spalte, AlsTexte(feld));
}

void ListeSpalteFüllen(ErgebnisTabelle& liste, std::int16_t spalte, const std::vector<std::int16_t>& feld) {
    ListeSpalteFüllen(liste, spalte, AlsTexte(feld));
}

void ListeFüllen(ErgebnisTabelle& liste, const Wortfeld& feld, const BuchstabenWerte& werte, const RackLesen& rack) {
    ListeSpalteFüllen(liste, 0, feld);
    ListeSpalteFüllen(liste, 1, WortLängenFeld(feld));
    ListeSpalteFüllen(liste, 2, WortWertFeld(feld, werte));
    ListeSpalteFüllen(liste, 3, ZusBuchstabenFeld(feld, rack));
    // The left-over letters are nearly the whole rack for each row: the list keeps the rack
    // once and works a cell out when it is read, instead of a copy per row.
    if (liste.Anzahl() != feld.size()) return;
    for (std::size_t i = 0; i < feld.size(); ++i)
        liste.ÜbrigeAusRackSetzen(i, rack());
}

}  // namespace quorvel
