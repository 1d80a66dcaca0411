#include "data/Datenbank.h"

#include <cstring>

#include "data/Dateien.h"

namespace quorvel {

Datenbank Datenbank::AusText(Text text) {
    Datenbank db;
    if (text.empty()) return db;
    db.puffer_ = std::move(text);
    const char* anfang = db.puffer_.data();
    const std::size_t laenge = db.puffer_.size();
    db.anfänge_.reserve(laenge / 8 + 2);  // about the shortest common line of a word list
    db.anfänge_.push_back(0);
    std::size_t p = 0;
    while (p + 1 < laenge) {
        const void* cr = std::memchr(anfang + p, '\r', laenge - 1 - p);
        if (!cr) break;
        const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(cr) - anfang);
        if (anfang[q + 1] == '\n') {
            db.anfänge_.push_back(q + 2);
            p = q + 2;
        } else {
            p = q + 1;
        }
    }
    db.anfänge_.push_back(laenge + 2);
    return db;
}

void DatenbankEinlesen(Datenbank& datenbank, const std::string& pfad,
                       const std::function<void()>& ereignisseVerarbeiten) {
    Text text = DateiLesen(pfad);
    if (ereignisseVerarbeiten) ereignisseVerarbeiten();
    datenbank = Datenbank::AusText(std::move(text));
}

}  // namespace quorvel
