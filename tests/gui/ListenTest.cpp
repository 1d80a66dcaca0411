// The result lists: their look, header clicks with the shared direction, selection and copying.

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest/QTest>

#include "Fensterhilfe.h"
#include "app/QtText.h"
#include "results/ErgebnisListe.h"

namespace quorvel::test {
namespace {

// Begins each test after a finished search over seven words, with the rack left at the form's
// preset AFEEZHRB. Allowance 2 and minimum 0 let all seven into ListView1, even ZEBRAHEFTS, which
// needs t and s beyond the rack. ListView2 then holds the two words that leave no rack letter
// over.
class Listen : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        Bereit({"HERB", "ZEBRAHEFTS", "ÄRA", "FEE", "ZEBRAHEFT", "BAR", "ZEBRA"});
        Eingeben("txtVerboteneBuchstaben", "");
        Eingeben("txtConst", "2");
        Eingeben("txtMindestWert", "0");
        Kind<QPushButton>("cmdSuchen")->click();
        ListView1 = Kind<ErgebnisListe>("ListView1");
        ListView2 = Kind<ErgebnisListe>("ListView2");
    }
    // Clicks the middle of the section, since a press near its edge would start a resize. The
    // viewport is the target because it is the widget that receives a header's mouse events.
    void KopfKlicken(ErgebnisListe* liste, int spalte) {
        QHeaderView* kopf = liste->header();
        const QPoint mitte(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
    }
    // Reads the table behind the model, whose row order is the one shown, so a sort can be checked
    // without painting.
    QStringList Spalte(ErgebnisListe* liste, int spalte) {
        QStringList aus;
        for (const Zeile& z : liste->Modell().Tabelle().AlleZeilen())
            aus << AlsQString(z[static_cast<std::size_t>(spalte)]);
        return aus;
    }
    ErgebnisListe* ListView1 = nullptr;
    ErgebnisListe* ListView2 = nullptr;
};

// The search result already stands by falling value, so the first click shows in the flag and not
// in the rows: 0 becomes 1, descending. The second click brings it back to 0, ascending.
TEST_F(Listen, ErsterKlickAbsteigendZweiterAufsteigend) {
    EXPECT_EQ(Spalte(ListView1, 2), QStringList({"18", "17", "9", "8", "7", "6", "5"}));
    KopfKlicken(ListView1, 2);
    EXPECT_EQ(form->Zustand().SortierRichtung, 1);
    EXPECT_EQ(Spalte(ListView1, 2), QStringList({"18", "17", "9", "8", "7", "6", "5"}));
    KopfKlicken(ListView1, 2);
    EXPECT_EQ(form->Zustand().SortierRichtung, 0);
    EXPECT_EQ(Spalte(ListView1, 2), QStringList({"5", "6", "7", "8", "9", "17", "18"}));
}

TEST_F(Listen, EineRichtungFürAlleSpalten) {
    // Descending by character code: the umlaut comes after Z.
    KopfKlicken(ListView1, 0);
    EXPECT_EQ(Spalte(ListView1, 0), QStringList({"ÄRA", "ZEBRAHEFTS", "ZEBRAHEFT", "ZEBRA", "HERB", "FEE", "BAR"}));
    // The flag has flipped again: lengths ascending, by value, so 10 after 9.
    KopfKlicken(ListView1, 1);
    EXPECT_EQ(Spalte(ListView1, 1), QStringList({"3", "3", "3", "4", "5", "9", "10"}));
    // Equal lengths keep the order of the sort before. The click on column 0 left ÄRA, FEE and BAR
    // in that order, so the sort has to be stable.
    EXPECT_EQ(Spalte(ListView1, 0), QStringList({"ÄRA", "FEE", "BAR", "HERB", "ZEBRA", "ZEBRAHEFT", "ZEBRAHEFTS"}));
    // Descending "Benötigte" puts the empty cells last, ascending first.
    KopfKlicken(ListView1, 3);
    EXPECT_EQ(Spalte(ListView1, 3).last(), QString());
    KopfKlicken(ListView1, 3);
    EXPECT_EQ(Spalte(ListView1, 3).first(), QString());
    // The filled cells are "ts", "t" and "ä"; by character code ä comes after both others.
    EXPECT_EQ(Spalte(ListView1, 3).last(), QStringLiteral("ä"));
}

TEST_F(Listen, KopfDerBonuslisteTutNichts) {
    // Clicks on a hidden list would prove nothing, so its two hits must be there first.
    ASSERT_FALSE(ListView2->isHidden());
    const QStringList vorher = Spalte(ListView2, 0);
    EXPECT_EQ(vorher, QStringList({"ZEBRAHEFTS", "ZEBRAHEFT"}));
    for (int s = 0; s < 5; ++s)
        KopfKlicken(ListView2, s);
    EXPECT_EQ(Spalte(ListView2, 0), vorher);
    EXPECT_EQ(form->Zustand().SortierRichtung, 0);
    // The five clicks used up no direction: the next one on ListView1 still takes the flag from 0
    // to 1.
    KopfKlicken(ListView1, 0);
    EXPECT_EQ(form->Zustand().SortierRichtung, 1);
}

TEST_F(Listen, AuswahlFolgtIhrerZeileBeimSortieren) {
    const auto& tabelle = ListView1->Modell().Tabelle();
    // Because tabelle is a reference, the same call gives the word's row before the click and
    // again after it; -1 means the word is not in the table.
    auto zeileVon = [&](const char* wort) {
        for (std::size_t r = 0; r < tabelle.Anzahl(); ++r)
            if (AlsQString(tabelle.Zeilen(r)[0]) == QString::fromUtf8(wort)) return static_cast<int>(r);
        return -1;
    };
    ListView1->setCurrentIndex(ListView1->model()->index(zeileVon("HERB"), 0));
    KopfKlicken(ListView1, 0);
    const QModelIndexList gewählt = ListView1->selectionModel()->selectedRows();
    ASSERT_EQ(gewählt.size(), 1);
    EXPECT_EQ(gewählt.front().row(), zeileVon("HERB"));
    // Qt keeps the current index apart from the selection, so both have to follow the word.
    EXPECT_EQ(ListView1->currentIndex().row(), zeileVon("HERB"));
}

TEST_F(Listen, StrgCKopiertDieGewähltenZeilen) {
    QItemSelectionModel* auswahl = ListView1->selectionModel();
    // Row 3 is selected before row 0, yet the copied text has to come out in list order.
    auswahl->select(ListView1->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auswahl->select(ListView1->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ListView1->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(ListView1, Qt::Key_C, Qt::ControlModifier);
    // Cells are joined by TAB and each row ends in LF. ZEBRAHEFTS uses up the rack, so its last
    // cell is empty and a TAB stands right before the LF.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ZEBRAHEFTS\t10\t18\tts\t\nÄRA\t3\t8\tä\tfeezhb\n"));
}

TEST_F(Listen, ModellSortiertNachSpalteUndRichtung) {
    ErgebnisModell& modell = ListView1->Modell();
    modell.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(Spalte(ListView1, 1), QStringList({"3", "3", "3", "4", "5", "9", "10"}));
    modell.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Spalte(ListView1, 0), QStringList({"ÄRA", "ZEBRAHEFTS", "ZEBRAHEFT", "ZEBRA", "HERB", "FEE", "BAR"}));
    // Asked directly, the model leaves the header's direction flag alone.
    EXPECT_EQ(form->Zustand().SortierRichtung, 0);
}

TEST_F(Listen, AussehenBeiderListen) {
    for (ErgebnisListe* liste : {ListView1, ListView2}) {
        EXPECT_EQ(liste->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(liste->Gitterlinien());
        // Qt's built-in sorting would keep a direction of its own beside SortierRichtung, so it
        // has to stay off.
        EXPECT_FALSE(liste->isSortingEnabled());
        EXPECT_EQ(liste->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(liste->model()->flags(liste->model()->index(0, 0)) & Qt::ItemIsEditable);
        // The selection keeps its colours when the list loses the focus.
        const QPalette& p = liste->palette();
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Highlight));
    }
    // A double click on a word selects its row and opens no editor.
    const QRect zelle = ListView1->visualRect(ListView1->model()->index(1, 0));
    QTest::mouseDClick(ListView1->viewport(), Qt::LeftButton, {}, zelle.center());
    // An editor of Qt's default delegate would appear as a QLineEdit inside the viewport.
    EXPECT_TRUE(ListView1->viewport()->findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(ListView1->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(ListView1->selectionModel()->selectedRows().front().row(), 1);
}

TEST_F(Listen, ZeitfeldLässtKlicksAufDenKopfDurch) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* zeit = Kind<QLineEdit>("txtSuchZeit");
    QHeaderView* kopf = ListView1->header();
    // Where the time field lies over the header: it stays in front and visible there.
    const QRect über =
        zeit->geometry().intersected(QRect(kopf->mapTo(zeit->parentWidget(), QPoint(0, 0)), kopf->size()));
    ASSERT_FALSE(über.isEmpty());
    EXPECT_TRUE(zeit->isVisible());
    // Qt draws later children of a parent over earlier ones, so a higher index means in front.
    EXPECT_GT(zeit->parentWidget()->children().indexOf(zeit), zeit->parentWidget()->children().indexOf(ListView1));

    // Each header section the field covers, clicked away from the section's resize grips.
    std::vector<QPoint> punkte;
    const QPoint kopfImFrame = kopf->viewport()->mapTo(zeit->parentWidget(), QPoint(0, 0));
    for (int s = 0; s < kopf->count(); ++s) {
        // Six pixels stay free at both ends of the section. Where the field reaches no further
        // than that margin, the intersection is empty and the section is left out.
        const int links = kopfImFrame.x() + kopf->sectionViewportPosition(s) + 6;
        const QRect teil = über.intersected(QRect(links, über.top(), kopf->sectionSize(s) - 12, über.height()));
        if (!teil.isEmpty()) punkte.push_back(teil.center());
    }
    ASSERT_FALSE(punkte.empty());
    for (const QPoint& punkt : punkte) {
        const QPoint imFenster = zeit->parentWidget()->mapTo(form.get(), punkt);
        const int spalte = kopf->logicalIndexAt(kopf->viewport()->mapFrom(form.get(), imFenster));
        SCOPED_TRACE(spalte);
        ASSERT_GE(spalte, 0);
        const std::int32_t vorher = form->Zustand().SortierRichtung;
        // The click goes to the window, so that Qt itself picks the widget under the point. Sent
        // straight to the header's viewport, it would bypass the field lying on top.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, imFenster);
        EXPECT_NE(form->Zustand().SortierRichtung, vorher);
        // The expected order is rebuilt from the cells themselves, columns 1 and 2 compared as
        // numbers and the rest as text. The flag flips with every click, so successive sections
        // alternate between descending and ascending.
        QStringList erwartet = Spalte(ListView1, spalte);
        std::sort(erwartet.begin(), erwartet.end(), [&](const QString& a, const QString& b) {
            return spalte == 1 || spalte == 2 ? a.toInt() < b.toInt() : a < b;
        });
        if (form->Zustand().SortierRichtung != 0) std::reverse(erwartet.begin(), erwartet.end());
        EXPECT_EQ(Spalte(ListView1, spalte), erwartet);
        // The field's own tip still shows where it lies.
        QHelpEvent tipp(QEvent::ToolTip, kopf->viewport()->mapFrom(form.get(), imFenster),
                        form->mapToGlobal(imFenster));
        QApplication::sendEvent(kopf->viewport(), &tipp);
        EXPECT_EQ(QToolTip::text(), zeit->toolTip());
        QToolTip::hideText();
    }
}

}  // namespace
}  // namespace quorvel::test
