/*
 * Gives a test its own directory under the system's temporary path, with helpers that take plain
 * file names and work inside it. The directory lives exactly as long as the object.
 */
#pragma once
// A fresh folder per test, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorvel::test {

class TempOrdner {
public:
    TempOrdner() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "quorvel-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable buffer.
        pfad_ = ::mkdtemp(vorlage.data());
    }
    ~TempOrdner() {
        std::error_code fehler;
        // A test may have taken rights away from the folder, and remove_all could not empty it
        // then. The error code keeps the destructor from throwing.
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, fehler);
        std::filesystem::remove_all(pfad_, fehler);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    std::string Pfad(const std::string& name) const { return (pfad_ / name).string(); }
    const std::filesystem::path& Ordner() const { return pfad_; }

    void Schreiben(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the method returns.
        std::ofstream(Pfad(name), std::ios::binary) << bytes;
    }
    std::string Lesen(const std::string& name) const {
        // A file that cannot be opened reads as empty; Existiert tells a missing file from an
        // empty one.
        std::ifstream ein(Pfad(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }
    bool Existiert(const std::string& name) const { return std::filesystem::exists(pfad_ / name); }

private:
    std::filesystem::path pfad_;
};

// Root reads and writes everything; permission tests are meaningless then.
inline bool IstRoot() {
    return ::geteuid() == 0;
}

}  // namespace quorvel::test
