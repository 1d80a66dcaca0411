// quorvel-bench: the core's speed on the shipped word list, medians of repeated runs.
// The data are loaded once; every benchmark works on them in this one process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/BuchstabenWerte.h"
#include "data/Dateien.h"
#include "data/Datenbank.h"
#include "data/ZahlLesen.h"
#include "results/ErgebnisTabelle.h"
#include "results/Zeilenvergleich.h"
#include "search/ErgebnisFeld.h"
#include "search/ErgebnisSpalten.h"
#include "search/SuchAnfrage.h"
#include "search/SuchIndex.h"
#include "search/SuchLauf.h"

namespace {

using namespace quorvel;

// An odd count makes the median the time of one real repetition, the eighth of the fifteen in
// order, and not a mean of two.
constexpr int kWiederholungen = 15;
constexpr double kMindestZeit = 0.1;  // seconds per repetition

// The window's start text of the forbidden field, in Windows-1252.
constexpr std::string_view kVerbotenStart =
    "Q\xC4\xD6\xDC"
    "JZVXY";

// Filled once in main: datenbank and werte come first, since index is built from both. The
// benchmarks only read it, so none of them changes the input of the next.
struct Daten {
    std::string ordner;
    Datenbank datenbank;
    BuchstabenWerte werte;
    SuchIndex index;
};

// Points at a local of main, set before the benchmarks run and valid until main returns. The
// benchmarks use it without a null check, so nothing here may be called before main has set it.
Daten* daten = nullptr;

// The inputs of one search benchmark, stored at registration and read much later, when it runs.
// The views own nothing, so they must point at string literals or constants such as
// kVerbotenStart, never at a temporary string.
struct Suche {
    std::string_view rack;
    std::string_view pflicht;
    std::string_view verboten;
    std::string_view zusatz;
    std::int16_t mindestWert;
    std::int16_t maxUB;
};

// One whole run with the callbacks the command line uses; a new minimum goes back into the loop.
void SucheMessen(benchmark::State& state, Suche s) {
    // The request is built once, outside the timed loop, so turning the views into Text is not
    // part of the measured time.
    SuchAnfrage anfrage;
    anfrage.buchstaben = Text(s.rack);
    anfrage.pflichtbuchstaben = Text(s.pflicht);
    anfrage.verboteneBuchstaben = Text(s.verboten);
    anfrage.zusatzbuchstaben = Text(s.zusatz);
    // Shared by two callbacks: the search reads it through r.mindestWert, and r.mindestWertZeigen
    // overwrites it. A raised minimum therefore takes effect within the same run.
    std::int16_t mindestWert = s.mindestWert;
    std::int64_t halbiert = 0;
    std::int64_t pausen = 0;
    SuchRückrufe r;
    r.mindestWert = [&] { return mindestWert; };
    r.maxUB = [&] { return s.maxUB; };
    r.sucheAbbrechen = [] { return false; };
    r.anzeigeAktualisierenHolen = [] { return false; };
    r.ereignisseVerarbeiten = [&] { ++pausen; };
    r.mindestWertZeigen = [&](const Text& text) {
        ++halbiert;
        // A text that gives no number leaves the minimum as it was, though the call has already
        // been counted in halbiert.
        if (const auto zahl = Int16Lesen(text)) mindestWert = *zahl;
    };

    SuchErgebnis ergebnis;
    for (auto _ : state) {
        // Without this reset the second iteration would start with the minimum the first one
        // raised, and so would search under other conditions. The two counts restart too, so that
        // they describe one run and not the sum of all.
        mindestWert = s.mindestWert;
        halbiert = 0;
        pausen = 0;
        // The result is declared outside the loop because the counters below read the last one.
        // Replacing the previous result, and freeing what it held, falls within the measured time.
        ergebnis = SucheAusführen(anfrage, daten->datenbank, daten->index, r);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["gefunden"] = static_cast<double>(ergebnis.gefunden);
    state.counters["zeilen"] = static_cast<double>(ergebnis.ergebnisFeld.Anzahl());
    state.counters["halbiert"] = static_cast<double>(halbiert);
    state.counters["pausen"] = static_cast<double>(pausen);
}

// A buffer as the search leaves it before its final order: the marker, then `n` real words in
// list order, spread over the whole list.
ErgebnisFeld FeldAusWörtern(std::size_t n) {
    ErgebnisFeld feld;
    const std::size_t gesamt = daten->datenbank.Anzahl();
    for (std::size_t k = 0; k < n; ++k) {
        // Multiplying before dividing spreads the picks evenly: with 10 entries and n = 4, i
        // becomes 0, 2, 5, 7. Up to n = gesamt no entry comes twice; a larger n would repeat some.
        // With n = 0 the loop never runs, so nothing is divided by zero.
        const std::size_t i = k * gesamt / n;
        feld.Anhängen(static_cast<std::uint32_t>(i),
                      WortBewertung(daten->werte, GrossSchreiben(daten->datenbank.Eintrag(i))));
    }
    return feld;
}

// Each iteration orders a fresh unsorted copy; the copy alone is measured by FeldKopieren.
void FeldSortierenMessen(benchmark::State& state) {
    const ErgebnisFeld vorlage = FeldAusWörtern(static_cast<std::size_t>(state.range(0)));
    ErgebnisFeld feld;
    for (auto _ : state) {
        feld = vorlage;
        FeldNachWertSortieren(feld);
        benchmark::DoNotOptimize(feld);
    }
    state.counters["eintraege"] = static_cast<double>(vorlage.Anzahl());
}

// The same loop as FeldSortierenMessen without the sort, and registered with the same sizes.
// Subtracting its time from the other at equal n leaves the cost of sorting.
void FeldKopierenMessen(benchmark::State& state) {
    const ErgebnisFeld vorlage = FeldAusWörtern(static_cast<std::size_t>(state.range(0)));
    ErgebnisFeld feld;
    for (auto _ : state) {
        feld = vorlage;
        benchmark::DoNotOptimize(feld);
    }
}

// About 30,000 rows as a search hands them to the list: ordered by value, all five columns.
const ErgebnisTabelle& GrosseListe() {
    // Built at the first call and then shared by the sort benchmarks. They call it ahead of their
    // timed loop, so building it is not measured, but daten must already be set.
    static const ErgebnisTabelle liste = [] {
        // A tenth of the list, so FeldAusWörtern takes about every tenth entry. The marker stays
        // in for the sort and is taken out before the words are fetched, so that it does not
        // become a row.
        ErgebnisFeld feld = FeldAusWörtern(daten->datenbank.Anzahl() / 10);
        FeldNachWertSortieren(feld);
        feld.MarkeEntfernen();
        ErgebnisTabelle t;
        const Text rack = "AFEEZHRB";
        ListeFüllen(t, WörterHolen(feld, daten->datenbank), daten->werte, [&] { return rack; });
        return t;
    }();
    return liste;
}

void ListeSortierenMessen(benchmark::State& state, std::int32_t spalte, std::int32_t sortierTyp) {
    const ErgebnisTabelle& vorlage = GrosseListe();
    ErgebnisTabelle liste;
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs the unsorted rows again; otherwise every
        // run after the first would sort a list already in order. The copy is made with the clock
        // stopped.
        state.PauseTiming();
        liste = vorlage;
        state.ResumeTiming();
        ListeSortieren(liste, spalte, sortierTyp, 0);
        benchmark::DoNotOptimize(liste);
    }
    state.counters["zeilen"] = static_cast<double>(vorlage.Anzahl());
}

// main has already read this file, so the system will usually serve it from its cache: the figure
// is mostly reading and splitting, not disk speed. Destroying db at the end of each iteration
// counts as well.
void DatenbankEinlesenMessen(benchmark::State& state) {
    const std::string pfad = daten->ordner + "DB1.txt";
    for (auto _ : state) {
        Datenbank db;
        DatenbankEinlesen(db, pfad, {});
        benchmark::DoNotOptimize(db);
    }
    state.counters["woerter"] = static_cast<double>(daten->datenbank.Anzahl());
}

// What the command line does: read the file, then split it and build the index in one pass.
void ListeMitIndexLadenMessen(benchmark::State& state) {
    // The plain join works because main has made sure that a non-empty ordner ends with a slash.
    const std::string pfad = daten->ordner + "DB1.txt";
    for (auto _ : state) {
        Rohdaten bytes;
        RohdatenLesen(pfad, false, bytes);
        Datenbank db;
        SuchIndex index;
        // The bytes are moved in and cannot be used again, which is why each iteration reads the
        // file anew. Reading is thus part of the measured time.
        ListeMitIndexBauen(std::move(bytes), daten->werte, db, index);
        benchmark::DoNotOptimize(index);
    }
    // The list and its index on the heap, per entry.
    Datenbank db;
    // The objects of the loop are gone by now, so list and index are built once more, untimed,
    // just to ask for their size.
    SuchIndex index;
    Rohdaten bytes;
    RohdatenLesen(pfad, false, bytes);
    ListeMitIndexBauen(std::move(bytes), daten->werte, db, index);
    // The list's own Bytes() are taken out, leaving what is held on top of them. For example, 5 MB
    // less 4 MB plus an index of 2 MB over 300,000 entries gives 10 bytes per entry.
    state.counters["bytes_je_eintrag"] =
        static_cast<double>(db.Speicher() - db.Bytes() + index.Speicher()) / static_cast<double>(db.Anzahl());
}

void SuchIndexBauenMessen(benchmark::State& state) {
    for (auto _ : state) {
        SuchIndex index(daten->datenbank, daten->werte);
        benchmark::DoNotOptimize(index);
    }
}

// A list of about two million entries: every shipped word with six common endings added, as a
// file beside the system's temporary files, written once per process.
struct GrosseDaten {
    std::string pfad;
    std::size_t dateiBytes = 0;
    Datenbank datenbank;
    SuchIndex index;
};

// Made by whichever of the large benchmarks runs first, before its timed loop. If a filter leaves
// them all out, the file is never written and the memory never taken.
const GrosseDaten& Gross() {
    static const GrosseDaten g = [] {
        GrosseDaten d;
        std::string text;
        // Stops before the last entry. Written as i + 1 < Anzahl() it also holds for an empty
        // list, where Anzahl() - 1 would wrap round to a huge number. Each entry used gives seven
        // lines, so 300,000 entries become 2,100,000.
        for (std::size_t i = 0; i + 1 < daten->datenbank.Anzahl(); ++i)
            for (const char* endung : {"", "E", "N", "S", "EN", "ER", "ES"})
                text.append(daten->datenbank.Eintrag(i)).append(endung).append("\r\n");
        d.pfad = "/tmp/quorvel-bench-gross-DB1.txt";
        DateiSchreiben(text, d.pfad);
        d.dateiBytes = text.size();
        DatenbankEinlesen(d.datenbank, d.pfad, {});
        d.index = SuchIndex(d.datenbank, daten->werte);
        return d;
    }();
    return g;
}

// Reads the list and builds its index in two separate steps, unlike ListeMitIndexLadenMessen,
// which does both in one pass.
void GrossEinlesenMessen(benchmark::State& state) {
    const GrosseDaten& g = Gross();
    for (auto _ : state) {
        Datenbank db;
        DatenbankEinlesen(db, g.pfad, {});
        SuchIndex index(db, daten->werte);
        benchmark::DoNotOptimize(index);
    }
    state.counters["eintraege"] = static_cast<double>(g.datenbank.Anzahl());
    state.counters["datei_MB"] = static_cast<double>(g.dateiBytes) / 1e6;
    // The list and the search index on the heap, against the file size.
    state.counters["speicher_je_dateibyte"] =
        static_cast<double>(g.datenbank.Speicher() + g.index.Speicher()) / static_cast<double>(g.dateiBytes);
}

void GrossSuchenMessen(benchmark::State& state, std::string_view zusatz) {
    const GrosseDaten& g = Gross();
    SuchAnfrage anfrage{"AFEEZHRB", "", "", Text(zusatz)};
    std::int16_t mindestWert = 0;
    SuchRückrufe r;
    r.mindestWert = [&] { return mindestWert; };
    r.maxUB = [] { return std::int16_t{500}; };
    r.sucheAbbrechen = [] { return false; };
    r.anzeigeAktualisierenHolen = [] { return false; };
    r.mindestWertZeigen = [&](const Text& text) {
        if (const auto zahl = Int16Lesen(text)) mindestWert = *zahl;
    };
    SuchErgebnis ergebnis;
    for (auto _ : state) {
        // As in SucheMessen, the raised minimum of the previous run must not carry over into this
        // one.
        mindestWert = 0;
        ergebnis = SucheAusführen(anfrage, g.datenbank, g.index, r);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["gefunden"] = static_cast<double>(ergebnis.gefunden);
}

benchmark::internal::Benchmark* Einstellen(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)
        ->MinTime(kMindestZeit)
        ->Repetitions(kWiederholungen)
        ->ReportAggregatesOnly(true);
}

void BenchmarksAnmelden() {
    // The name is built in a temporary string, which is enough because the library keeps its own
    // copy. zusatz goes into Suche as a view of a literal and stays valid until the run.
    for (const char* zusatz : {"0", "1", "2"}) {
        Einstellen(benchmark::RegisterBenchmark((std::string("Suche/ohneFilter/zusatz:") + zusatz).c_str(), SucheMessen,
                                                Suche{"AFEEZHRB", "", "", zusatz, 0, 500}));
    }
    for (const char* zusatz : {"0", "1", "2"}) {
        Einstellen(benchmark::RegisterBenchmark((std::string("Suche/ENRSTAI/zusatz:") + zusatz).c_str(), SucheMessen,
                                                Suche{"ENRSTAI", "", "", zusatz, 0, 500}));
    }
    Einstellen(benchmark::RegisterBenchmark("Suche/15Buchstaben/zusatz:2", SucheMessen,
                                            Suche{"ENRSTAIDEHLUGOM", "", "", "2", 0, 500}));
    for (const char* zusatz : {"0", "1", "2"}) {
        Einstellen(benchmark::RegisterBenchmark((std::string("Suche/mitFiltern/zusatz:") + zusatz).c_str(), SucheMessen,
                                                Suche{"AFEEZHRB", "E", kVerbotenStart, zusatz, 5, 500}));
    }
    // Allowance 2 and minimum 0 find enough words to halve the buffer again and again.
    for (const std::int16_t maxUB : {std::int16_t{500}, std::int16_t{32767}}) {
        // 32767 is the largest value std::int16_t can hold, so this pair compares the usual limit
        // with the highest possible one.
        Einstellen(benchmark::RegisterBenchmark(("Suche/reichlich/maxUB:" + std::to_string(maxUB)).c_str(), SucheMessen,
                                                Suche{"AFEEZHRB", "", "", "2", 0, maxUB}));
    }
    Einstellen(benchmark::RegisterBenchmark("FeldNachWertSortieren", FeldSortierenMessen))
        ->ArgName("n")
        ->Arg(500)
        ->Arg(5000)
        ->Arg(32767);
    Einstellen(benchmark::RegisterBenchmark("FeldKopieren", FeldKopierenMessen))
        ->ArgName("n")
        ->Arg(500)
        ->Arg(5000)
        ->Arg(32767);
    Einstellen(benchmark::RegisterBenchmark("ListeSortieren/Wort/text", ListeSortierenMessen,
                                            static_cast<std::int32_t>(Spalte::Wort), kSortierTypText));
    Einstellen(benchmark::RegisterBenchmark("ListeSortieren/Wortwert/zahl", ListeSortierenMessen,
                                            static_cast<std::int32_t>(Spalte::Wortwert), kSortierTypZahl));
    Einstellen(benchmark::RegisterBenchmark("ListeSortieren/Benoetigte/text", ListeSortierenMessen,
                                            static_cast<std::int32_t>(Spalte::Benötigte), kSortierTypText));
    Einstellen(benchmark::RegisterBenchmark("Start/DatenbankEinlesen", DatenbankEinlesenMessen));
    Einstellen(benchmark::RegisterBenchmark("Start/SuchIndexBauen", SuchIndexBauenMessen));
    Einstellen(benchmark::RegisterBenchmark("Start/ListeMitIndexLaden", ListeMitIndexLadenMessen));
    // Benchmarks run in the order of their registration, so the large list is built only after the
    // smaller measurements are done and does not fill memory during them.
    Einstellen(benchmark::RegisterBenchmark("Gross/EinlesenUndIndex", GrossEinlesenMessen));
    for (const char* zusatz : {"0", "2"})
        Einstellen(benchmark::RegisterBenchmark((std::string("Gross/Suche/zusatz:") + zusatz).c_str(),
                                                GrossSuchenMessen, std::string_view(zusatz)));
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own options out of argc and argv first, so that the test for --data
    // below sees only what is left.
    benchmark::Initialize(&argc, argv);
    Daten d;
    d.ordner = QUORVEL_DATEN_DIR;
    if (argc == 3 && std::string_view(argv[1]) == "--data") {
        d.ordner = argv[2];
        // Marks both arguments as used, or the next check would reject them. Anything else left
        // over, such as --data without a folder, ends the program with 2.
        argc = 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // An empty folder stays empty, so the names are then looked up in the current directory;
    // adding a slash would point at the root instead.
    if (!d.ordner.empty() && d.ordner.back() != '/') d.ordner += '/';
    // Checked first: reading a missing file would create it empty.
    for (const char* name : {"DB1.txt", "Bewertung1.txt", "Bewertung2.txt"}) {
        if (!DateiExistiert(d.ordner + name)) {
            std::fprintf(stderr, "quorvel-bench: the data file '%s%s' is missing\n", d.ordner.c_str(), name);
            return 2;
        }
    }
    DatenbankEinlesen(d.datenbank, d.ordner + "DB1.txt", {});
    d.werte = BewertungsFeldLaden(d.ordner + "Bewertung1.txt", d.ordner + "Bewertung2.txt");
    d.index = SuchIndex(d.datenbank, d.werte);
    // Must come after the three loads and before RunSpecifiedBenchmarks, whose benchmarks read
    // everything through this pointer.
    daten = &d;
    std::printf("word list %sDB1.txt: %zu entries\n", d.ordner.c_str(), d.datenbank.Anzahl());

    BenchmarksAnmelden();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
