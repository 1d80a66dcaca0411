// The window's own share of a search: from the click on the search button until both lists are
// filled and painted, against the core search alone with the same inputs; the header click
// that sorts 30,000 rows; the lists filled from a rack of the field's full length; and one
// repaint of a list that holds an entry of 10 MB.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Form1.h"
#include "app/QtText.h"
#include "results/ErgebnisListe.h"
#include "search/ErgebnisSpalten.h"
#include "search/SuchLauf.h"

namespace {

using namespace quorvel;

// The main window on the shipped data, through its start-up, the loading screen gone; it goes
// before the QApplication does.
std::unique_ptr<Form1> fenster;

Form1& Fenster() {
    if (!fenster)
        fenster = [] {
            std::filesystem::current_path(QUORVEL_DATEN_DIR);
            auto f = std::make_unique<Form1>();
            f->findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
            f->Form_Load();
            for (int i = 0; i < 8; ++i)
                f->Timer2_Timer();
            if (!QTest::qWaitForWindowExposed(f.get())) std::fputs("the window was never shown\n", stderr);
            return f;
        }();
    return *fenster;
}

void Feld(const char* name, const QString& text) {
    Fenster().findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

struct Bedingungen {
    const char* zusatz;
    const char* minimum;
    const char* maxUB;
};
constexpr Bedingungen kStart{"0", "5", "500"};
constexpr Bedingungen kGross{"2", "0", "32767"};

void Setzen(const Bedingungen& b) {
    Feld("txtBuchstaben", QStringLiteral("AFEEZHRB"));
    Feld("txtPflichtbuchstaben", QString());
    Feld("txtVerboteneBuchstaben", QStringLiteral("QÄÖÜJZVXY"));
    Feld("txtConst", QString::fromLatin1(b.zusatz));
    Feld("txtMindestWert", QString::fromLatin1(b.minimum));
    Feld("txtMaxUB", QString::fromLatin1(b.maxUB));
}

void Klick(benchmark::State& state, const Bedingungen& b) {
    Form1& form = Fenster();
    auto* suchen = form.findChild<QPushButton*>(QStringLiteral("cmdSuchen"));
    for (auto _ : state) {
        state.PauseTiming();
        // Pruning may have raised the minimum; every run starts from the same texts.
        Setzen(b);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(suchen, Qt::LeftButton);
        form.repaint();
    }
    const auto& l1 = form.findChild<ErgebnisListe*>(QStringLiteral("ListView1"))->Modell().Tabelle();
    const auto& l2 = form.findChild<ErgebnisListe*>(QStringLiteral("ListView2"))->Modell().Tabelle();
    state.counters["Zeilen1"] = static_cast<double>(l1.Anzahl());
    state.counters["Zeilen2"] = static_cast<double>(l2.Anzahl());
}

void Kern(benchmark::State& state, const Bedingungen& b) {
    const Form1Zustand& z = Fenster().Zustand();
    const SuchIndex index(z.Datenbank, z.BuchstabenWerte);
    SuchAnfrage anfrage;
    anfrage.buchstaben = "AFEEZHRB";
    anfrage.verboteneBuchstaben = AlsText(QStringLiteral("QÄÖÜJZVXY"));
    anfrage.zusatzbuchstaben = b.zusatz;
    std::int64_t gefunden = 0;
    for (auto _ : state) {
        std::int16_t mindestWert = static_cast<std::int16_t>(std::atoi(b.minimum));
        const auto maxUB = static_cast<std::int16_t>(std::atoi(b.maxUB));
        SuchRückrufe r;
        r.mindestWert = [&] { return mindestWert; };
        r.maxUB = [&] { return maxUB; };
        r.sucheAbbrechen = [] { return false; };
        r.anzeigeAktualisierenHolen = [] { return false; };
        r.mindestWertZeigen = [&](const Text& t) { mindestWert = static_cast<std::int16_t>(std::stoi(t)); };
        const SuchErgebnis e = SucheAusführen(anfrage, z.Datenbank, index, r);
        gefunden = e.gefunden;
        benchmark::DoNotOptimize(e.ergebnisFeld.Anzahl());
    }
    state.counters["gefunden"] = static_cast<double>(gefunden);
}

void BM_KernSuche_Starttexte(benchmark::State& s) {
    Kern(s, kStart);
}
void BM_KlickBisGemalt_Starttexte(benchmark::State& s) {
    Klick(s, kStart);
}
void BM_KernSuche_MaxUB32767_Zusatz2_Min0(benchmark::State& s) {
    Kern(s, kGross);
}
void BM_KlickBisGemalt_MaxUB32767_Zusatz2_Min0(benchmark::State& s) {
    Klick(s, kGross);
}

// A header click on ListView1 holding 30,000 rows: sorted and painted. The shared direction
// flips with every click, so the runs sort alternately down and up.
void Kopfklick(benchmark::State& state, int spalte) {
    Form1& form = Fenster();
    auto* liste = form.findChild<ErgebnisListe*>(QStringLiteral("ListView1"));
    const Form1Zustand& z = form.Zustand();
    Wortfeld wörter;
    for (std::size_t i = 0; i < 30000; ++i)
        wörter.push_back(GrossSchreiben(z.Datenbank.Eintrag(i * 10)));
    liste->Modell().Ersetzen([&](ErgebnisTabelle& t) {
        ListeZeilenLöschen(t);
        ListeFüllen(t, wörter, z.BuchstabenWerte, [] { return Text("AFEEZHRB"); });
    });
    QHeaderView* kopf = liste->header();
    const QPoint mitte(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
    form.repaint();
    for (auto _ : state) {
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
        form.repaint();
        state.PauseTiming();
        // Far apart, so that two clicks never make a double click.
        QTest::qWait(1);
        state.ResumeTiming();
    }
    state.counters["Zeilen"] = static_cast<double>(liste->Modell().Tabelle().Anzahl());
}

void BM_Kopfklick_30000Zeilen_Wort(benchmark::State& s) {
    Kopfklick(s, 0);
}
void BM_Kopfklick_30000Zeilen_Wortwert(benchmark::State& s) {
    Kopfklick(s, 2);
}

// Bytes the allocator hands out now: what the lists hold, measured as a difference.
double BelegteBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// A rack of 32,767 letters, every letter of the game over and over, nothing forbidden: every
// row's left-over letters are nearly the whole rack.
const QString& LangesRack() {
    static const QString rack = [] {
        const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
        QString r;
        while (r.size() < 32767)
            r += buchstaben;
        return r.left(32767);
    }();
    return rack;
}

// Both lists filled by a click with the long rack, until painted; the counter shows what the
// two lists hold afterwards.
void BM_KlickBisGemalt_Rack32767_MaxUB32767(benchmark::State& state) {
    Form1& form = Fenster();
    auto* suchen = form.findChild<QPushButton*>(QStringLiteral("cmdSuchen"));
    auto* l1 = form.findChild<ErgebnisListe*>(QStringLiteral("ListView1"));
    auto* l2 = form.findChild<ErgebnisListe*>(QStringLiteral("ListView2"));
    double gehalten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (ErgebnisListe* l : {l1, l2})
            ListeZeilenLöschen(*l);
        Feld("txtBuchstaben", LangesRack());
        Feld("txtPflichtbuchstaben", QString());
        Feld("txtVerboteneBuchstaben", QString());
        Feld("txtConst", QStringLiteral("0"));
        Feld("txtMindestWert", QStringLiteral("0"));
        Feld("txtMaxUB", QStringLiteral("32767"));
        QCoreApplication::processEvents();
        const double vorher = BelegteBytes();
        state.ResumeTiming();
        QTest::mouseClick(suchen, Qt::LeftButton);
        form.repaint();
        state.PauseTiming();
        gehalten = BelegteBytes() - vorher;
        state.ResumeTiming();
    }
    state.counters["Zeilen1"] = static_cast<double>(l1->Modell().Tabelle().Anzahl());
    state.counters["MB_gehalten"] = gehalten / 1e6;
}

// The core's share: 30,000 rows of all five columns from the long rack, and what they hold.
void BM_ListeFuellen_30000Zeilen_Rack32767(benchmark::State& state) {
    const Form1Zustand& z = Fenster().Zustand();
    Wortfeld wörter;
    for (std::size_t i = 0; i < 30000; ++i)
        wörter.push_back(GrossSchreiben(z.Datenbank.Eintrag(i * 10)));
    const Text rack = AlsText(LangesRack());
    double gehalten = 0;
    for (auto _ : state) {
        const double vorher = BelegteBytes();
        ErgebnisTabelle t;
        ListeFüllen(t, wörter, z.BuchstabenWerte, [&] { return rack; });
        state.PauseTiming();
        gehalten = BelegteBytes() - vorher;
        state.ResumeTiming();
        benchmark::DoNotOptimize(t);
    }
    state.counters["MB_gehalten"] = gehalten / 1e6;
}

// ListView1 with a 10 MB entry among short words, as a search with rack E, allowance 1e9 and
// minimum -32768 fills it from such a line: one repaint of the list.
void BM_Neuzeichnen_Eintrag10MB(benchmark::State& state) {
    Form1& form = Fenster();
    auto* liste = form.findChild<ErgebnisListe*>(QStringLiteral("ListView1"));
    const Form1Zustand& z = form.Zustand();
    Wortfeld wörter{Text(10'000'000, 'E')};
    for (std::size_t i = 0; i < 30; ++i)
        wörter.push_back(GrossSchreiben(z.Datenbank.Eintrag(i * 1000)));
    liste->Modell().Ersetzen([&](ErgebnisTabelle& t) {
        ListeZeilenLöschen(t);
        ListeFüllen(t, wörter, z.BuchstabenWerte, [] { return Text("E"); });
    });
    for (auto _ : state)
        liste->viewport()->repaint();
}

}  // namespace

BENCHMARK(BM_KernSuche_Starttexte)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KlickBisGemalt_Starttexte)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernSuche_MaxUB32767_Zusatz2_Min0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KlickBisGemalt_MaxUB32767_Zusatz2_Min0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Kopfklick_30000Zeilen_Wort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Kopfklick_30000Zeilen_Wortwert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListeFuellen_30000Zeilen_Rack32767)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Neuzeichnen_Eintrag10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_KlickBisGemalt_Rack32767_MaxUB32767)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster.reset();
    return 0;
}
