/*
 * Builds the ordered list of candidate data folders, picks the first one that holds DB1.txt as a
 * regular file, and turns a chosen place into readable form. The empty string passes through these
 * functions as the current directory, which works because PfadIn then returns the bare file name.
 */
#include "data/DatenOrt.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/ProgrammOrt.h"

#ifndef QUORVEL_INSTALL_DATEN
#error "QUORVEL_INSTALL_DATEN, the data folder of the installation, is set by the build"
#endif

namespace quorvel {

std::vector<std::string> DatenOrdnerListe(const std::string& programmOrdner) {
    std::vector<std::string> orte = {std::string()};
    if (!programmOrdner.empty()) {
        orte.push_back(PfadIn(programmOrdner, "daten"));
        // An installation moved to another prefix keeps bin/ and share/quorvel side by side.
        orte.push_back(PfadIn(programmOrdner, "../share/quorvel"));
    }
    const std::string installiert = QUORVEL_INSTALL_DATEN;
    if (!installiert.empty()) orte.push_back(installiert);
    return orte;
}

std::optional<std::string> DatenOrdnerSuchen(const std::vector<std::string>& orte) {
    for (const std::string& ort : orte) {
        struct stat info {};
        if (::stat(PfadIn(ort, "DB1.txt").c_str(), &info) == 0 && S_ISREG(info.st_mode)) return ort;
    }
    return std::nullopt;
}

std::string OrdnerAnzeigen(const std::string& ort) {
    if (!ort.empty()) return ort;
    std::string puffer(4096, '\0');
    // ERANGE means the path did not fit, so the buffer doubles from 4096 bytes up to 1 MiB; with
    // another error, or at that size, "." is returned.
    while (::getcwd(puffer.data(), puffer.size()) == nullptr) {
        if (errno != ERANGE || puffer.size() >= (1u << 20)) return ".";
        puffer.resize(puffer.size() * 2);
    }
    puffer.resize(puffer.find('\0'));
    return puffer;
}

}  // namespace quorvel
