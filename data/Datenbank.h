#pragma once
// The word list: every CR LF separated entry of DB1.txt, unchanged, in file order.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Text.h"

namespace quorvel {

class Datenbank {
public:
    Datenbank() = default;

    // k separators give k + 1 entries; the empty text gives none.
    static Datenbank AusText(Text text);

    std::size_t Anzahl() const { return anfänge_.empty() ? 0 : anfänge_.size() - 1; }
    // The highest index, -1 for an empty list.
    std::ptrdiff_t HöchsterIndex() const { return static_cast<std::ptrdiff_t>(Anzahl()) - 1; }
    std::string_view Eintrag(std::size_t i) const {
        return std::string_view(puffer_).substr(anfänge_[i], anfänge_[i + 1] - 2 - anfänge_[i]);
    }
    std::size_t Bytes() const { return puffer_.size(); }
    // What the list holds on the heap.
    std::size_t Speicher() const { return puffer_.capacity() + anfänge_.capacity() * sizeof(std::size_t); }

private:
    // One buffer, and where each entry starts; a last start two bytes behind the end closes
    // the final entry as if a separator followed it.
    Text puffer_;
    std::vector<std::size_t> anfänge_;
};

// Reads the file whole, yields once, then splits it.
void DatenbankEinlesen(Datenbank& datenbank, const std::string& pfad,
                       const std::function<void()>& ereignisseVerarbeiten);

}  // namespace quorvel
