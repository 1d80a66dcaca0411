// The search bound to the controls: start, progress, stop, and the lists at the end.

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <numeric>

#include "app/Form1.h"
#include "app/QtText.h"
#include "app/Twips.h"
#include "data/ZahlFormat.h"
#include "input/Buchstabenfeld.h"
#include "input/Zahlenfeld.h"
#include "results/ErgebnisListe.h"
#include "results/Zeilenvergleich.h"
#include "search/ErgebnisSpalten.h"
#include "search/ProgressMalen.h"
#include "search/SuchLauf.h"

namespace quorvel {

namespace {

QString ZeitText(double sekunden) {
    return QString::fromUtf8(ZahlEinsNachkomma(sekunden, QLocale().decimalPoint().toUtf8().toStdString()));
}

QString InfoText(std::int64_t gefunden) {
    return QString::number(gefunden) + QStringLiteral(" Wörter gefunden");
}

}  // namespace

void Form1::cmdSuchen_Click() {
    // One run at a time, also when a start request arrives in the last yield of a stopped run.
    if (sucheLäuft_ || beendet_) return;
    sucheLäuft_ = true;
    struct Ende {
        bool& läuft;
        ~Ende() { läuft = false; }
    } ende{sucheLäuft_};

    if (!Timer1->isActive()) Timer1->start();
    const double start = StetigeSekunden();
    z_.SucheAbbrechen = false;
    z_.BonusFeld.Zurücksetzen();
    CheckerVerstecken();
    z_.BonusGefunden = false;
    SuchAnfrage anfrage;
    anfrage.zusatzbuchstaben = AlsText(txtConst->text());
    anfrage.buchstaben = AlsText(txtBuchstaben->text());
    anfrage.pflichtbuchstaben = AlsText(txtPflichtbuchstaben->text());
    anfrage.verboteneBuchstaben = AlsText(txtVerboteneBuchstaben->text());
    cmdStop->show();
    cmdSuchen->hide();

    // A search started in a yield of the start-up may find the letter values not read yet.
    if (suchIndex_.Anzahl() != z_.Datenbank.Anzahl()) {
        suchIndex_ = SuchIndex(z_.Datenbank, z_.BuchstabenWerte);
        // Out of memory here too: the list counts as unreadable rather than searched with no index.
        if (suchIndex_.Fehlgeschlagen()) {
            z_.Datenbank = Datenbank::UnlesbareListe();
            suchIndex_ = SuchIndex();
        }
    }

    SuchRückrufe r;
    r.mindestWert = [this] { return z_.MindestWert; };
    r.maxUB = [this] { return z_.MaxUB; };
    r.sucheAbbrechen = [this] { return z_.SucheAbbrechen || beendet_; };
    r.anzeigeAktualisierenHolen = [this] {
        const bool fällig = z_.AnzeigeAktualisieren;
        z_.AnzeigeAktualisieren = false;
        return fällig && !beendet_;
    };
    r.ereignisseVerarbeiten = [this] { Ereignisse(); };
    r.anzeigen = [this](std::optional<std::int16_t> prozent, double sekunden, std::int64_t gefunden) {
        if (prozent) ProgressMalen(*picProgress, *prozent);
        txtSuchZeit->setText(ZeitText(sekunden));
        lblInfos->setText(InfoText(gefunden));
    };
    r.mindestWertZeigen = [this](const Text& text) { txtMindestWert->setText(AlsQString(text)); };
    r.uhr = StetigeSekunden;

    SuchErgebnis ergebnis;
    try {
        ergebnis = SucheAusführen(anfrage, z_.Datenbank, suchIndex_, r);
    } catch (const std::exception&) {
        // Nothing is reported; the window goes back to its idle state.
        Timer1->stop();
        cmdSuchen->show();
        cmdStop->hide();
        return;
    }
    // Closed during the run: the program ends, nothing more is drawn.
    if (beendet_) return;

    z_.BonusFeld = std::move(ergebnis.bonusFeld);
    z_.BonusGefunden = ergebnis.bonusGefunden;

    // The rack is read afresh for every row; converting it again only when it changed.
    QString rackFeld;
    Text rackText;
    const RackLesen rack = [&] {
        const QString jetzt = txtBuchstaben->text();
        if (jetzt != rackFeld) {
            rackFeld = jetzt;
            rackText = AlsText(jetzt);
        }
        return rackText;
    };
    ListView1->Modell().Ersetzen([&](ErgebnisTabelle& t) {
        ListeZeilenLöschen(t);
        ListeFüllen(t, WörterHolen(ergebnis.ergebnisFeld, z_.Datenbank), z_.BuchstabenWerte, rack);
    });
    ListView2->Modell().Ersetzen([&](ErgebnisTabelle& t) {
        ListeZeilenLöschen(t);
        if (z_.BonusGefunden) ListeFüllen(t, WörterHolen(z_.BonusFeld, z_.Datenbank), z_.BuchstabenWerte, rack);
    });
    if (z_.BonusGefunden) CheckerAnschalten();

    ProgressMalen(*picProgress, 100);
    txtSuchZeit->setText(ZeitText(StetigeSekunden() - start));
    lblInfos->setText(InfoText(ergebnis.gefunden));
    Timer1->stop();
    cmdSuchen->show();
    cmdStop->hide();
}

void Form1::cmdStop_Click() {
    z_.SucheAbbrechen = true;
    Timer1->stop();
    cmdSuchen->show();
    cmdStop->hide();
}

void Form1::CheckerVerstecken() {
    ListView2->hide();
    TwipsHöheSetzen(ListView1, TwipsVon(Frame1).height() - z_.ListenAbstand);
}

void Form1::CheckerAnschalten() {
    ListView2->show();
    TwipsHöheSetzen(ListView1, TwipsVon(ListView1).height() / 2);
    TwipsObenSetzen(ListView2, TwipsVon(ListView1).top() + TwipsVon(ListView1).height() + 300);
    TwipsHöheSetzen(ListView2, TwipsVon(ListView1).height() - 600);
}

void Form1::ListView1_ColumnClick(int position) {
    ListView1->Modell().Umordnen([&](ErgebnisTabelle& t) {
        if (auto reihenfolge = SpaltenKopfKlick(t, position, z_.SortierRichtung)) return *reihenfolge;
        Reihenfolge unverändert(t.Anzahl());
        std::iota(unverändert.begin(), unverändert.end(), std::size_t{0});
        return unverändert;
    });
}

void Form1::txtMindestWert_Change() {
    if (const auto wert = FeldZahl(txtMindestWert->text())) z_.MindestWert = *wert;
}

void Form1::txtMaxUB_Change() {
    if (const auto wert = FeldZahl(txtMaxUB->text())) z_.MaxUB = *wert;
}

}  // namespace quorvel
