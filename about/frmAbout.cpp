/*
 * Builds the About dialog from labels, a button and a background picture placed in twips, fills in
 * the product name and version, and reacts to the mouse. The constructor creates the children,
 * installs the dialog as event filter on itself and five labels, then calls LabelAusfüllen and
 * HintergrundLegen, which need those children. eventFilter sets or clears the donation picture's
 * frame and opens a page on a left click. The OK button, reject and closeEvent meet in
 * DiesesFrmAusschalten, which hides the dialog and then calls the function kept in
 * hauptfensterZeigen_.
 */
#include "about/frmAbout.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "app/Bilder.h"
#include "app/FensterEinstellungen.h"
#include "app/Schriften.h"
#include "app/Twips.h"

namespace quorvel {

namespace {
// Inner size in twips; at 15 twips to the pixel, 6225 by 5130 gives 415 by 342 pixels.
constexpr int kBreiteTwips = 6225;
constexpr int kHöheTwips = 5130;

// The geometry has to be set before the picture is fetched, since Bild is asked for a pixmap of
// the label's current size.
QLabel* Bildlabel(QWidget* eltern, const char* name, const QString& bild, const QRect& twips) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    TwipsLegen(l, twips);
    l->setPixmap(Bild(bild, l->size(), l->devicePixelRatioF()));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* Textlabel(QWidget* eltern, const char* name, const QString& text, const QRect& twips) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    TwipsLegen(l, twips);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}
}  // namespace

frmAbout::frmAbout(std::function<void()> hauptfensterZeigen) : hauptfensterZeigen_(std::move(hauptfensterZeigen)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(Programmsymbol());
    setFont(Fensterschrift());
    setFixedSize(PixelAusTwips(kBreiteTwips), PixelAusTwips(kHöheTwips));
    setMouseTracking(true);

    // Created before its siblings because Qt stacks later children above earlier ones; otherwise
    // the background would cover them. The position given here is provisional, HintergrundLegen
    // replaces it.
    imgBlauerHintergrund = new QLabel(this);
    imgBlauerHintergrund->setObjectName(QStringLiteral("imgBlauerHintergrund"));
    TwipsLegen(imgBlauerHintergrund, 240, 2400, 720, 495);
    imgBlauerHintergrund->setPixmap(Bild(QStringLiteral("holz"), QSize(300, 276), devicePixelRatioF()));
    imgBlauerHintergrund->setScaledContents(true);

    Image1 = Bildlabel(this, "Image1", QStringLiteral("stein"), QRect(240, 360, 675, 645));

    lblTitle = Textlabel(this, "lblTitle", QStringLiteral("Titel"), QRect(1290, 480, 4605, 360));
    lblTitle->setFont(SansSerif(13.5, true));

    Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    // Runs from 1200 to 6000 twips, so 320 pixels wide and one pixel high.
    TwipsLegen(Line2, 1200, 1080, 6000 - 1200, kTwipsJePixel);
    Line2->setAutoFillBackground(true);
    QPalette linie = Line2->palette();
    linie.setColor(QPalette::Window, Qt::black);
    Line2->setPalette(linie);

    lblVersion = Textlabel(this, "lblVersion", QStringLiteral("Version:"), QRect(1290, 1140, 3885, 225));
    lblDescription = Textlabel(this, "lblDescription",
                               QStringLiteral("Wenn Ihnen dieses Programm gefällt können Sie gerne eine Spende auf "
                                              "meiner Homepage machen, es wird sehr geschätzt und Ihnen gedankt!"),
                               QRect(1290, 1725, 4125, 690));
    lblDescription->setWordWrap(true);

    imgDonate = Bildlabel(this, "imgDonate", QStringLiteral("donate"), QRect(1200, 2760, 4275, 930));
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgVelmora = Bildlabel(this, "imgVelmora", QStringLiteral("logo"), QRect(240, 3840, 900, 1305));
    imgVelmora->setCursor(Qt::PointingHandCursor);

    Label1 = Textlabel(this, "Label1", QString::fromUtf8(fenster::kLabel1Text), QRect(1320, 4200, 855, 255));
    Label2 = Textlabel(this, "Label2", QString::fromUtf8(fenster::kHomepage), QRect(1320, 4560, 3015, 255));
    QFont verweis = SansSerif(8.25, true);
    verweis.setUnderline(true);
    Label2->setFont(verweis);
    QPalette navy = Label2->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label2->setPalette(navy);
    Label2->setCursor(Qt::PointingHandCursor);

    QPalette schwarz = palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    for (QLabel* l : {lblTitle, lblVersion, lblDescription, Label1})
        l->setPalette(schwarz);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    TwipsLegen(cmdOK, 4725, 4545, 1260, 345);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { DiesesFrmAusschalten(); });
    cmdOK->setFocus();

    // Without tracking, Qt delivers moves just while a button is held, and child widgets do not
    // inherit the setting from the dialog.
    for (QWidget* w : {static_cast<QWidget*>(imgBlauerHintergrund), static_cast<QWidget*>(lblDescription),
                       static_cast<QWidget*>(imgDonate)})
        w->setMouseTracking(true);
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(imgBlauerHintergrund),
                       static_cast<QObject*>(lblDescription), static_cast<QObject*>(imgDonate),
                       static_cast<QObject*>(imgVelmora), static_cast<QObject*>(Label2)})
        o->installEventFilter(this);

    LabelAusfüllen();
    HintergrundLegen();
}

