/*
 * Builds the main search window in code, with its controls placed in twips, and routes the user's
 * input. The constructor creates the controls first, then starts two timers and installs the
 * window as an application-wide event filter. Through that filter pass keys, the banner's border
 * and clicks, and the tip of the time field. The About and board windows are created on first use
 * and kept. closeEvent sets beendet_ and the search's stop flag in z_, and later calls check
 * beendet_ so that nothing reappears.
 */
#include "app/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "about/frmAbout.h"
#include "app/Bilder.h"
#include "app/Fensterrahmen.h"
#include "app/Schriften.h"
#include "app/Twips.h"
#include "boardwindow/BrettFenster.h"
#include "input/Buchstabenfeld.h"
#include "input/Zahlenfeld.h"
#include "results/ErgebnisListe.h"
#include "search/ProgressMalen.h"

namespace quorvel {

namespace {

// Creates a child control, names it and places it. The parent owns it, so the raw pointers kept by
// the window are not deleted by hand.
template <typename W>
W* Anlegen(QWidget* eltern, const char* name, const QRect& twips) {
    auto* w = new W(eltern);
    w->setObjectName(QString::fromLatin1(name));
    TwipsLegen(w, twips);
    return w;
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const QRect& twips, const QString& text) {
    auto* l = Anlegen<QLabel>(eltern, name, twips);
    l->setText(text);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Serves both plain QLineEdit fields and the special Buchstabenfeld. The starting text is set
// before SteuerelementeAnlegen connects the change signals, so it does not trigger
// txtMindestWert_Change or txtMaxUB_Change.
template <typename Feld>
Feld* Textfeld(QWidget* eltern, const char* name, const QRect& twips, const QString& text, const QString& tipp,
               bool gross) {
    auto* f = Anlegen<Feld>(eltern, name, twips);
    if (gross) f->setFont(GrosseSchrift(12));
    f->setText(text);
    f->setToolTip(tipp);
    return f;
}

QFrame* Tafel(QWidget* eltern, const char* name, const QRect& twips) {
    auto* f = Anlegen<QFrame>(eltern, name, twips);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// A picture button shows its picture at its own size, cut off where the button is smaller.
void BildKnopfAnpassen(QPushButton* knopf) {
    // Needs the final button size, so call it after the button is placed. cmdSuchen, 313 by 113
    // pixels, keeps the full 297 by 97, while cmdStop is limited to its own 49 by 25.
    knopf->setIconSize(QSize(297, 97).boundedTo(knopf->size()));
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel, the Plexar Diverod"));
    setWindowIcon(Programmsymbol());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(Fensterschrift());
    // 10905 by 7590 twips is an inner area of 727 by 506 pixels; title bar and borders come on
    // top.
    setFixedSize(PixelAusTwips(kInnenBreiteTwips), PixelAusTwips(kEntwurfsInnenHöheTwips));
    // Has to run before the timers start and the filter is installed, because their handlers use
    // the controls created here.
    SteuerelementeAnlegen();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(300);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer1->start();
    Timer2->start();

    // Key preview: the window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

// about_ and brett_ are destroyed here, where both window classes are complete types, as
// std::unique_ptr needs for deleting them. Qt drops the event filter by itself when the object
// dies.
Form1::~Form1() = default;

void Form1::SteuerelementeAnlegen() {
    // 10695 by 1095 twips is 713 by 73 pixels, the banner picture's own size, so it is shown
    // unscaled.
    Picture1 = Anlegen<QLabel>(this, "Picture1", QRect(120, 120, 10695, 1095));
    Picture1->setToolTip(QStringLiteral("Information"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(Bild(QStringLiteral("banner"), QSize(713, 73), devicePixelRatioF()));
    BannerRahmen(true);
    // Both banner buttons are children of Picture1, so their positions count from the banner's
    // corner, and childAt in eventFilter can tell a spot on a button from the bare banner.
    cmdInfo = Anlegen<QPushButton>(Picture1, "cmdInfo", QRect(10320, 120, 255, 255));
    cmdInfo->setText(QStringLiteral("?"));
    connect(cmdInfo, &QPushButton::clicked, this, [this] { AboutZeigen(); });
    cmdBrett = Anlegen<QPushButton>(Picture1, "cmdBrett", QRect(9600, 120, 660, 255));
    cmdBrett->setText(QStringLiteral("Brett"));
    cmdBrett->setToolTip(QStringLiteral("Das Brett: Stellung eingeben und die besten Züge finden (F2)"));
    connect(cmdBrett, &QPushButton::clicked, this, [this] { BrettZeigen(); });

    Frame1 = Tafel(this, "Frame1", QRect(120, 1200, 5175, 6375));
    Frame2 = Tafel(this, "Frame2", QRect(5400, 1200, 5415, 6375));

    Label1 = Beschriftung(Frame1, "Label1", QRect(240, 240, 2055, 615),
                          QStringLiteral("Vorhandene Buchstaben: Buchstaben, die vorkommen dürfen"));
    txtBuchstaben =
        Textfeld<Buchstabenfeld>(Frame1, "txtBuchstaben", QRect(240, 1080, 2175, 465), QStringLiteral("AFEEZHRB"),
                                 QStringLiteral("Hier kommen die gezogenen Buchstaben rein"), true);
    Label9 = Beschriftung(Frame1, "Label9", QRect(240, 1800, 2175, 615),
                          QStringLiteral("Pflichtbuchstaben: diese müssen auf jeden Fall im Wort vorkommen"));
    txtPflichtbuchstaben = Textfeld<Buchstabenfeld>(
        Frame1, "txtPflichtbuchstaben", QRect(240, 2520, 2175, 405), QString(),
        QStringLiteral("Diese Buchstaben sollen auf jeden Fall in den vorgeschlagenen Worten vorkommen"), true);
    Label10 = Beschriftung(Frame1, "Label10", QRect(240, 3240, 2295, 495),
                           QStringLiteral("verbotene: Diese Buchstaben sollen nicht im Wort vorkommen"));
    txtVerboteneBuchstaben = Textfeld<Buchstabenfeld>(
        Frame1, "txtVerboteneBuchstaben", QRect(240, 3840, 2175, 465), QStringLiteral("QÄÖÜJZVXY"),
        QStringLiteral("Diese Buchstaben sollen bei den vorgeschlagenen Worten nicht vorkommen"), true);
    Label3 =
        Beschriftung(Frame1, "Label3", QRect(2640, 240, 2415, 855),
                     QStringLiteral("Azahl zusätzlicher Buchstaben: soviele dürfen noch zusätzlich im Wort vorkommen"));
    txtConst = Textfeld<QLineEdit>(
        Frame1, "txtConst", QRect(2640, 1080, 2175, 465), QStringLiteral("0"),
        QStringLiteral("Berechnet ein optimales Wort mit zusätzlichen Buchstaben (wie zB vom Spielfeld)"), true);
    Label8 = Beschriftung(Frame1, "Label8", QRect(4320, 1680, 735, 375), QStringLiteral("Maximale Feldgröße"));
    txtMaxUB = Textfeld<QLineEdit>(
        Frame1, "txtMaxUB", QRect(4320, 2040, 375, 375), QStringLiteral("500"),
        QStringLiteral("Bei der Berechnung wird ein Feld verwendet. Je größer die Größe dieses Feldes, um so länger "
                       "dauert eine Rechnung, aber umsomehr Ergebnisse werden angezeigt"),
        false);
    Label7 = Beschriftung(Frame1, "Label7", QRect(2640, 2160, 1455, 255), QStringLiteral("Mindestwortwert:"));
    txtMindestWert =
        Textfeld<QLineEdit>(Frame1, "txtMindestWert", QRect(2640, 2520, 2175, 375), QStringLiteral("5"),
                            QStringLiteral("So viele Punkte müssen die vorgeschlagenen Worte mindestens haben"), true);
    lblDBCount = Beschriftung(Frame1, "lblDBCount", QRect(2640, 3240, 2295, 495), QStringLiteral("gesamte Datenbank:"));
    // Beschriftung turns word wrap on; this label is meant to stay on one line.
    lblDBCount->setWordWrap(false);

    cmdSuchen = Anlegen<QPushButton>(Frame1, "cmdSuchen", QRect(240, 4560, 4695, 1695));
    cmdSuchen->setIcon(BildSymbol(QStringLiteral("suchen")));
    BildKnopfAnpassen(cmdSuchen);
    cmdStop = Anlegen<QPushButton>(Frame1, "cmdStop", QRect(4080, 3960, 735, 375));
    cmdStop->setIcon(BildSymbol(QStringLiteral("stop")));
    BildKnopfAnpassen(cmdStop);
    connect(cmdSuchen, &QPushButton::clicked, this, [this] { cmdSuchen_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });

    Label5 = Beschriftung(Frame2, "Label5", QRect(120, 360, 1695, 375), QStringLiteral("Wort, Länge, Wortwert"));
    picProgress = Anlegen<Fortschrittsfeld>(Frame2, "picProgress", QRect(2040, 240, 3135, 375));
    txtSuchZeit = Textfeld<QLineEdit>(Frame2, "txtSuchZeit", QRect(4320, 720, 855, 375), QString(),
                                      QStringLiteral("Benötigte Zeit für eine Berechnung"), false);
    ListView1 = Anlegen<ErgebnisListe>(Frame2, "ListView1", QRect(120, 840, 5055, 4935));
    ListView1->setToolTip(QStringLiteral("Ergebnisliste"));
    // Lies over the lower part of ListView1 and ends level with it: 4200 + 1575 and 840 + 4935 are
    // both 5775. Being created later it is in front, so it covers those rows whenever it is shown.
    ListView2 = Anlegen<ErgebnisListe>(Frame2, "ListView2", QRect(120, 4200, 5055, 1575));
    ListView2->setToolTip(QStringLiteral(
        "Hier kommen nur die Ergebnisse, bei welchen man alle seine Steine loswird und einen Bonus erhält"));
    ListView2->setFont(SansSerif(9.75, true));
    QPalette rot = ListView2->palette();
    rot.setColor(QPalette::Text, QColor(255, 0, 0));
    ListView2->setPalette(rot);
    ListView2->hide();
    // The time field overlaps the top of the list; it stays readable in front of it, but the
    // mouse goes through it to the list's header below (the field only shows a time).
    txtSuchZeit->raise();
    txtSuchZeit->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblInfos = Beschriftung(Frame2, "lblInfos", QRect(120, 5880, 3615, 255),
                            QStringLiteral("dieser Text wird beim starten gelöscht"));

    // The handler gets the column's position as displayed, counted from 1, not its logical index.
    // If the column with logical index 2 has been dragged to the front, its visual index is 0 and
    // the handler receives 1.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int logisch) { ListView1_ColumnClick(ListView1->header()->visualIndex(logisch) + 1); });
    connect(txtMindestWert, &QLineEdit::textChanged, this, [this] { txtMindestWert_Change(); });
    connect(txtMaxUB, &QLineEdit::textChanged, this, [this] { txtMaxUB_Change(); });

    // The loading panel starts hidden and with no size; its labels are created as children but not
    // placed here.
    Frame3 = Anlegen<QFrame>(this, "Frame3", QRect(0, 0, 0, 0));
    Frame3->setFrameShape(QFrame::NoFrame);
    Frame3->setAutoFillBackground(true);
    QPalette grün = Frame3->palette();
    grün.setColor(QPalette::Window, QColor(0, 192, 0));
    Frame3->setPalette(grün);
    Frame3->hide();
    // The font is set before adjustSize, because the size is measured from the text in the current
    // font. Filling the background is what makes the red of lblPlexar visible.
    auto ladeLabel = [&](const char* name, const QString& text, double punkte) {
        auto* l = new QLabel(text, Frame3);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(GrosseSchrift(punkte));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->adjustSize();
        return l;
    };
    lblLaden1 = ladeLabel("lblLaden1", QStringLiteral("Laden der Datenbank"), 12);
    lblPunkte = ladeLabel("lblPunkte", QStringLiteral("....."), 12);
    lblPlexar = ladeLabel("lblPlexar", QStringLiteral("PLEXAR"), 18);
    QPalette weißAufRot = lblPlexar->palette();
    weißAufRot.setColor(QPalette::Window, QColor(255, 0, 0));
    weißAufRot.setColor(QPalette::WindowText, Qt::white);
    lblPlexar->setPalette(weißAufRot);

    // Each call puts the second control directly after the first, so the calls form a chain and
    // must stay in this order. The result differs from the order of creation: from txtBuchstaben,
    // Tab goes to txtConst and then to txtPflichtbuchstaben.
    setTabOrder(txtBuchstaben, txtConst);
    setTabOrder(txtConst, txtPflichtbuchstaben);
    setTabOrder(txtPflichtbuchstaben, txtMindestWert);
    setTabOrder(txtMindestWert, txtVerboteneBuchstaben);
    setTabOrder(txtVerboteneBuchstaben, txtMaxUB);
    setTabOrder(txtMaxUB, cmdSuchen);
    setTabOrder(cmdSuchen, cmdStop);
    setTabOrder(cmdStop, txtSuchZeit);
    setTabOrder(txtSuchZeit, ListView1);
    setTabOrder(ListView1, ListView2);
    setTabOrder(ListView2, cmdInfo);
    picProgress->setFocusPolicy(Qt::NoFocus);

    // The banner's border follows the mouse over the window's bare surfaces; the application-wide
    // filter sees their moves.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       static_cast<QWidget*>(Picture1)})
        w->setMouseTracking(true);
}

void Form1::BannerRahmen(bool an) {
    Picture1->setFrameShape(an ? QFrame::Box : QFrame::NoFrame);
    Picture1->setFrameShadow(QFrame::Plain);
    Picture1->setLineWidth(1);
}

// Creates the About window on the first call and shows the same one afterwards. The function
// passed to it brings this window back when About is dismissed; capturing this is sound because
// about_ belongs to Form1 and does not outlive it.
void Form1::AboutZeigen() {
    if (beendet_) return;
    if (!about_) {
        about_ = std::make_unique<frmAbout>([this] {
            // Once the program is ending, the main window must not come back.
            if (beendet_) return;
            show();
            raise();
            activateWindow();
            setEnabled(true);
        });
        // Centres About on the main window, frame included. With the frame's centre at (800, 500)
        // and an About area of 415 by 342, whose centre is (207, 170), it moves to (593, 330).
        // This happens at creation only, so later calls leave it where the user put it.
        about_->move(frameGeometry().center() - about_->rect().center());
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void Form1::BrettZeigen() {
    // The board works on the loaded list; before it is there, there is nothing to open.
    if (beendet_ || !z_.LadenFertig) return;
    if (!brett_) {
        // The wait cursor covers the construction of the board window, which happens on the first
        // call only.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        brett_ = std::make_unique<BrettFenster>(z_.Datenbank, z_.BuchstabenWerte);
        QApplication::restoreOverrideCursor();
    }
    brett_->show();
    brett_->raise();
    brett_->activateWindow();
}

// Handles the window's shortcut keys before the focused control gets them. True means the key is
// used up, false lets it travel on; F1 opens About and still returns false.
bool Form1::TasteVorab(QWidget* empfänger, QKeyEvent* taste) {
    // Only the first receiver, the control with the focus; a key handed on to its parents
    // passes here again and must not act twice.
    QWidget* fokus = focusWidget();
    // With no focused control the window itself counts as the receiver.
    if (fokus ? empfänger != fokus : empfänger != this) return false;
    switch (taste->key()) {
        case Qt::Key_F1:
            AboutZeigen();
            return false;
        case Qt::Key_F2:
            BrettZeigen();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return and Enter search while cmdSuchen is not hidden, and Escape stops while
            // cmdStop is not hidden; otherwise the key goes on to the control. click does nothing
            // on a disabled button, yet the key is still used up.
            if (cmdSuchen->isHidden()) return false;
            cmdSuchen->click();
            return true;
        case Qt::Key_Escape:
            if (cmdStop->isHidden()) return false;
            cmdStop->click();
            return true;
        default:
            return false;
    }
}

// Sees the events of the whole application, so each case first checks whether the receiver
// concerns this window. Returning true ends an event here; a break hands it to the base class and
// then to its receiver.
bool Form1::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress: {
            auto* w = qobject_cast<QWidget*>(objekt);
            // Keys typed in the About or board window have a different window() and pass
            // untouched.
            if (w && w->window() == this && !beendet_) return TasteVorab(w, static_cast<QKeyEvent*>(ereignis));
            break;
        }
        case QEvent::MouseMove: {
            // This filter also sees the whole application's events; only the four surfaces count.
            QWidget* fläche = nullptr;
            for (QWidget* w : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(this),
                               static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2)})
                if (objekt == w) fläche = w;
            // Only the bare surface counts: a move over a child control changes nothing.
            if (!fläche || fläche->childAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint())) break;
            // The border disappears while the mouse is on the bare banner and returns over the
            // other three surfaces. A label passes its unused moves on to its parent, but there
            // childAt finds the banner, so the same move does not switch the border back on.
            BannerRahmen(fläche != Picture1);
            break;
        }
        case QEvent::ToolTip: {
            // The time field's tip, over the part of the header the field lies on.
            auto* w = qobject_cast<QWidget*>(objekt);
            // The time field lets the mouse through, so the tip request goes to whatever lies
            // beneath it: ListView1, a part of it such as the header, or Frame2, since the field
            // stands 8 pixels above the top of the list.
            if (!w || (w != Frame2 && w != ListView1 && !ListView1->isAncestorOf(w))) break;
            const QPoint global = static_cast<QHelpEvent*>(ereignis)->globalPos();
            // The global position is mapped into the field's own coordinates, which works
            // whichever of those widgets was asked.
            if (!txtSuchZeit->isVisible() || !txtSuchZeit->rect().contains(txtSuchZeit->mapFromGlobal(global))) break;
            QToolTip::showText(global, txtSuchZeit->toolTip(), txtSuchZeit);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (objekt != Picture1) break;
            auto* m = static_cast<QMouseEvent*>(ereignis);
            const QPoint p = m->position().toPoint();
            // The release also arrives here when the mouse was pressed on the banner and then
            // dragged away, so it must still be inside. The childAt test leaves out a drag that
            // ends on one of the banner's buttons.
            if (m->button() == Qt::LeftButton && Picture1->rect().contains(p) && !Picture1->childAt(p)) AboutZeigen();
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Form1::closeEvent(QCloseEvent* e) {
    // Ends the program at once: a running search stops at its next look at the stop flag and
    // shows nothing more, and the About window goes with the main window.
    beendet_ = true;
    z_.SucheAbbrechen = true;
    // Stopped so that neither timer handler runs again while the program winds down.
    Timer1->stop();
    Timer2->stop();
    if (about_) about_->hide();
    if (brett_) brett_->hide();
    e->accept();
    // exit makes the event loop return instead of ending the process on the spot, so a handler
    // still running underneath, having called Ereignisse, gets to finish first.
    QCoreApplication::exit(0);
}

// Lets waiting events run in the middle of long work. Timers, clicks and even closeEvent can run
// inside this call, so a caller must expect beendet_ and the flags in z_ to have changed when it
// returns.
void Form1::Ereignisse() {
    QCoreApplication::processEvents();
}

// Draws nothing itself; twice a second it raises a flag in z_. The timer can fire only while
// events are processed, so during long work that depends on calls to Ereignisse.
void Form1::Timer1_Timer() {
    z_.AnzeigeAktualisieren = true;
}

}  // namespace quorvel
