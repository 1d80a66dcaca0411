#include "search/ErgebnisSpalten.h"

#include <array>
#include <string>

namespace quorvel {

namespace {

struct Abgleich {
    Text benötigt;
    Text übrig;
};

// Each word letter takes the first free occurrence of itself on the rack; what finds none is
// needed from the board. No early stop: the allowance plays no part here.
Abgleich Abgleichen(const Text& rackFeld, const Text& wortText) {
    const Text rack = GrossSchreiben(rackFeld);
    const Text wort = GrossSchreiben(wortText);
    std::array<std::size_t, 256> imRack{};
    for (const char c : rack)
        ++imRack[static_cast<std::uint8_t>(c)];
    std::array<std::size_t, 256> genommen{};
    Abgleich a;
    for (const char c : wort) {
        const auto z = static_cast<std::uint8_t>(c);
        if (genommen[z] < imRack[z])
            ++genommen[z];
        else
            a.benötigt += static_cast<char>(KleinZeichen(z));
    }
    // The taken letters are the first occurrences in rack order.
    for (const char c : rack) {
        const auto z = static_cast<std::uint8_t>(c);
        if (genommen[z] > 0)
            --genommen[z];
        else
            a.übrig += static_cast<char>(KleinZeichen(z));
    }
    return a;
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
    for (const Text& w : feld)
        r.push_back(Abgleichen(rack(), w).benötigt);
    return r;
}

std::vector<Text> ÜbrigeBuchstFeld(const Wortfeld& feld, const RackLesen& rack) {
    std::vector<Text> r;
    r.reserve(feld.size());
    for (const Text& w : feld)
        r.push_back(Abgleichen(rack(), w).übrig);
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
    ListeSpalteFüllen(liste, 4, ÜbrigeBuchstFeld(feld, rack));
}

}  // namespace quorvel
