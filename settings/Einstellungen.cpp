#include "settings/Einstellungen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "data/Text.h"
#include "data/ZahlLesen.h"
#include "settings/DateiErsetzen.h"
#include "settings/Zeichenketten.h"

namespace quorvel {

namespace {

// The written file is one short line; a file this long is no settings file, and its rest
// is never looked at.
constexpr std::size_t kHöchstLänge = 64 * 1024;

// The start of the file, at most kHöchstLänge bytes; nothing when it is no readable regular
// file. Creates nothing and follows a link only for reading.
std::optional<Text> AnfangLesen(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<Text> text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.emplace(kHöchstLänge, '\0');
        std::size_t gelesen = 0;
        while (gelesen < text->size()) {
            const ssize_t n = ::read(fd, text->data() + gelesen, text->size() - gelesen);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) text.reset();
            if (n <= 0) break;
            gelesen += static_cast<std::size_t>(n);
        }
        if (text) text->resize(gelesen);
    }
    ::close(fd);
    return text;
}

bool NameBelegt(const std::string& pfad) {
    struct stat info {};
    // lstat: a dangling link is there too, and is left alone.
    return ::lstat(pfad.c_str(), &info) == 0;
}

}  // namespace

std::string EinstellungsText(std::int16_t sprache) {
    return "[Language]\t\t" + std::to_string(sprache) + "\r\n";
}

void SettingsSpeichern(const std::string& pfad, std::int16_t sprache) {
    DateiErsetzen(EinstellungsText(sprache), pfad);
}

void SettingsLaden(const std::string& pfad, std::int16_t& sprache) {
    sprache = 0;
    if (pfad.empty()) return;
    if (!NameBelegt(pfad)) {
        SettingsSpeichern(pfad, sprache);
        return;
    }
    const std::optional<Text> gelesen = AnfangLesen(pfad);
    if (!gelesen) return;  // unreadable, a folder, a dangling link: not ours to replace
    // A file of 0 bytes is what an interrupted write leaves: repaired like a missing one.
    if (gelesen->empty()) {
        SettingsSpeichern(pfad, sprache);
        return;
    }
    Text text = WiederholtErsetzen(*gelesen, "\t\t", "\t");
    text = WiederholtErsetzen(std::move(text), "\r\n\r\n", "\r\n");
    const Text wert = EintragsWertHolen("[Language]", text);
    if (!wert.empty()) {
        if (const auto zahl = Int16Lesen(wert)) sprache = *zahl;
    } else {
        SettingsSpeichern(pfad, sprache);
    }
}

}  // namespace quorvel
