/*
 * Reads, writes and looks up files through POSIX calls. The functions differ in how they report
 * failure: DateiLesen returns an empty text, RohdatenLesen names the cause as a Lesestand, and
 * DateiSchreiben just returns. Both readers open through Öffnen, accept regular files only and
 * take the size from fstat as the upper limit of what they read.
 */
#include "data/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace quorvel {

namespace {

// Owns a descriptor, so that every early return closes it. It may hold -1 from a failed open.
// Copying is forbidden because two owners would close the same number twice.
struct Datei {
    int fd = -1;
    explicit Datei(int f) : fd(f) {}
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    ~Datei() {
        if (fd >= 0) ::close(fd);
    }
};

int Öffnen(const std::string& pfad, bool anlegen = true) {
    // Non-blocking, so that a FIFO of that name cannot stall the program; only regular
    // files are read afterwards.
    const int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // Opening for writing is needed only to create a missing file. When that is refused, as for a
    // write-protected file, the second open still reads it. Without anlegen the first open is
    // skipped, and a missing file stays missing.
    int fd = anlegen ? ::open(pfad.c_str(), O_RDWR | O_CREAT | flags, 0666) : -1;
    if (fd < 0) fd = ::open(pfad.c_str(), O_RDONLY | flags);
    return fd;
}

}  // namespace

// Creates a missing file as a side effect. An empty result can mean an empty file or any failure.
Text DateiLesen(const std::string& pfad) {
    if (pfad.empty()) return {};
    Datei datei(Öffnen(pfad));
    if (datei.fd < 0) return {};
    struct stat info {};
    if (::fstat(datei.fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
    Text text;
    try {
        // The size comes from the file system and may be more than memory allows; that too ends as
        // an empty text.
        text.resize(static_cast<std::size_t>(info.st_size));
    } catch (...) {
        return {};
    }
    std::size_t gelesen = 0;
    while (gelesen < text.size()) {
        const ssize_t n = ::read(datei.fd, text.data() + gelesen, text.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {};
        }
        if (n == 0) break;  // the file shrank meanwhile: keep what was there
        gelesen += static_cast<std::size_t>(n);
    }
    text.resize(gelesen);
    return text;
}

Lesestand RohdatenLesen(const std::string& pfad, bool anlegen, Rohdaten& aus) {
    // Emptied first and filled only at the end, so after a failure the caller holds neither old
    // nor partial data.
    aus = Rohdaten{};
    if (pfad.empty()) return Lesestand::nichtDa;
    Datei datei(Öffnen(pfad, anlegen));
    // errno is still that of the last open in Öffnen. No other system call may come between, or a
    // missing file could be taken for a read error.
    if (datei.fd < 0) return errno == ENOENT ? Lesestand::nichtDa : Lesestand::lesefehler;
    struct stat info {};
    if (::fstat(datei.fd, &info) != 0) return Lesestand::lesefehler;
    if (!S_ISREG(info.st_mode)) return Lesestand::keineDatei;
    const auto größe = static_cast<std::size_t>(info.st_size);
    // The deleter keeps the size that was requested. If the file shrinks, aus.größe gets smaller,
    // but the block is still released with its full size.
    std::unique_ptr<char[], GrossLöscher> bytes(static_cast<char*>(GrossAnfordern(größe)), GrossLöscher{größe});
    if (!bytes) return Lesestand::zuWenigSpeicher;
    std::size_t gelesen = 0;
    while (gelesen < größe) {
        const ssize_t n = ::read(datei.fd, bytes.get() + gelesen, größe - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Lesestand::lesefehler;
        }
        if (n == 0) break;  // the file shrank meanwhile: keep what was there
        gelesen += static_cast<std::size_t>(n);
    }
    aus.bytes = std::move(bytes);
    aus.größe = gelesen;
    return Lesestand::gelesen;
}

// The old contents are gone as soon as the open succeeds, since O_TRUNC cuts the file to nothing.
void DateiSchreiben(const Text& text, const std::string& pfad) {
    if (pfad.empty()) return;
    Datei datei(::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
    if (datei.fd < 0) return;
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(datei.fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        // write may take fewer bytes than offered, so the next round goes on behind those already
        // written.
        geschrieben += static_cast<std::size_t>(n);
    }
}

// True for whatever stat finds, a folder included; a link counts only when its target exists.
bool DateiExistiert(const std::string& pfad) {
    struct stat info {};
    return !pfad.empty() && ::stat(pfad.c_str(), &info) == 0;
}

}  // namespace quorvel
