/*
 * Runs the real main window on word lists that a test writes itself. Bereit writes the lists to
 * the temporary folder, makes that folder current, loads the form and ticks its loading screen
 * away; the test body then works on the same form and folder. The files have to be written before
 * Starten, because Form_Load reads them during start-up. TearDown destroys the form before it goes
 * back to the directory noted in SetUp.
 */
#include "Fensterhilfe.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "data/Windows1252.h"

namespace quorvel::test {

std::string Bytes(std::string_view utf8) {
    return AusUtf8(utf8).text;
}

std::vector<std::string> Anordnungen(const std::string& buchstaben) {
    std::vector<std::string> wörter;
    const std::size_t n = buchstaben.size();
    for (std::size_t länge = 1; länge <= n; ++länge) {
        std::vector<std::string> diese;
        // Each set bit picks one letter: "ABC" at length 2 gives AB, AC and BC, and six words once
        // permuted. A letter given twice yields repeated words, and n must stay below the bit
        // width of unsigned.
        for (unsigned maske = 1; maske < (1u << n); ++maske) {
            if (static_cast<std::size_t>(__builtin_popcount(maske)) != länge) continue;
            std::string w;
            for (std::size_t i = 0; i < n; ++i)
                if (maske & (1u << i)) w += buchstaben[i];
            // next_permutation ends after the highest ordering, so it has to begin at the sorted
            // one.
            std::sort(w.begin(), w.end());
            do
                diese.push_back(w);
            while (std::next_permutation(w.begin(), w.end()));
        }
        std::sort(diese.begin(), diese.end());
        wörter.insert(wörter.end(), diese.begin(), diese.end());
    }
    return wörter;
}

void Nachher(std::function<void()> tat) {
    QMetaObject::invokeMethod(qApp, std::move(tat), Qt::QueuedConnection);
}

void Fenstertest::SetUp() {
    vorher_ = std::filesystem::current_path();
}

void Fenstertest::TearDown() {
    form.reset();
    // Whatever a test left posted runs now, while its objects still exist.
    QCoreApplication::processEvents();
    std::filesystem::current_path(vorher_);
}

void Fenstertest::Wortliste(const std::vector<std::string>& wörter) {
    std::string text;
    for (std::size_t i = 0; i < wörter.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += Bytes(wörter[i]);
    }
    ordner.Schreiben("DB1.txt", text);
    for (const char* datei : {"Bewertung1.txt", "Bewertung2.txt"}) {
        std::ifstream ein(std::string(QUORVEL_QUELLE) + "/data/" + datei, std::ios::binary);
        ordner.Schreiben(datei, std::string(std::istreambuf_iterator<char>(ein), {}));
    }
}

Form1& Fenstertest::Starten() {
    std::filesystem::current_path(ordner.Ordner());
    form = std::make_unique<Form1>();
    form->findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
    form->Form_Load();
    return *form;
}

void Fenstertest::LadebildschirmEntfernen() {
    for (int i = 0; i < 8; ++i)
        form->Timer2_Timer();
}

Form1& Fenstertest::Bereit(const std::vector<std::string>& wörter) {
    Wortliste(wörter);
    Starten();
    LadebildschirmEntfernen();
    return *form;
}

void Fenstertest::Eingeben(const char* feld, const QString& text) {
    Kind<QLineEdit>(feld)->setText(text);
}

}  // namespace quorvel::test
