// A word list that does not fit in memory: the window says so and keeps running.

#include <QLabel>
#include <QPushButton>
#include <cstdint>

#include "Fensterhilfe.h"
#include "data/GrossSpeicher.h"

namespace quorvel::test {
namespace {

using SpeicherMangel = Fenstertest;

TEST_F(SpeicherMangel, ListeGiltAlsUnlesbarUndDasFensterBleibt) {
    Wortliste(std::vector<std::string>(400'000, "HERB"));  // 2.4 MB
    GrossSpeicherBegrenzen(1 << 20);
    Starten();
    GrossSpeicherBegrenzen(SIZE_MAX);
    EXPECT_EQ(Kind<QLabel>("lblDBCount")->text(), QStringLiteral("gesamte Datenbank: \r\nzu wenig Speicher"));
    EXPECT_EQ(form->Zustand().Datenbank.Anzahl(), 0u);
    EXPECT_TRUE(form->Zustand().LadenFertig);
    Eingeben("txtBuchstaben", QStringLiteral("HERB"));
    Kind<QPushButton>("cmdSuchen")->click();
    EXPECT_EQ(Kind<QLabel>("lblInfos")->text(), QStringLiteral("0 Wörter gefunden"));
}

}  // namespace
}  // namespace quorvel::test
