#pragma once
// Where the threads of one search wait for each other or for a step: the work of a round is
// shared out evenly, so the wait is a matter of microseconds, and waiting awake that long is
// cheaper than a sleep and a wake-up.

#include <atomic>
#include <chrono>
#include <thread>

namespace quorvel {

// Returns once fertig() holds, or after a few microseconds; the caller then sleeps if need be.
template <typename Bedingung>
void WachWarten(Bedingung fertig) {
    const auto bis = std::chrono::steady_clock::now() + std::chrono::microseconds(30);
    while (!fertig() && std::chrono::steady_clock::now() < bis) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }
}

// Something that happens once, which threads may wait for.
class Ereignis {
public:
    void Melden() {
        da_.store(true, std::memory_order_release);
        da_.notify_all();
    }
    void Abwarten() const {
        WachWarten([this] { return da_.load(std::memory_order_acquire); });
        da_.wait(false, std::memory_order_acquire);
    }

private:
    std::atomic<bool> da_{false};
};

// A meeting of a fixed number of threads, once: each waits in Treffen until all have come, and
// the last to come first runs a step alone.
class Treffpunkt {
public:
    explicit Treffpunkt(unsigned teilnehmer) : teilnehmer_(teilnehmer) {}
    Treffpunkt(const Treffpunkt&) = delete;
    Treffpunkt& operator=(const Treffpunkt&) = delete;

    // einmal must not throw: the others would wait for ever.
    template <typename Einmal>
    void Treffen(Einmal einmal) {
        if (angekommen_.fetch_add(1, std::memory_order_acq_rel) + 1 == teilnehmer_) {
            einmal();
            alleDa_.Melden();
        } else {
            alleDa_.Abwarten();
        }
    }

private:
    const unsigned teilnehmer_;
    std::atomic<unsigned> angekommen_{0};
    Ereignis alleDa_;
};

}  // namespace quorvel
