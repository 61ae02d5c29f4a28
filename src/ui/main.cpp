// Vostral: the application, its window, and a clean close on the termination signals.
#include "ApplicationIdentity.h"
#include "CommandLine.h"
#include "DisplayFailure.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "StorePath.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QTimer>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// Answers --help and --version without a display; a usage error ends the program.
int AnswerCommandLine(const vostral::TCommandLine& command) {
    using TAction = vostral::TCommandLine::TAction;
    switch (command.Action) {
    case TAction::Help: {
        std::string store;
        try {
            store = vostral::DefaultStorePath();
        } catch (const std::exception& error) {
            store = std::string("(not known here: ") + error.what() + ")";
        }
        std::cout << vostral::HelpText(store);
        return 0;
    }
    case TAction::Version:
        std::cout << vostral::VersionText() << '\n';
        return 0;
    case TAction::UsageError:
        std::cerr << "vostral: " << command.Error
                  << "\nTry 'vostral --help' for more information.\n";
        return vostral::UsageErrorStatus;
    case TAction::Play:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const vostral::TCommandLine command = vostral::ParseCommandLine(argc, argv);
    if (command.Action != vostral::TCommandLine::TAction::Play) return AnswerCommandLine(command);

    std::unique_ptr<QApplication> application;
    {
        vostral::TDisplayFailureGuard noDisplay;
        application = std::make_unique<QApplication>(argc, argv);
    }
    vostral::SetUpApplication();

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
    // The replay opens once the event loop runs, so that a box it shows (a refused file) is one
    // the loop closes on a termination signal with the window, and the program ends then.
    if (!command.Replay.empty())
        QTimer::singleShot(
            0, fmMain.get(),
            [&fmMain, file = std::filesystem::path(command.Replay)] { fmMain->WatchFile(file); });
    const int status = QApplication::exec();
    fmMain->FormDestroy();
    const bool kept = !fmMain->SaveFailed();
    fmMain.reset();
    return kept ? status : 1;
}
