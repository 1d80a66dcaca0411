#include "board/Helferfaeden.h"

#include <algorithm>
#include <system_error>

namespace quorvel {

Helferfäden& Helferfäden::Gemeinsame() {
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
    {
        std::lock_guard<std::mutex> l(sperre_);
        ende_ = true;
    }
    start_.notify_all();
    for (std::thread& f : fäden_)
        f.join();
}

void Helferfäden::Ausführen(const std::function<void(unsigned)>& arbeit) {
    std::lock_guard<std::mutex> aufruf(aufrufSperre_);
    {
        std::lock_guard<std::mutex> l(sperre_);
        arbeit_ = &arbeit;
        offen_ = static_cast<unsigned>(fäden_.size());
        ++runde_;
    }
    start_.notify_all();
    arbeit(0);
    std::unique_lock<std::mutex> l(sperre_);
    fertig_.wait(l, [this] { return offen_ == 0; });
    arbeit_ = nullptr;
}

void Helferfäden::Warten(unsigned nummer) {
    std::size_t gesehen = 0;
    for (;;) {
        const std::function<void(unsigned)>* arbeit;
        {
            std::unique_lock<std::mutex> l(sperre_);
            start_.wait(l, [&] { return ende_ || runde_ != gesehen; });
            if (ende_) return;
            gesehen = runde_;
            arbeit = arbeit_;
        }
        (*arbeit)(nummer);
        {
            std::lock_guard<std::mutex> l(sperre_);
            if (--offen_ == 0) fertig_.notify_one();
        }
    }
}

}  // namespace quorvel
