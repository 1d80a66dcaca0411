#include "results/ErgebnisTabelle.h"

namespace quorvel {

void ErgebnisTabelle::Umordnen(const Reihenfolge& reihenfolge) {
    std::vector<Zeile> neu;
    neu.reserve(zeilen_.size());
    for (const std::size_t i : reihenfolge)
        neu.push_back(std::move(zeilen_[i]));
    zeilen_ = std::move(neu);
}

}  // namespace quorvel
