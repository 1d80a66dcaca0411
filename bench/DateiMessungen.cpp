// quorvel-bench-dateien: reading hostile sizes of the small data files at start-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "../tests/TempOrdner.h"
#include "data/BuchstabenWerte.h"
#include "settings/Einstellungen.h"

namespace {

using namespace quorvel;

// A letter file and a value file of n lines each, every letter named again and again.
void BewertungLangMessen(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string buchstaben, werte;
    buchstaben.reserve(n * 3);
    werte.reserve(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        buchstaben += static_cast<char>('A' + i % 26);
        buchstaben += "\r\n";
        werte += std::to_string(i % 10) + "\r\n";
    }
    for (auto _ : state) {
        BuchstabenWerte w = BewertungsFeldAusTexten(buchstaben, werte);
        benchmark::DoNotOptimize(w);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

// A Settings.txt of n MiB: one valid line, then filler.
void SettingsGrossMessen(benchmark::State& state) {
    test::TempOrdner ordner;
    {
        std::ofstream aus(ordner.Pfad("Settings.txt"), std::ios::binary);
        aus << "[Language]\t\t3\r\n";
        const std::string block(1 << 20, 'x');
        for (std::int64_t i = 0; i < state.range(0); ++i)
            aus << block;
    }
    for (auto _ : state) {
        std::int16_t sprache = 0;
        SettingsLaden(ordner.Pfad("Settings.txt"), sprache);
        benchmark::DoNotOptimize(sprache);
    }
}

}  // namespace

BENCHMARK(BewertungLangMessen)->Name("Bewertung/Zeilen")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BewertungLangMessen)->Name("Bewertung/Zeilen")->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SettingsGrossMessen)->Name("Settings/MiB")->Arg(1)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
