// What the result lists show of their cells: a long cell cut for the eye but whole for copying
// and sorting, left-over letters of a rack of the field's full length, and a word column as
// wide as its widest word.

#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QTest>

#include "Fensterhilfe.h"
#include "app/QtText.h"
#include "app/Twips.h"
#include "results/ErgebnisListe.h"
#include "results/ZellenAnzeige.h"

namespace quorvel::test {
namespace {

class Zellen : public Fenstertest {
protected:
    void Suchen(const QString& rack, const QString& zusatz, const QString& minimum) {
        Eingeben("txtBuchstaben", rack);
        Eingeben("txtVerboteneBuchstaben", "");
        Eingeben("txtConst", zusatz);
        Eingeben("txtMindestWert", minimum);
        Kind<QPushButton>("cmdSuchen")->click();
    }
    // The row of the list whose whole word is `wort`, -1 when there is none.
    static int ZeileVon(const ErgebnisListe& liste, const std::string& wort) {
        const ErgebnisTabelle& t = liste.Modell().Tabelle();
        for (std::size_t r = 0; r < t.Anzahl(); ++r)
            if (t.Zelle(r, 0) == wort) return static_cast<int>(r);
        return -1;
    }
    static QString Kopie(ErgebnisListe& liste, int zeile) {
        liste.selectionModel()->select(liste.model()->index(zeile, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        liste.setFocus();
        QApplication::clipboard()->clear();
        QTest::keyClick(&liste, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }
};

TEST_F(Zellen, LangerEintragGekuerztGezeigtAberGanzKopiertUndSortiert) {
    // Two entries of a megabyte that look alike as far as the list shows them.
    const std::string anfang(300, 'E');
    const std::string b = anfang + "B" + std::string(1'000'000, 'E');
    const std::string a = anfang + "A" + std::string(1'000'000, 'E');
    Bereit({"HERB", b, a});
    Suchen("E", "1e9", "-32768");
    auto* liste = Kind<ErgebnisListe>("ListView1");
    const int zeileA = ZeileVon(*liste, a);
    ASSERT_GE(zeileA, 0);
    ASSERT_GE(ZeileVon(*liste, b), 0);

    const QString gezeigt = liste->model()->data(liste->model()->index(zeileA, 0)).toString();
    EXPECT_EQ(gezeigt, QString(static_cast<qsizetype>(kAnzeigeGrenze), QLatin1Char('E')) + QChar(0x2026));
    for (int s = 0; s < kSpaltenAnzahl; ++s)
        EXPECT_LE(liste->model()->data(liste->model()->index(zeileA, s)).toString().size(),
                  static_cast<qsizetype>(kAnzeigeGrenze) + 1)
            << s;

    const QStringList zellen = Kopie(*liste, zeileA).split(QLatin1Char('\t'));
    ASSERT_EQ(zellen.size(), kSpaltenAnzahl);
    EXPECT_EQ(zellen[0], QString::fromLatin1(a));
    EXPECT_EQ(zellen[1], QStringLiteral("1000301"));

    liste->Modell().sort(0, Qt::AscendingOrder);
    EXPECT_EQ(ZeileVon(*liste, a) + 1, ZeileVon(*liste, b));
    liste->Modell().sort(0, Qt::DescendingOrder);
    EXPECT_EQ(ZeileVon(*liste, b) + 1, ZeileVon(*liste, a));
}

TEST_F(Zellen, RackVollerLaengeLaesstJederZeileIhreRestbuchstaben) {
    Bereit({"ZEBRA", "HERB", "FEE"});
    QString rack;
    while (rack.size() < 32767)
        rack += QStringLiteral("ABEFHRZ");
    rack.truncate(32767);
    Suchen(rack, "0", "0");
    auto* liste = Kind<ErgebnisListe>("ListView1");
    for (const char* wort : {"ZEBRA", "HERB", "FEE"}) {
        SCOPED_TRACE(wort);
        const int zeile = ZeileVon(*liste, wort);
        ASSERT_GE(zeile, 0);
        // The rack less the first occurrence of each of the word's letters, lower case.
        QString übrig = rack.toLower();
        for (const QChar c : QString::fromLatin1(wort).toLower())
            übrig.remove(übrig.indexOf(c), 1);
        EXPECT_EQ(Kopie(*liste, zeile).split(QLatin1Char('\t')).value(4), übrig + QLatin1Char('\n'));
        EXPECT_EQ(liste->model()->data(liste->model()->index(zeile, 4)).toString(),
                  übrig.left(static_cast<qsizetype>(kAnzeigeGrenze)) + QChar(0x2026));
    }
}

TEST_F(Zellen, WortspalteSoBreitWieIhrBreitestesWort) {
    Bereit({"INTRAVENÖS", "BRÖTCHEN", "HERB", "BEN"});
    const int grund = PixelAusTwips(1001);
    struct Fall {
        const char* name;
        const char* rack;
        const char* zusatz;
    };
    // After each fill anew: long words widen the column, short ones leave it at its least width.
    const Fall fälle[] = {{"long words, one in the bold bonus list", "BRÖTCHEN", "10"},
                          {"short words only", "HERB", "0"},
                          {"long words again", "BRÖTCHEN", "10"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Suchen(QString::fromUtf8(f.rack), QString::fromLatin1(f.zusatz), "0");
        for (const char* name : {"ListView1", "ListView2"}) {
            SCOPED_TRACE(name);
            auto* liste = Kind<ErgebnisListe>(name);
            if (liste->isHidden()) continue;
            const int breite = liste->columnWidth(0);
            EXPECT_GE(breite, grund);
            for (int s = 1; s < kSpaltenAnzahl; ++s)
                EXPECT_EQ(liste->columnWidth(s), grund) << s;
            // The style's text margin on either side; within it every word shows whole.
            const int rand = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
            const QFontMetrics maße(liste->font());
            int breitestes = 0;
            for (int r = 0; r < liste->model()->rowCount(); ++r) {
                const QString wort = liste->model()->data(liste->model()->index(r, 0)).toString();
                EXPECT_EQ(maße.elidedText(wort, Qt::ElideRight, breite - 2 * rand), wort);
                breitestes = std::max(breitestes, maße.horizontalAdvance(wort));
            }
            // No wider than the widest word needs.
            EXPECT_LE(breite, std::max(grund, breitestes + 2 * rand + 1));
        }
    }
    EXPECT_FALSE(Kind<ErgebnisListe>("ListView2")->isHidden());
}

}  // namespace
}  // namespace quorvel::test
