#pragma once
// A few threads kept for the board's heavy work, so that a search with blanks can share out its
// pieces, and the word graph's build its sorts, without paying for starting threads each time.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {

class Helferfäden {
public:
    // The program's helpers, started on first use: seven beside the caller, or one fewer than
    // the machine has cores where that is less. More made small searches slower and the list
    // of all moves no faster.
    static Helferfäden& Gemeinsame();

    explicit Helferfäden(unsigned anzahl);
    ~Helferfäden();
    Helferfäden(const Helferfäden&) = delete;
    Helferfäden& operator=(const Helferfäden&) = delete;

    // How many take part in Ausführen: the helpers and the caller.
    unsigned Teilnehmer() const { return static_cast<unsigned>(fäden_.size()) + 1; }
    // Runs arbeit(0) in the calling thread and arbeit(1 .. Teilnehmer() - 1) in the helpers, and
    // returns when all are done. arbeit must not throw. One caller at a time.
    void Ausführen(const std::function<void(unsigned)>& arbeit);

private:
    void Warten(unsigned nummer);

    std::vector<std::thread> fäden_;
    std::mutex aufrufSperre_;
    const std::function<void(unsigned)>* arbeit_ = nullptr;
    std::atomic<std::uint32_t> runde_{0};  // counts the rounds; the helpers wait for the next
    std::atomic<unsigned> offen_{0};       // helpers still at work in this round
    std::atomic<bool> ende_{false};
};

}  // namespace quorvel
