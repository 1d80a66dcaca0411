// quorvel: the word finder's window.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/FensterEinstellungen.h"
#include "app/Form1.h"

namespace {

// A variable set to an empty string counts as not set.
bool Gesetzt(const char* name) {
    const char* wert = std::getenv(name);
    return wert && *wert;
}

// Qt ends the process with abort() when it finds no display; say so and leave cleanly instead.
void MeldungBeimStart(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    std::fprintf(stderr, "quorvel: %s\n", text.toLocal8Bit().constData());
    if (typ == QtFatalMsg) {
        std::fputs("quorvel: no display could be opened; start the program in a graphical session.\n", stderr);
        // Leaving here keeps Qt from reaching its abort(); _Exit runs no destructors or exit
        // handlers.
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    // Other platforms, such as offscreen, need no display and skip the check below. An empty value
    // counts as a window system, because Qt then picks the platform itself.
    const bool fensterSystem = plattform.isEmpty() || plattform.startsWith("xcb") || plattform.startsWith("wayland");
    if (fensterSystem && !Gesetzt("DISPLAY") && !Gesetzt("WAYLAND_DISPLAY")) {
        std::fputs(
            "quorvel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "start the program in a graphical session.\n",
            stderr);
        return 1;
    }

    // The handler is in place just while QApplication is constructed, where a missing display is
    // fatal. Afterwards the previous one returns, so a later fatal message is not reported as a
    // display problem.
    const QtMessageHandler vorher = qInstallMessageHandler(MeldungBeimStart);
    QApplication app(argc, argv);
    qInstallMessageHandler(vorher);
    QApplication::setApplicationName(QString::fromUtf8(quorvel::fenster::kProduktname));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(quorvel::fenster::kVersionMajor)
                                            .arg(quorvel::fenster::kVersionMinor)
                                            .arg(quorvel::fenster::kVersionRevision));

    quorvel::Form1 form;
    // Form_Load shows the window and handles events itself, before exec() starts.
    form.Form_Load();
    // Closed while loading: the event loop never starts.
    if (form.Beendet()) return 0;
    return QApplication::exec();
}
