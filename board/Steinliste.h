#pragma once
// The tiles a move places, kept inside the move and packed: a search makes thousands of
// moves, and a list on the heap for each, or a wide one, cost more than finding them.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace quorvel {

struct GelegterStein {
    int zeile = 0, spalte = 0;
    std::uint8_t buchstabe = 0;  // upper case; for a blank the letter it stands for
    bool blank = false;
    bool operator==(const GelegterStein&) const = default;
};

// At most a full rack of tiles on the board's squares, in the order they were added.
class Steinliste {
    struct Platz {
        std::int8_t zeile, spalte;
        std::uint8_t buchstabe;
        bool blank;
    };

public:
    static constexpr std::size_t kPlätze = 7;

    class Zeiger {
    public:
        explicit Zeiger(const Platz* p) : p_(p) {}
        GelegterStein operator*() const { return {p_->zeile, p_->spalte, p_->buchstabe, p_->blank}; }
        Zeiger& operator++() {
            ++p_;
            return *this;
        }
        bool operator==(const Zeiger&) const = default;

    private:
        const Platz* p_;
    };

    Steinliste() = default;
    Steinliste(std::initializer_list<GelegterStein> steine) {
        for (const GelegterStein& s : steine)
            push_back(s);
    }

    // zeile and spalte on the board, 0 to 14.
    void push_back(const GelegterStein& s) {
        assert(anzahl_ < kPlätze);
        plätze_[anzahl_++] = {static_cast<std::int8_t>(s.zeile), static_cast<std::int8_t>(s.spalte), s.buchstabe,
                              s.blank};
    }
    void clear() { anzahl_ = 0; }
    std::size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }

    GelegterStein operator[](std::size_t i) const { return *Zeiger(&plätze_[i]); }
    Zeiger begin() const { return Zeiger(plätze_.data()); }
    Zeiger end() const { return Zeiger(plätze_.data() + anzahl_); }

    bool operator==(const Steinliste& andere) const {
        if (anzahl_ != andere.anzahl_) return false;
        for (std::size_t i = 0; i < anzahl_; ++i)
            if (!((*this)[i] == andere[i])) return false;
        return true;
    }

private:
    std::array<Platz, kPlätze> plätze_{};
    std::uint8_t anzahl_ = 0;
};

}  // namespace quorvel
