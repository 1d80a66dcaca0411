// Replays saved fuzzer inputs through a target without libFuzzer, so that the normal build
// keeps every input that once failed as a regression case.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe);

int main(int argc, char** argv) {
    std::size_t anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> dateien;
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& e : std::filesystem::directory_iterator(argv[i]))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else {
            dateien.emplace_back(argv[i]);
        }
        for (const auto& pfad : dateien) {
            std::ifstream ein(pfad, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(ein), {});
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++anzahl;
        }
    }
    std::cout << anzahl << " inputs replayed\n";
    return 0;
}
