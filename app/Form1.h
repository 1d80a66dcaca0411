#pragma once
// The main window: its controls, its state for the whole run, the start-up sequence with the
// loading screen, the search bound to the controls, and the end of the program.

#include <QWidget>
#include <cstdint>
#include <memory>

// Hidden from moc, which cannot parse the non-ASCII names of the core headers.
#ifndef Q_MOC_RUN
#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#include "search/ErgebnisFeld.h"
#include "search/SuchIndex.h"
#endif

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quorvel {

class Buchstabenfeld;
class ErgebnisListe;
class Fortschrittsfeld;
class frmAbout;
class BrettFenster;

// The state of the main window, in declaration order; zero, false or empty at creation.
struct Form1Zustand {
    ::quorvel::Datenbank Datenbank;
    bool SucheAbbrechen = false;
    ::quorvel::BuchstabenWerte BuchstabenWerte;
    bool AnzeigeAktualisieren = false;
    std::int16_t MindestWert = 0;
    std::int16_t MaxUB = 0;
    ErgebnisFeld BonusFeld;
    bool BonusGefunden = false;
    bool LadenFertig = false;
    std::int16_t LadeTicks = 0;
    std::int32_t SortierRichtung = 0;
    std::int16_t ListenAbstand = 0;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up sequence; returns early when the window was closed during one of its yields.
    void Form_Load();
    // True once the window was closed: the program ends, nothing more is shown.
    bool Beendet() const { return beendet_; }
    bool SucheLäuft() const { return sucheLäuft_; }

    const Form1Zustand& Zustand() const { return z_; }

    void Timer1_Timer();
    void Timer2_Timer();
    void cmdSuchen_Click();
    void cmdStop_Click();
    void ListView1_ColumnClick(int position);
    void CheckerVerstecken();
    void CheckerAnschalten();
    // Shows the single About window, creating it on first use.
    void AboutZeigen();
    // Shows the single board window, creating it (and its word graph) on first use.
    void BrettZeigen();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void LadebildschirmLegen();
    void AbständeFestlegen();
    void SettingsLaden();
    void Ereignisse();
    void txtMindestWert_Change();
    void txtMaxUB_Change();
    bool TasteVorab(QWidget* empfänger, QKeyEvent* taste);
    void BannerRahmen(bool an);

    Form1Zustand z_;
    SuchIndex suchIndex_;
    bool beendet_ = false;
    bool sucheLäuft_ = false;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<BrettFenster> brett_;

    QLabel* Picture1;
    QPushButton* cmdInfo;
    QPushButton* cmdBrett;
    QFrame* Frame1;
    QFrame* Frame2;
    QFrame* Frame3;

    QLabel* Label1;
    Buchstabenfeld* txtBuchstaben;
    QLabel* Label9;
    Buchstabenfeld* txtPflichtbuchstaben;
    QLabel* Label10;
    Buchstabenfeld* txtVerboteneBuchstaben;
    QLabel* Label3;
    QLineEdit* txtConst;
    QLabel* Label8;
    QLineEdit* txtMaxUB;
    QLabel* Label7;
    QLineEdit* txtMindestWert;
    QLabel* lblDBCount;
    QPushButton* cmdSuchen;
    QPushButton* cmdStop;

    QLabel* Label5;
    Fortschrittsfeld* picProgress;
    QLineEdit* txtSuchZeit;
    ErgebnisListe* ListView1;
    ErgebnisListe* ListView2;
    QLabel* lblInfos;

    QLabel* lblLaden1;
    QLabel* lblPunkte;
    QLabel* lblPlexar;

    QTimer* Timer1;
    QTimer* Timer2;
};

}  // namespace quorvel
