// Vostral: the application, its window, and a clean close on the termination signals.
#include "DesignFont.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "TerminationSignals.h"

#include <QApplication>

#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vostral"));
    // The menu entry of the installed game, by which docks and task bars know its window.
    QApplication::setDesktopFileName(QStringLiteral(VOSTRAL_APP_ID));
    vostral::SubstituteDesignFonts();

    // Caught before any file is read, so that a signal during the start waits for the event
    // loop and closes the game the normal way. Any open box or dialog closes too, so the game
    // can wind down and keep what it has, with no further box.
    std::unique_ptr<vostral::TfmMain> fmMain;
    vostral::TTerminationSignals closing([&fmMain] {
        if (fmMain) fmMain->TerminationSignal();
        QApplication::closeAllWindows();
    });
    try {
        fmMain = std::make_unique<vostral::TfmMain>();
    } catch (const std::exception& error) {
        vostral::ShowStartupError(error.what());
        return 1;
    }
    fmMain->show();
    const int status = QApplication::exec();
    fmMain->FormDestroy();
    const bool kept = !fmMain->SaveFailed();
    fmMain.reset();
    return kept ? status : 1;
}
