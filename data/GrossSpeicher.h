#pragma once
// Memory for the large arrays of a word list: taken straight from the system, in huge pages
// where it offers them, so that a list of millions of entries costs a few page faults
// instead of thousands. Small requests go to the ordinary heap.

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace quorvel {

// Nothing when the memory is not to be had.
void* GrossAnfordern(std::size_t bytes) noexcept;
void GrossFreigeben(void* p, std::size_t bytes) noexcept;

// For tests: from now on a request fails when the memory taken by GrossAnfordern would pass
// `bytes` in all; SIZE_MAX lifts the limit.
void GrossSpeicherBegrenzen(std::size_t bytes) noexcept;

template <typename T>
struct GrossAllokator {
    using value_type = T;
    GrossAllokator() = default;
    template <typename U>
    GrossAllokator(const GrossAllokator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        void* p = GrossAnfordern(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept { GrossFreigeben(p, n * sizeof(T)); }
    // resize leaves new elements default-initialised: no pass that zeroes what is overwritten next.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <typename U>
    bool operator==(const GrossAllokator<U>&) const noexcept {
        return true;
    }
};

template <typename T>
using GrossVektor = std::vector<T, GrossAllokator<T>>;

// A byte buffer of that memory, freed as it was taken.
struct GrossLöscher {
    std::size_t bytes = 0;
    void operator()(char* p) const noexcept { GrossFreigeben(p, bytes); }
};

}  // namespace quorvel
