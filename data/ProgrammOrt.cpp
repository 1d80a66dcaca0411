/*
 * Path helpers that work on plain bytes, and the lookup of the running program's folder, which
 * follows the /proc/self/exe link and cuts off the file name with OrdnerVon.
 */
#include "data/ProgrammOrt.h"

#include <unistd.h>

#include <vector>

namespace quorvel {

std::string OrdnerVon(std::string_view pfad) {
    const auto schnitt = pfad.find_last_of('/');
    if (schnitt == std::string_view::npos) return {};
    auto ende = schnitt;
    // Repeated slashes go too: "/a//b" gives "/a". Reaching 0 means only slashes came before the
    // name, hence the root.
    while (ende > 0 && pfad[ende - 1] == '/')
        --ende;
    return ende == 0 ? std::string("/") : std::string(pfad.substr(0, ende));
}

std::string PfadIn(const std::string& ordner, std::string_view name) {
    if (ordner.empty()) return std::string(name);
    std::string pfad = ordner;
    if (pfad.back() != '/') pfad += '/';
    pfad += name;
    return pfad;
}

std::string ProgrammOrdner() {
    std::vector<char> puffer(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
        if (n < 0) return {};
        // readlink cuts a long target without an error, so a result that fills the buffer may be
        // incomplete and is read again at double size.
        if (static_cast<std::size_t>(n) < puffer.size()) {
            const std::string_view ziel(puffer.data(), static_cast<std::size_t>(n));
            // Only an absolute path names a folder we can rely on.
            return !ziel.empty() && ziel.front() == '/' ? OrdnerVon(ziel) : std::string();
        }
        if (puffer.size() >= (1u << 20)) return {};
        puffer.resize(puffer.size() * 2);
    }
}

}  // namespace quorvel
