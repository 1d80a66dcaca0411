/*
 * Runs one job on a fixed set of threads, round by round. Ausführen stores the job and the number
 * of helpers, then raises runde_, which releases the helpers blocked in Warten; they run the job
 * and count offen_ down to zero, which lets the caller return.
 */
#include "board/Helferfaeden.h"

#include <algorithm>
#include <system_error>

#include "board/Treffpunkt.h"

namespace quorvel {

Helferfäden& Helferfäden::Gemeinsame() {
    // hardware_concurrency may return 0; the inner max keeps the subtraction from wrapping round.
    // 0 or 1 gives no helper, 4 gives three.
    static Helferfäden gemeinsame(std::min(7u, std::max(1u, std::thread::hardware_concurrency()) - 1));
    return gemeinsame;
}

Helferfäden::Helferfäden(unsigned anzahl) {
    for (unsigned i = 1; i <= anzahl; ++i) {
        try {
            fäden_.emplace_back([this, i] { Warten(i); });
        } catch (const std::system_error&) {
            break;  // fewer helpers: the caller does more of the work itself
        }
    }
}

Helferfäden::~Helferfäden() {
    // Set before the round is raised, so that a woken helper sees it and leaves.
    ende_.store(true, std::memory_order_release);
    runde_.fetch_add(1, std::memory_order_release);
    runde_.notify_all();
    for (std::thread& f : fäden_)
        f.join();
}

void Helferfäden::Ausführen(const std::function<void(unsigned)>& arbeit) {
    std::lock_guard<std::mutex> aufruf(aufrufSperre_);
    arbeit_ = &arbeit;
    // Relaxed is enough: the release on runde_ publishes this count and arbeit_ together.
    offen_.store(static_cast<unsigned>(fäden_.size()), std::memory_order_relaxed);
    runde_.fetch_add(1, std::memory_order_release);
    runde_.notify_all();
    arbeit(0);
    // The work is shared out evenly: the helpers end about when the caller does.
    WachWarten([this] { return offen_.load(std::memory_order_acquire) == 0; });
    for (unsigned o; (o = offen_.load(std::memory_order_acquire)) != 0;)
        offen_.wait(o, std::memory_order_acquire);
    arbeit_ = nullptr;
}

void Helferfäden::Warten(unsigned nummer) {
    // Matches the initial runde_, so a thread that starts late still joins the first round.
    std::uint32_t gesehen = 0;
    for (;;) {
        runde_.wait(gesehen, std::memory_order_acquire);
        if (ende_.load(std::memory_order_acquire)) return;
        gesehen = runde_.load(std::memory_order_acquire);
        (*arbeit_)(nummer);
        if (offen_.fetch_sub(1, std::memory_order_acq_rel) == 1) offen_.notify_one();
    }
}

}  // namespace quorvel
