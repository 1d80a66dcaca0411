// The board window on the shipped data: opening it the first time with its word graph, and
// Enter in the rack field until the move table and the preview are painted, each against the
// core alone with the same inputs (the committed mid-game positions and racks of bench/stellungen).
//
//   quorvel-bench-brettfenster [benchmark options]   the measurements
//   quorvel-bench-brettfenster --bild DATEI.png      a picture of the window on the mid-game position

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/QtText.h"
#include "board/BrettText.h"
#include "board/Buchstaben.h"
#include "board/Steinsatz.h"
#include "board/Zuggenerator.h"
#include "boardwindow/BrettFeld.h"
#include "boardwindow/BrettFenster.h"
#include "boardwindow/ZugModell.h"
#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#include "input/Buchstabenfeld.h"

namespace {

using namespace quorvel;

struct Daten {
    Datenbank datenbank;
    BuchstabenWerte werte;
};

const Daten& Geladen() {
    static const Daten d = [] {
        Daten d;
        if (!DatenbankEinlesen(d.datenbank, QUORVEL_DATEN_DIR "DB1.txt", [] {})) {
            std::fputs("DB1.txt does not fit in memory\n", stderr);
            std::exit(1);
        }
        d.werte = BewertungsFeldLaden(QUORVEL_DATEN_DIR "Bewertung1.txt", QUORVEL_DATEN_DIR "Bewertung2.txt");
        return d;
    }();
    return d;
}

// The window, made once; it goes before the QApplication does.
std::unique_ptr<BrettFenster> fenster;

BrettFenster& Fenster() {
    if (!fenster) {
        fenster = std::make_unique<BrettFenster>(Geladen().datenbank, Geladen().werte);
        fenster->show();
        if (!QTest::qWaitForWindowExposed(fenster.get())) std::fputs("the window was never shown\n", stderr);
    }
    return *fenster;
}

// The committed mid-game positions of the core's benchmarks, each with its three racks
// (no blank, one, two).
constexpr const char* kStellungen[] = {"mitte1", "mitte2", "mitte3"};

std::string Bank(int stellung, int bank) {
    std::ifstream ein(std::string(QUORVEL_QUELLE "/bench/stellungen/") + kStellungen[stellung] + ".bank");
    std::string zeile;
    for (int i = 0; i <= bank; ++i)
        std::getline(ein, zeile);
    return zeile;
}

// Loads the position through the window, as the user does; false when it cannot be read.
bool StellungLaden(BrettFenster& f, int stellung) {
    return f.PositionLaden(QStringLiteral(QUORVEL_QUELLE "/bench/stellungen/%1.txt").arg(kStellungen[stellung]));
}

void BM_BrettFensterÖffnen_MitWortgraph(benchmark::State& state) {
    const Daten& d = Geladen();
    for (auto _ : state) {
        auto f = std::make_unique<BrettFenster>(d.datenbank, d.werte);
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get())) state.SkipWithError("the window was never shown");
        f->repaint();
        state.PauseTiming();
        f.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_WortgraphBauen_Kern(benchmark::State& state) {
    const Daten& d = Geladen();
    for (auto _ : state) {
        Wortgraph g = Wortgraph::AusDatenbank(d.datenbank);
        benchmark::DoNotOptimize(g.Speicher());
    }
}

void BM_ZügeFinden_Kern(benchmark::State& state) {
    BrettFenster& f = Fenster();
    const auto stellung = static_cast<int>(state.range(0));
    const std::string utf8 = Bank(stellung, static_cast<int>(state.range(1)));
    std::string fehler;
    const Text bank = BankAusText(utf8, fehler).value_or(Text());
    if (!StellungLaden(f, stellung) || !fehler.empty()) state.SkipWithError("the position cannot be read");
    std::size_t anzahl = 0;
    for (auto _ : state) {
        const ZugErgebnis e = ZügeFinden(f.Feld().Eingabe().Stellung(), f.Graph(), Geladen().werte, bank);
        anzahl = e.anzahl;
        benchmark::DoNotOptimize(e.züge.data());
    }
    state.SetLabel(std::string(kStellungen[stellung]) + " " + utf8);
    state.counters["Züge"] = static_cast<double>(anzahl);
}

void BM_EnterBisGemalt(benchmark::State& state) {
    BrettFenster& f = Fenster();
    const auto stellung = static_cast<int>(state.range(0));
    const std::string bank = Bank(stellung, static_cast<int>(state.range(1)));
    if (!StellungLaden(f, stellung)) state.SkipWithError("the position cannot be read");
    auto* feld = f.findChild<Buchstabenfeld*>(QStringLiteral("txtBank"));
    feld->setText(QString::fromStdString(bank));
    feld->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(feld, Qt::Key_Return);
        // The table and the board with the preview, painted now rather than at the next turn
        // of the event loop.
        f.repaint();
    }
    state.SetLabel(std::string(kStellungen[stellung]) + " " + bank);
    state.counters["Zeilen"] = static_cast<double>(f.Modell().rowCount());
}

// A mid-game position from seeded play, for the picture: each turn the best move of a rack
// drawn from the bag.
Brett Mittelspiel(const Wortgraph& graph, const BuchstabenWerte& werte, int züge) {
    std::string beutel;
    const Steinsatz& satz = SteinsatzDeutsch();
    for (int i = 0; i < kBuchstabenAnzahl; ++i)
        beutel.append(static_cast<std::size_t>(satz.anzahl[static_cast<std::size_t>(i)]),
                      static_cast<char>(BuchstabeAusIndex(i)));
    std::mt19937 zufall(20261218);
    for (std::size_t i = beutel.size() - 1; i > 0; --i)
        std::swap(beutel[i], beutel[std::uniform_int_distribution<std::size_t>(0, i)(zufall)]);
    Brett brett;
    std::string bank;
    for (int zug = 0; zug < züge; ++zug) {
        while (bank.size() < 7 && !beutel.empty()) {
            bank += beutel.back();
            beutel.pop_back();
        }
        const ZugErgebnis e = ZügeFinden(brett, graph, werte, bank, 1);
        if (e.züge.empty()) break;
        ZugLegen(brett, e.züge.front());
        bank = RestBank(bank, e.züge.front());
    }
    return brett;
}

int BildSpeichern(const char* datei) {
    BrettFenster& f = Fenster();
    const Brett brett = Mittelspiel(f.Graph(), Geladen().werte, 8);
    f.Feld().Ändern([&](BrettEingabe& e) { e.StellungSetzen(brett); });
    f.resize(1180, 720);
    auto* feld = f.findChild<Buchstabenfeld*>(QStringLiteral("txtBank"));
    feld->setText(QStringLiteral("EIN?RST"));
    f.Suchen();
    auto* liste = f.findChild<QTreeView*>(QStringLiteral("lstZuege"));
    liste->setFocus();
    QTest::qWait(200);
    return f.grab().save(QString::fromLocal8Bit(datei), "PNG") ? 0 : 1;
}

}  // namespace

BENCHMARK(BM_BrettFensterÖffnen_MitWortgraph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WortgraphBauen_Kern)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ZügeFinden_Kern)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EnterBisGemalt)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int ergebnis = 0;
    if (argc == 3 && std::strcmp(argv[1], "--bild") == 0) {
        ergebnis = BildSpeichern(argv[2]);
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    fenster.reset();
    return ergebnis;
}
