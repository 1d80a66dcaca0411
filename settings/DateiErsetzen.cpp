#include "settings/DateiErsetzen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quorvel {

namespace {

bool AllesSchreiben(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

mode_t NeueRechte() {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

}  // namespace

bool DateiErsetzen(std::string_view text, const std::string& pfad) {
    if (pfad.empty() || pfad.back() == '/') return false;
    struct stat alt {};
    mode_t rechte = 0;
    if (::lstat(pfad.c_str(), &alt) == 0) {
        if (!S_ISREG(alt.st_mode)) return false;
        rechte = alt.st_mode & 07777;
    } else if (errno == ENOENT) {
        rechte = NeueRechte();
    } else {
        return false;
    }

    std::string vorläufig = pfad + ".XXXXXX";
    const int fd = ::mkostemp(vorläufig.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // Data on disk before the rename: a full disk may only show at fsync or close.
    bool gut = ::fchmod(fd, rechte) == 0 && AllesSchreiben(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0) gut = false;
    // rename replaces the name itself: a link put there meanwhile is replaced, not followed.
    if (gut && ::rename(vorläufig.c_str(), pfad.c_str()) == 0) return true;
    ::unlink(vorläufig.c_str());
    return false;
}

}  // namespace quorvel
