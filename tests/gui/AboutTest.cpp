// The About window: one instance, its texts, every way of closing it, the hover frame and the
// three links.

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QWindow>
#include <QtTest/QTest>

#include "Fensterhilfe.h"
#include "about/frmAbout.h"
#include "app/FensterEinstellungen.h"

namespace quorvel::test {

// Takes the addresses the About window hands to the desktop, instead of a browser.
class Adressensammler : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so a test can compare count and order in one step.
    QList<QUrl> adressen;
public slots:
    // QDesktopServices finds this slot by its name as a string, so it must stay a slot taking a
    // QUrl, and a rename must also change the "Merken" strings in the link test.
    void Merken(const QUrl& adresse) { adressen << adresse; }
};

namespace {

class About : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        Bereit({"HERB"});
    }
    QList<frmAbout*> Alle() const {
        QList<frmAbout*> alle;
        // The list of top-level widgets includes hidden ones, so a window that was closed by
        // hiding is still counted.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<frmAbout*>(w)) alle << a;
        return alle;
    }
    // A wrong count is reported without ending the test, and with no window the result is null.
    // Callers therefore assert on the pointer before using it.
    frmAbout* Einzige() {
        const QList<frmAbout*> alle = Alle();
        EXPECT_EQ(alle.size(), 1);
        return alle.isEmpty() ? nullptr : alle.front();
    }
};

TEST_F(About, JederWegZeigtDasselbeFenster) {
    // Nothing may exist before the first request; the window is created on demand.
    EXPECT_TRUE(Alle().isEmpty());
    QWidget* feld = Kind<QWidget>("txtBuchstaben");
    feld->setFocus();
    struct Weg {
        const char* name;
        std::function<void()> öffnen;
    };
    const Weg wege[] = {
        {"F1", [&] { QTest::keyClick(feld, Qt::Key_F1); }},
        {"Shift+F1", [&] { QTest::keyClick(feld, Qt::Key_F1, Qt::ShiftModifier); }},
        {"Ctrl+F1", [&] { QTest::keyClick(feld, Qt::Key_F1, Qt::ControlModifier); }},
        {"cmdInfo", [&] { Kind<QPushButton>("cmdInfo")->click(); }},
        {"Picture1", [&] { QTest::mouseClick(Kind<QLabel>("Picture1"), Qt::LeftButton, {}, QPoint(300, 40)); }},
    };
    frmAbout* erstes = nullptr;
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        // Hidden before each further way, so that the visibility check below proves that this way
        // shows the window again and does not just find it still open.
        if (erstes) erstes->hide();
        w.öffnen();
        frmAbout* a = Einzige();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        if (!erstes) erstes = a;
        EXPECT_EQ(a, erstes);
        // Asked again while it is open: still the one window.
        w.öffnen();
        EXPECT_EQ(Einzige(), erstes);
    }
    // F1 also goes on to the focused field, which ignores it.
    EXPECT_EQ(Kind<QLineEdit>("txtBuchstaben")->text(), QStringLiteral("AFEEZHRB"));
}

