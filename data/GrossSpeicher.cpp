#include "data/GrossSpeicher.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace quorvel {

namespace {

constexpr std::size_t kGrenze = std::size_t{1} << 20;  // from here on straight from the system
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t Aufgerundet(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

std::atomic<std::size_t> erlaubt{SIZE_MAX};
std::atomic<std::size_t> belegt{0};

// Counts the request against the limit; false when it would pass it.
bool Buchen(std::size_t bytes) {
    if (belegt.fetch_add(bytes) + bytes <= erlaubt.load()) return true;
    belegt.fetch_sub(bytes);
    return false;
}

void* Anfordern(std::size_t bytes) noexcept {
    if (bytes < kGrenze) return std::malloc(bytes == 0 ? 1 : bytes);
    if (bytes > SIZE_MAX - 2 * kHugePage) return nullptr;
    const std::size_t größe = Aufgerundet(bytes);
    // One huge page more than needed, so the start can be put on a huge page boundary.
    void* roh = ::mmap(nullptr, größe + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED) return nullptr;
    const auto adresse = reinterpret_cast<std::uintptr_t>(roh);
    const std::uintptr_t anfang = (adresse + kHugePage - 1) / kHugePage * kHugePage;
    if (anfang > adresse) ::munmap(roh, anfang - adresse);
    const std::size_t rest = adresse + größe + kHugePage - (anfang + größe);
    if (rest > 0) ::munmap(reinterpret_cast<void*>(anfang + größe), rest);
    void* p = reinterpret_cast<void*>(anfang);
#ifdef MADV_HUGEPAGE
    ::madvise(p, größe, MADV_HUGEPAGE);  // a hint; without it the pages are ordinary ones
#endif
    return p;
}

}  // namespace

void* GrossAnfordern(std::size_t bytes) noexcept {
    if (!Buchen(bytes)) return nullptr;
    void* p = Anfordern(bytes);
    if (!p) belegt.fetch_sub(bytes);
    return p;
}

void GrossSpeicherBegrenzen(std::size_t bytes) noexcept {
    erlaubt.store(bytes);
}

void GrossFreigeben(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    belegt.fetch_sub(bytes);
    if (bytes < kGrenze) {
        std::free(p);
        return;
    }
    ::munmap(p, Aufgerundet(bytes));
}

}  // namespace quorvel
