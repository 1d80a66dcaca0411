/*
 * Passes text to a stdio stream and keeps the reason of the first failure. Because the stream
 * buffers, a full disk may show only in Beenden, which therefore looks at flush, error flag and
 * close in turn.
 */
#include "cli/Ausgabe.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace quorvel::cli {

namespace {
std::string Grund(int nummer) {
    return nummer ? std::strerror(nummer) : "write error";
}
}  // namespace

void Ausgabe::Schreiben(std::string_view text) {
    if (fehler_ || beendet_ || text.empty()) return;
    // Cleared first, so that a failure that sets no errno reads "write error" instead of an older
    // reason.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), ziel_) != text.size()) fehler_ = Grund(errno);
}

std::optional<std::string> Ausgabe::Beenden() {
    if (beendet_) return fehler_;
    beendet_ = true;
    errno = 0;
    if (std::fflush(ziel_) != 0 && !fehler_) fehler_ = Grund(errno);
    // A failure the buffer swallowed earlier still shows in the error flag.
    if (std::ferror(ziel_) && !fehler_) fehler_ = Grund(0);
    errno = 0;
    if (std::fclose(ziel_) != 0 && !fehler_) fehler_ = Grund(errno);
    return fehler_;
}

bool StandardausgabeOffen() {
    return ::fcntl(1, F_GETFD) != -1;
}

}  // namespace quorvel::cli
