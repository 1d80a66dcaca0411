/*
 * Turns the raw bytes of a list into a Datenbank that keeps one buffer plus a table of entry
 * starts, so no entry is copied. DatenbankEinlesen reads the file and hands the buffer to
 * AusRohdaten, which splits it through Teilen; AusText copies a text into such a buffer first.
 * Running out of memory on the way ends in UnlesbareListe.
 */
#include "data/Datenbank.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace quorvel {

namespace {

// The number of CR LF pairs: so the starts are reserved once, at their exact size.
std::size_t Trenner(const char* p, std::size_t n) {
    std::size_t k = 0;
    for (std::size_t i = 0; i + 1 < n; ++i)
        k += (p[i] == '\r') & (p[i + 1] == '\n');
    return k;
}

// For "A", CR, LF, "B" (4 bytes) the starts are 0, 3 and 6; Eintrag takes 2 off the next start, so
// both entries get length 1.
template <typename Anfang>
void Teilen(const char* anfang, std::size_t laenge, GrossVektor<Anfang>& anfänge) {
    anfänge.reserve(Trenner(anfang, laenge) + 2);
    anfänge.push_back(0);
    std::size_t p = 0;
    while (p + 1 < laenge) {
        // The search leaves out the last byte, so q + 1 is always inside the buffer; a CR in last
        // place stays part of its entry.
        const void* cr = std::memchr(anfang + p, '\r', laenge - 1 - p);
        if (!cr) break;
        const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(cr) - anfang);
        if (anfang[q + 1] == '\n') {
            anfänge.push_back(static_cast<Anfang>(q + 2));
            p = q + 2;
        } else {
            p = q + 1;
        }
    }
    anfänge.push_back(static_cast<Anfang>(laenge + 2));
}

}  // namespace

Datenbank Datenbank::AusRohdaten(Rohdaten daten) {
    Datenbank db;
    if (daten.größe == 0 || !daten.bytes) return db;
    try {
        db.daten_ = std::move(daten);
        const std::size_t n = db.daten_.größe;
        // The closing start is n + 2, so that value, not n, has to fit into 32 bits.
        db.lang_ = n + 2 > UINT32_MAX;
        if (db.lang_)
            Teilen(db.daten_.bytes.get(), n, db.anfänge64_);
        else
            Teilen(db.daten_.bytes.get(), n, db.anfänge32_);
        db.anzahl_ = (db.lang_ ? db.anfänge64_.size() : db.anfänge32_.size()) - 1;
    } catch (const std::bad_alloc&) {
        return UnlesbareListe();
    }
    return db;
}

Datenbank Datenbank::AusText(std::string_view text) {
    if (text.empty()) return {};
    Rohdaten daten;
    daten.bytes = std::unique_ptr<char[], GrossLöscher>(static_cast<char*>(GrossAnfordern(text.size())),
                                                        GrossLöscher{text.size()});
    if (!daten.bytes) return UnlesbareListe();
    std::memcpy(daten.bytes.get(), text.data(), text.size());
    daten.größe = text.size();
    return AusRohdaten(std::move(daten));
}

bool DatenbankEinlesen(Datenbank& datenbank, const std::string& pfad,
                       const std::function<void()>& ereignisseVerarbeiten) {
    Rohdaten daten;
    const Lesestand stand = RohdatenLesen(pfad, true, daten);
    // Runs while the old list is still in place, so the callback never meets a half-built one.
    if (ereignisseVerarbeiten) ereignisseVerarbeiten();
    // The old list goes first, so its memory is free for the new one.
    datenbank = Datenbank();
    if (stand == Lesestand::zuWenigSpeicher) {
        datenbank = Datenbank::UnlesbareListe();
        return false;
    }
    datenbank = Datenbank::AusRohdaten(std::move(daten));
    return !datenbank.Unlesbar();
}

}  // namespace quorvel