// The window title carries two parts of the version and the label three: 2, 1 and 7 would give
// "Version 2.1" above and "Version 2.1.7" inside.
void frmAbout::LabelAusfüllen() {
    const QString titel = QString::fromUtf8(fenster::kProduktname);
    setWindowTitle(
        QStringLiteral("%1 Version %2.%3").arg(titel).arg(fenster::kVersionMajor).arg(fenster::kVersionMinor));
    lblTitle->setText(titel);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(fenster::kVersionMajor)
                            .arg(fenster::kVersionMinor)
                            .arg(fenster::kVersionRevision));
}

void frmAbout::HintergrundLegen() {
    // The outer size, caption and border included; what lies outside the inner area is cut off.
    const QSize außen = frameGeometry().size().expandedTo(size());
    // TwipsLegen expects twips, so the pixel size is multiplied up first.
    TwipsLegen(imgBlauerHintergrund, 0, 0, außen.width() * kTwipsJePixel, außen.height() * kTwipsJePixel);
}

// Qt holds back the resize event of a widget not yet shown, so setFixedSize in the constructor
// does not lead here before the background label exists.
void frmAbout::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    HintergrundLegen();
}

// The frame's size is not known reliably until the window is shown, so the size worked out in the
// constructor is computed again.
void frmAbout::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    HintergrundLegen();
}

void frmAbout::RahmenSetzen(bool an) {
    imgDonate->setFrameShape(an ? QFrame::Box : QFrame::NoFrame);
    imgDonate->setLineWidth(1);
}

void frmAbout::SeiteÖffnen(const char* adresse) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(adresse)));
}

// Labels ignore mouse events they have no use for, so Qt passes them on to the dialog and they
// arrive here again with the dialog as objekt. The childAt test keeps such a passed-on move from
// clearing the frame that imgDonate has just set, and a passed-on release finds no address, so a
// page opens once per click.
bool frmAbout::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        if (objekt == imgDonate)
            RahmenSetzen(true);
        else if (objekt == imgBlauerHintergrund || objekt == lblDescription || (objekt == this && !childAt(p)))
            RahmenSetzen(false);
    } else if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        const char* adresse = objekt == imgDonate                        ? fenster::kSpendenseite
                              : objekt == imgVelmora || objekt == Label2 ? fenster::kHomepage
                                                                         : nullptr;
        // The label that was pressed also gets the release when the mouse has left it; the
        // position test lets the user drag off to cancel.
        if (adresse && m->button() == Qt::LeftButton &&
            static_cast<QWidget*>(objekt)->rect().contains(m->position().toPoint()))
            SeiteÖffnen(adresse);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmAbout::DiesesFrmAusschalten() {
    hide();
    // Calling an empty std::function would throw, so without one the dialog just hides.
    if (hauptfensterZeigen_) hauptfensterZeigen_();
}

// QDialog calls this for Escape. The base version is left out, so no result is set and finished is
// not emitted.
void frmAbout::reject() {
    DiesesFrmAusschalten();
}

void frmAbout::closeEvent(QCloseEvent* e) {
    DiesesFrmAusschalten();
    // Ignoring the event keeps Qt from closing the window itself; hiding is all that happens.
    e->ignore();
}

}  // namespace quorvel
