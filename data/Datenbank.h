#pragma once
// The word list: every CR LF separated entry of DB1.txt, unchanged, in file order.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dateien.h"
#include "data/Text.h"

namespace quorvel {

class SuchIndex;
class BuchstabenWerte;

class Datenbank {
public:
    Datenbank() = default;

    // k separators give k + 1 entries; the empty text gives none. Out of memory gives an
    // empty list that is marked unreadable.
    static Datenbank AusText(std::string_view text);
    static Datenbank AusRohdaten(Rohdaten daten);

    std::size_t Anzahl() const { return anzahl_; }
    // The highest index, -1 for an empty list.
    std::ptrdiff_t HöchsterIndex() const { return static_cast<std::ptrdiff_t>(Anzahl()) - 1; }
    std::string_view Eintrag(std::size_t i) const {
        const std::size_t a = Anfang(i);
        return std::string_view(daten_.bytes.get() + a, Anfang(i + 1) - 2 - a);
    }
    std::size_t Bytes() const { return daten_.größe; }
    // The file could not be held: memory ran out while reading or splitting it.
    bool Unlesbar() const { return unlesbar_; }
    // What the list holds on the heap.
    std::size_t Speicher() const {
        return daten_.größe + anfänge32_.capacity() * sizeof(std::uint32_t) +
               anfänge64_.capacity() * sizeof(std::uint64_t);
    }

    static Datenbank UnlesbareListe() {
        Datenbank db;
        db.unlesbar_ = true;
        return db;
    }

private:
    friend bool ListeMitIndexBauen(Rohdaten daten, const BuchstabenWerte& werte, Datenbank& liste, SuchIndex& index);

    std::size_t Anfang(std::size_t i) const { return lang_ ? anfänge64_[i] : anfänge32_[i]; }

    // One buffer, and where each entry starts, in 32 bits unless the file is larger; a last
    // start two bytes behind the end closes the final entry as if a separator followed it.
    Rohdaten daten_;
    GrossVektor<std::uint32_t> anfänge32_;
    GrossVektor<std::uint64_t> anfänge64_;
    std::size_t anzahl_ = 0;
    bool lang_ = false;
    bool unlesbar_ = false;
};

// Reads the file whole, yields once, then splits it. False when the file was there but could
// not be held in memory; the list is then empty and marked unreadable.
bool DatenbankEinlesen(Datenbank& datenbank, const std::string& pfad,
                       const std::function<void()>& ereignisseVerarbeiten);

}  // namespace quorvel
