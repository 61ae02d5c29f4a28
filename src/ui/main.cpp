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

    std::unique_ptr<vostral::TfmMain> fmMain;
    try {
        fmMain = std::make_unique<vostral::TfmMain>();
    } catch (const std::exception& error) {
        vostral::ShowStartupError(error.what());
        return 1;
    }
    // Any open box or dialog closes too, so the game can wind down and keep what it has.
    vostral::TTerminationSignals closing([] { QApplication::closeAllWindows(); });
    fmMain->show();
    const int status = QApplication::exec();
    fmMain.reset(); // FormDestroy
    return status;
}
