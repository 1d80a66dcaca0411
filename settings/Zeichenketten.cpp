/*
 * Replaces substrings and cuts the value of one entry out of a text, both by way of one
 * left-to-right copying pass that keeps no state.
 */
#include "settings/Zeichenketten.h"

namespace quorvel {

namespace {
// `gesucht` must not be empty: p would then never move on.
Text AllesErsetzen(std::string_view text, std::string_view gesucht, std::string_view ersatz) {
    Text aus;
    aus.reserve(text.size());
    std::size_t p = 0;
    for (;;) {
        const std::size_t q = text.find(gesucht, p);
        if (q == std::string_view::npos) break;
        aus.append(text.substr(p, q - p));
        aus.append(ersatz);
        p = q + gesucht.size();
    }
    aus.append(text.substr(p));
    return aus;
}
}  // namespace

Text WiederholtErsetzen(Text text, std::string_view gesucht, std::string_view ersatz) {
    if (gesucht.empty()) return text;
    const bool einmal = ersatz.find(gesucht) != std::string_view::npos;
    // One pass does not look at what it has written: with a pair of TABs turned into one, three
    // TABs become two, and the second pass leaves one.
    while (text.find(gesucht) != Text::npos) {
        text = AllesErsetzen(text, gesucht, ersatz);
        if (einmal) break;
    }
    return text;
}

Text EintragsWertHolen(std::string_view schlüssel, std::string_view text) {
    if (schlüssel.empty() || text.empty()) return {};
    const std::size_t erst = text.find(schlüssel);
    if (erst == std::string_view::npos) return {};
    std::string_view rest = text.substr(erst + schlüssel.size());
    // A second occurrence of the key ends the entry, even on the same line, so what follows it is
    // not read as part of the value.
    if (const std::size_t zweit = rest.find(schlüssel); zweit != std::string_view::npos) rest = rest.substr(0, zweit);
    std::string_view zeile = rest.substr(0, rest.find("\r\n"));
    const std::size_t tab = zeile.find('\t');
    if (tab == std::string_view::npos) return {};
    std::string_view wert = zeile.substr(tab + 1);
    wert = wert.substr(0, wert.find('\t'));
    return AllesErsetzen(wert, "[ENTER]", "\r\n");
}

}  // namespace quorvel