TEST_F(About, TexteAusProduktnameUndVersion) {
    form->AboutZeigen();
    frmAbout* a = Einzige();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Quorvel Version 1.0"));
    EXPECT_EQ(a->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Quorvel"));
    EXPECT_EQ(a->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version 1.0.1"));
    EXPECT_EQ(a->findChild<QLabel*>("Label2")->text(), QString::fromUtf8(fenster::kHomepage));
    EXPECT_EQ(a->findChild<QLabel*>("Label1")->text(), QString::fromUtf8(fenster::kLabel1Text));
    EXPECT_EQ(a->size(), QSize(415, 342));
    // The wood lies behind everything and covers the whole window.
    auto* holz = a->findChild<QLabel*>("imgBlauerHintergrund");
    // The geometry of a child is in the coordinates of its parent, so it can be compared with the
    // window's own rect().
    EXPECT_TRUE(holz->geometry().contains(a->rect()));
    // Qt stacks sibling widgets in the order of the children list, so index 0 is the bottom. A
    // child created before the picture would move it up and break this.
    EXPECT_EQ(a->children().indexOf(holz), 0);
    EXPECT_EQ(a->focusWidget(), a->findChild<QPushButton*>("cmdOK"));
}

TEST_F(About, JedesSchliessenVersteckt) {
    struct Weg {
        const char* name;
        std::function<void(frmAbout*)> schliessen;
    };
    const Weg wege[] = {
        {"OK", [](frmAbout* a) { a->findChild<QPushButton*>("cmdOK")->click(); }},
        {"Enter", [](frmAbout* a) { QTest::keyClick(a->findChild<QPushButton*>("cmdOK"), Qt::Key_Return); }},
        {"Esc", [](frmAbout* a) { QTest::keyClick(a->findChild<QPushButton*>("cmdOK"), Qt::Key_Escape); }},
        {"close button", [](frmAbout* a) { a->close(); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        // Disabled by hand first, so the enabled check after closing passes only if showing or
        // closing the About window switches the main window on again.
        form->setEnabled(false);
        form->AboutZeigen();
        frmAbout* a = Einzige();
        ASSERT_NE(a, nullptr);
        // A mark on the label itself. A newly built window would lack it, even if it happened to
        // get the same address as the old one.
        a->findChild<QLabel*>("lblTitle")->setProperty("gesehen", true);
        w.schliessen(a);
        EXPECT_FALSE(a->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->isEnabled());
        // Hidden, not destroyed: the same window with its texts comes back.
        form->AboutZeigen();
        EXPECT_EQ(Einzige(), a);
        EXPECT_TRUE(a->findChild<QLabel*>("lblTitle")->property("gesehen").toBool());
        // The next round has to start from a hidden window, as this one did after its way of
        // closing.
        a->hide();
    }
}

TEST_F(About, SchliessenDesHauptfenstersNimmtEsMit) {
    form->AboutZeigen();
    frmAbout* a = Einzige();
    ASSERT_NE(a, nullptr);
    form->close();
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(form->Beendet());
}

TEST_F(About, RahmenUmDasSpendenbild) {
    form->AboutZeigen();
    frmAbout* a = Einzige();
    // Mouse moves are sent to the native window below, which has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a));
    // The moves go to the QWindow and not to a widget, so that Qt itself works out which control
    // lies under the pointer.
    QWindow* fenster = a->windowHandle();
    auto* spenden = a->findChild<QLabel*>("imgDonate");
    // Gives window coordinates only for direct children of the window; a control nested in another
    // one would need mapping.
    auto mitteVon = [&](const char* name) { return a->findChild<QWidget*>(name)->geometry().center(); };
    EXPECT_EQ(spenden->frameShape(), QFrame::NoFrame);
    QTest::mouseMove(fenster, mitteVon("imgDonate"));
    EXPECT_EQ(spenden->frameShape(), QFrame::Box);
    // Over other controls the frame stays.
    QTest::mouseMove(fenster, mitteVon("lblTitle"));
    QTest::mouseMove(fenster, mitteVon("cmdOK"));
    EXPECT_EQ(spenden->frameShape(), QFrame::Box);
    // The frame goes when the pointer reaches lblDescription, not when it leaves the picture: the
    // title and the button before it changed nothing.
    QTest::mouseMove(fenster, mitteVon("lblDescription"));
    EXPECT_EQ(spenden->frameShape(), QFrame::NoFrame);
    QTest::mouseMove(fenster, mitteVon("imgDonate"));
    // The second way to lose the frame: a point inside the 415 by 342 window, reached straight
    // from the picture without crossing lblDescription.
    QTest::mouseMove(fenster, QPoint(400, 170));
    EXPECT_EQ(spenden->frameShape(), QFrame::NoFrame);
}

TEST_F(About, DreiKlicksÖffnenDieSeitenImBrowser) {
    Adressensammler sammler;
    // The handlers apply to the whole process and point at a local object, so they are removed
    // again before it goes out of scope. Both schemes are taken, so the test does not depend on
    // which one a link uses.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sammler, "Merken");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sammler, "Merken");
    form->AboutZeigen();
    frmAbout* a = Einzige();
    ASSERT_NE(a, nullptr);
    for (const char* name : {"imgDonate", "imgVelmora", "Label2"})
        QTest::mouseClick(a->findChild<QWidget*>(name), Qt::LeftButton, {}, QPoint(5, 5));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // The order follows the clicks: imgDonate gives the donation page, then imgVelmora and Label2
    // both give the homepage, which is why it stands here twice.
    EXPECT_EQ(sammler.adressen,
              QList<QUrl>({QUrl(QString::fromUtf8(fenster::kSpendenseite)), QUrl(QString::fromUtf8(fenster::kHomepage)),
                           QUrl(QString::fromUtf8(fenster::kHomepage))}));
    EXPECT_TRUE(a->isVisible());
}

}  // namespace
}  // namespace quorvel::test

#include "AboutTest.moc"
