#pragma once
// What the window tests share: a data folder of their own, the real main window started in it,
// and a way to act inside the yields of a running search.

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../TempOrdner.h"
#include "app/Form1.h"

namespace quorvel::test {

// Windows-1252 bytes of a UTF-8 text.
std::string Bytes(std::string_view utf8);

// Every ordering of every non-empty set of the letters, shorter words first: with the letters as
// the rack, allowance 0 and minimum 0 each of them is accepted, and the longest use up the rack.
std::vector<std::string> Anordnungen(const std::string& buchstaben);

// Runs `tat` once the event loop next gets a turn.
void Nachher(std::function<void()> tat);

class Fenstertest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // DB1.txt from the words (UTF-8, CR LF between them), and the shipped letter values.
    void Wortliste(const std::vector<std::string>& wörter);
    // The main window through its start-up, in the data folder; Timer2 is stopped first so that
    // the loading screen moves only by the ticks a test gives it.
    Form1& Starten();
    void LadebildschirmEntfernen();
    // Both: the window ready for input on these words.
    Form1& Bereit(const std::vector<std::string>& wörter);

    template <typename T>
    T* Kind(const char* name) const {
        T* k = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    void Eingeben(const char* feld, const QString& text);

    TempOrdner ordner;
    std::unique_ptr<Form1> form;

private:
    std::filesystem::path vorher_;
};

}  // namespace quorvel::test
