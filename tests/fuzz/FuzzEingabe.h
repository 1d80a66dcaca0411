#pragma once
// Cuts a fuzzer's bytes into the fields of one case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::fuzz {

// Pieces separated by the byte 0xFE 0xFF pair; missing pieces are empty.
inline std::vector<std::string> Teile(const std::uint8_t* daten, std::size_t größe, std::size_t anzahl) {
    std::vector<std::string> teile(anzahl);
    std::size_t t = 0;
    for (std::size_t i = 0; i < größe && t < anzahl; ++i) {
        if (daten[i] == 0xFE && i + 1 < größe && daten[i + 1] == 0xFF) {
            ++t;
            ++i;
            continue;
        }
        teile[t] += static_cast<char>(daten[i]);
    }
    return teile;
}

}  // namespace quorvel::fuzz
