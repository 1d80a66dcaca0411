/*
 * Unpacks a Fund's packed keys into a Zug, replacing the word and tiles it held before.
 */
#include "board/Fund.h"

#include "data/Text.h"

namespace quorvel::zugsuche {

void ZugFüllen(const Fund& f, Zug& z) {
    // The upper half holds INT32_MAX minus the score, so that ascending ranks mean descending
    // scores: 2147483627 gives 20.
    z.punkte = static_cast<int>(static_cast<std::int64_t>(INT32_MAX) - static_cast<std::int64_t>(f.rang >> 32));
    z.zeile = static_cast<int>(f.rang >> 16 & 0xFF);
    z.spalte = static_cast<int>(f.rang >> 8 & 0xFF);
    z.senkrecht = (f.rang & 0xFF) != 0;
    z.wort.resize(f.länge);
    for (int i = 0; i < f.länge; ++i)
        z.wort[static_cast<std::size_t>(i)] = static_cast<char>(FundByte(f, i));
    z.steine.clear();
    for (int i = 0; i < f.länge; ++i) {
        if (!(f.gelegt >> i & 1)) continue;
        const std::uint8_t b = FundByte(f, i);
        const std::uint8_t gross = GrossZeichen(b);
        // A lower-case byte marks a blank, stored under its upper-case letter.
        z.steine.push_back({z.zeile + (z.senkrecht ? i : 0), z.spalte + (z.senkrecht ? 0 : i), gross, gross != b});
    }
}

}  // namespace quorvel::zugsuche
