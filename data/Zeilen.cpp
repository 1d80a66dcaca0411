/*
 * Cuts a text into views of the caller's own characters, which must therefore outlive the result;
 * a CR LF at the very end adds an empty last piece.
 */
#include "data/Zeilen.h"

namespace quorvel {

std::vector<std::string_view> ZeilenTeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    if (text.empty()) return zeilen;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t p = text.find("\r\n", anfang);
        if (p == std::string_view::npos) break;
        zeilen.push_back(text.substr(anfang, p - anfang));
        anfang = p + 2;
    }
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

}  // namespace quorvel
