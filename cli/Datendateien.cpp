/*
 * Settles which folder the data files come from and reads a file whole into memory. Both functions
 * throw Fehler through Abbruch when they cannot deliver, so callers use the results unchecked.
 */
#include "cli/Datendateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/Abbruch.h"
#include "data/DatenOrt.h"
#include "data/ProgrammOrt.h"

namespace quorvel::cli {

std::string DatenOrdnerWählen(const std::optional<std::string>& gegeben) {
    std::string ordner;
    if (gegeben) {
        ordner = *gegeben;
    } else {
        const auto orte = DatenOrdnerListe(ProgrammOrdner());
        const auto gefunden = DatenOrdnerSuchen(orte);
        if (!gefunden) {
            std::string liste;
            for (const std::string& ort : orte)
                liste += "\n  " + OrdnerAnzeigen(ort);
            Abbruch("no word list DB1.txt found; looked in:" + liste + "\ngive the data folder with --data DIR");
        }
        ordner = *gefunden;
    }
    // Callers append the bare file name, so "data" has to become "data/". An empty folder stays
    // empty: a slash would turn it into the root directory.
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

Text DateiGanzLesen(const std::string& pfad, const std::string& was) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat can
    // refuse it.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) Abbruch("cannot read the " + was + " '" + pfad + "'");
    struct stat info {};
    const bool regulär = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    Text text;
    bool gut = regulär;
    if (gut) {
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t gelesen = 0;
        while (gut && gelesen < text.size()) {
            const ssize_t n = ::read(fd, text.data() + gelesen, text.size() - gelesen);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) gut = false;
            if (n <= 0) break;
            gelesen += static_cast<std::size_t>(n);
        }
        // A file that shrank after fstat ends the loop early; this cuts off the zero bytes that
        // resize had put behind the data.
        text.resize(gelesen);
    }
    ::close(fd);
    if (!gut) Abbruch("cannot read the " + was + " '" + pfad + "'" + (regulär ? "" : ": not a regular file"));
    return text;
}

}  // namespace quorvel::cli
