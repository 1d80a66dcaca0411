// quorvel-brett-bench: the board's move generator and word graph on the shipped word list,
// medians of repeated runs in one process.
//
//   quorvel-brett-bench [--data DIR] [--stellungen DIR] [benchmark options]
//   quorvel-brett-bench --data DIR --stellungen-schreiben DIR   (makes the mid-game positions)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/BrettText.h"
#include "board/Steinsatz.h"
#include "board/Zuggenerator.h"
#include "data/BuchstabenWerte.h"
#include "data/Dateien.h"
#include "data/Datenbank.h"
#include "data/Windows1252.h"

namespace {

using namespace quorvel;

constexpr int kWiederholungen = 15;
// With 15 repetitions, each benchmark measures for at least about 1.5 seconds.
constexpr double kMindestZeit = 0.1;  // seconds per repetition
constexpr std::size_t kBeste = 20;

struct Daten {
    Datenbank datenbank;
    BuchstabenWerte werte;
    Wortgraph graph;
};
// Points to the data in main and must be set before a benchmark or StellungenSchreiben runs, as
// both read through it without a check.
Daten* daten = nullptr;

struct Stellung {
    std::string name;
    Brett brett;
    std::vector<Text> bänke;  // without blank, with one, with two
};

// The board is passed by pointer and must outlive the run; the rack is the benchmark's own copy.
// The counter shows the count from the last iteration, which is the same each time because the
// input does not change.
void ZügeMessen(benchmark::State& state, const Brett* brett, Text bank, std::size_t höchstens) {
    std::size_t anzahl = 0;
    for (auto _ : state) {
        ZugErgebnis e = ZügeFinden(*brett, daten->graph, daten->werte, bank, höchstens);
        anzahl = e.anzahl;
        // Without this the compiler could drop work whose result is unused.
        benchmark::DoNotOptimize(e);
    }
    state.counters["moves"] = static_cast<double>(anzahl);
}

void GraphBauenMessen(benchmark::State& state) {
    std::size_t speicher = 0;
    for (auto _ : state) {
        Wortgraph g = Wortgraph::AusDatenbank(daten->datenbank);
        speicher = g.Speicher();
        benchmark::DoNotOptimize(g);
    }
    state.counters["bytes"] = static_cast<double>(speicher);
    // The graph's size as a multiple of the word list's bytes: 3,000,000 against 2,000,000 gives
    // 1.5.
    state.counters["xDB1"] = static_cast<double>(speicher) / static_cast<double>(daten->datenbank.Bytes());
    state.counters["words"] = static_cast<double>(daten->graph.Wörter());
}

[[noreturn]] void Abbrechen(const std::string& meldung) {
    std::fprintf(stderr, "quorvel-brett-bench: %s\n", meldung.c_str());
    std::exit(2);
}

// Draws without putting back: each letter taken leaves the bag. A bag that runs out gives a
// shorter rack, possibly an empty one, and the test for empty also keeps the modulo from dividing
// by zero.
Text Ziehen(std::vector<char>& beutel, std::mt19937& rng, std::size_t n) {
    Text t;
    while (t.size() < n && !beutel.empty()) {
        const std::size_t i = rng() % beutel.size();
        t += beutel[i];
        beutel.erase(beutel.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return t;
}

// Seeded random play: each turn a random legal move of a rack drawn from the bag. The blanks
// stay out of the bag, so that both are still unseen for the racks measured on the position.
int StellungenSchreiben(const std::string& ordner) {
    for (unsigned samen : {1u, 2u, 3u}) {
        // The generator is used directly, without a standard distribution, whose results may
        // differ between libraries; the same seed gives the same numbers everywhere.
        std::mt19937 rng(samen);
        std::vector<char> beutel;
        const Steinsatz& satz = SteinsatzDeutsch();
        for (int i = 0; i < kBuchstabenAnzahl; ++i)
            beutel.insert(beutel.end(), static_cast<std::size_t>(satz.anzahl[static_cast<std::size_t>(i)]),
                          static_cast<char>(BuchstabeAusIndex(i)));
        Brett brett;
        Text bank = Ziehen(beutel, rng, 7);
        // Seed 1 plans 7 or 8 turns, seed 2 plans 8 or 9, and seed 3 plans 9 or 10.
        const unsigned züge = 6 + samen + rng() % 2;
        unsigned gespielt = 0;
        for (unsigned z = 0; z < züge; ++z) {
            const ZugErgebnis e = ZügeFinden(brett, daten->graph, daten->werte, bank);
            // A turn without a move is passed: it uses up one of the planned turns but is not
            // counted in gespielt, and board, rack and bag stay as they are.
            if (e.züge.empty()) continue;
            const Zug& zug = e.züge[rng() % e.züge.size()];
            ZugLegen(brett, zug);
            ++gespielt;
            // The played letters must leave the rack before it is filled up, because the number to
            // draw comes from what remains: four letters left means three drawn. The size is
            // unsigned, so a rack above seven would wrap around.
            bank = RestBank(bank, zug);
            bank += Ziehen(beutel, rng, 7 - bank.size());
        }
        // The racks to measure: seven letters from the rest of the bag, then one or two as blanks.
        const Text ohne = Ziehen(beutel, rng, 7);
        const std::string name = ordner + "/mitte" + std::to_string(samen);
        std::ofstream brettDatei(name + ".txt", std::ios::binary);
        brettDatei << BrettAlsText(brett);
        std::ofstream bankDatei(name + ".bank", std::ios::binary);
        bankDatei << NachUtf8(ohne) << '\n'
                  << NachUtf8(ohne.substr(0, 6) + "?") << '\n'
                  << NachUtf8(ohne.substr(0, 5) + "??") << '\n';
        // Closing first flushes the buffers, so a failed write shows in the stream state tested
        // next.
        brettDatei.close();
        bankDatei.close();
        if (!brettDatei || !bankDatei) Abbrechen("cannot write the position files " + name + ".txt and .bank");
        std::printf("%s: %u moves played\n", name.c_str(), gespielt);
    }
    return 0;
}

// The board file NAME.txt and its racks, one a line, in NAME.bank.
std::vector<Stellung> StellungenLesen(const std::string& ordner) {
    std::vector<Stellung> stellungen;
    // StellungenSchreiben writes the three mitte positions but not leer, whose two files must
    // already be in the folder.
    for (const char* name : {"leer", "mitte1", "mitte2", "mitte3"}) {
        Stellung s;
        s.name = name;
        const std::string pfad = ordner + "/" + name;
        // Checked first: reading a missing file would create it empty.
        for (const char* endung : {".txt", ".bank"})
            if (!DateiExistiert(pfad + endung)) Abbrechen("the position file '" + pfad + endung + "' is missing");
        std::string fehler;
        const auto brett = BrettAusText(DateiLesen(pfad + ".txt"), fehler);
        if (!brett) Abbrechen(pfad + ".txt: " + fehler);
        s.brett = *brett;
        std::istringstream bänke(DateiLesen(pfad + ".bank"));
        // Every line must parse as a rack; the first that does not ends the program with its
        // message.
        for (std::string zeile; std::getline(bänke, zeile);) {
            const auto bank = BankAusText(zeile, fehler);
            if (!bank) Abbrechen(pfad + ".bank: " + fehler);
            s.bänke.push_back(*bank);
        }
        stellungen.push_back(std::move(s));
    }
    return stellungen;
}

// Returns the same benchmark so that callers can chain further settings, which override the ones
// made here.
benchmark::internal::Benchmark* Einstellen(benchmark::internal::Benchmark* b) {
    // The fastest repetition too: on a shared machine it moves less than the median.
    return b->Unit(benchmark::kMillisecond)
        ->MinTime(kMindestZeit)
        ->Repetitions(kWiederholungen)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
    // The library takes its own options out of argv first, so the loop below sees the remaining
    // ones.
    benchmark::Initialize(&argc, argv);
    std::string ordner = QUORVEL_DATEN_DIR;
    std::string stellungsOrdner = QUORVEL_STELLUNGEN_DIR;
    std::string schreiben;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // An option in last place has no value to take; it falls through to the rest and is
        // reported as unrecognized.
        if (i + 1 < argc && a == "--data")
            ordner = argv[++i];
        else if (i + 1 < argc && a == "--stellungen")
            stellungsOrdner = argv[++i];
        else if (i + 1 < argc && a == "--stellungen-schreiben")
            schreiben = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    int restAnzahl = static_cast<int>(rest.size());
    // The program name alone in the list means that nothing was left over.
    if (benchmark::ReportUnrecognizedArguments(restAnzahl, rest.data())) return 2;
    // File names are appended directly, so the folder needs its slash; an empty folder stays empty
    // and means the current directory.
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    for (const char* name : {"DB1.txt", "Bewertung1.txt", "Bewertung2.txt"}) {
        if (!DateiExistiert(ordner + name)) {
            std::fprintf(stderr, "quorvel-brett-bench: the data file '%s%s' is missing\n", ordner.c_str(), name);
            return 2;
        }
    }
    Daten d;
    if (!DatenbankEinlesen(d.datenbank, ordner + "DB1.txt", {})) Abbrechen("not enough memory for the word list");
    d.werte = BewertungsFeldLaden(ordner + "Bewertung1.txt", ordner + "Bewertung2.txt");
    // The graph is built from the word list, so the list must be read first.
    d.graph = Wortgraph::AusDatenbank(d.datenbank);
    daten = &d;
    std::printf("word list %sDB1.txt: %zu entries, %zu words in the graph\n", ordner.c_str(), d.datenbank.Anzahl(),
                d.graph.Wörter());
    // Writing positions needs the graph but no existing position files, so it branches off before
    // they are read.
    if (!schreiben.empty()) return StellungenSchreiben(schreiben);

    // The registered benchmarks keep pointers to these boards, so the vector must not change or go
    // away before they have run.
    static const std::vector<Stellung> stellungen = StellungenLesen(stellungsOrdner);
    Einstellen(benchmark::RegisterBenchmark("Brett/Graph/bauen", GraphBauenMessen));
    for (const Stellung& s : stellungen)
        for (std::size_t b = 0; b < s.bänke.size(); ++b)
            for (const std::size_t höchstens : {SIZE_MAX, kBeste}) {
                const std::string name = "Brett/" + s.name + "/blanks:" + std::to_string(b) + "/" +
                                         (höchstens == SIZE_MAX ? "alle" : "top20");
                Einstellen(benchmark::RegisterBenchmark(name.c_str(), ZügeMessen, &s.brett, s.bänke[b], höchstens))
                    ->Unit(benchmark::kMicrosecond);
            }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
