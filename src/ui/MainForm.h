// The game's window: the board, the green panel with score, level, time, the obstruction gauge
// and the next pair, and the menu. It owns the game and the game's host (WindowHost.h): it
// hands every key, menu command and timer tick to the game and then mirrors the game's models
// (the displays, the gauge, the timer, the Stage menu). It holds no rule of its own.
#pragma once

#include "GameRecording.h"
#include "GameView.h"
#include "HeldRepeat.h"
#include "KeyBindings.h"
#include "Language.h"
#include "MenuPlan.h"
#include "PanelPlan.h"
#include "Replay.h"
#include "ReplayWatch.h"
#include "Settings.h"
#include "SourceText.h"
#include "WatchController.h"
#include "WindowHost.h"
#include "WorldAnswers.h"
#include "WorldSettings.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace vostral {

class TGaugeBar;
class TImageView;
class TInputBox;
class TReplayShelf;
class TVersusView;
class TWindowPads;
class TWorldLink;

class TfmMain : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and the game, reads the settings and the pictures. Throws
    // rendering::TPictureError when the piece picture cannot be read.
    explicit TfmMain(QWidget* parent = nullptr);
    ~TfmMain() override;

    // The game's host: its clocks, frames, boxes, sounds and store; then the game it serves.
    TWindowHost Host{*this};
    TGame Game{Host};

    // Controls; null until the constructor has made them (events reach the window while it
    // is still building them).
    QWidget* Client = nullptr;
    TImageView* Board = nullptr;
    QWidget* Panel = nullptr;
    TGaugeBar* ggJama = nullptr;
    QLineEdit* edPoint = nullptr;
    QLineEdit* edLevel = nullptr;
    QLineEdit* edTime = nullptr;
    TImageView* imgNext = nullptr;
    QTimer* Timer = nullptr;
    TInputBox* dlgInput = nullptr;
    // Under the next pair: a replay on show, whose and when, or a practice game.
    QLabel* lbWatch = nullptr;
    // Moves the watch on with the window's time while a replay is watched.
    QTimer* WatchTimer = nullptr;
    // A match on one screen (MainFormVersus.cpp), shown over the board and the panel while one
    // is on; its timer ticks it.
    TVersusView* Versus = nullptr;
    QTimer* VersusTimer = nullptr;
    // Game > Versus: a match against that opponent (frame::TwoPlayers or the computer's level)
    // in place of the single game, which waits paused meanwhile.
    void mnVersusClick(int opponent);
    bool VersusOn() const;
    // The match's timer fired.
    void VersusTick();
    // Draws the falling pieces between the game's ticks at the screen's rate while they fall.
    QTimer* AheadTimer = nullptr;

    // Menu.
    QAction* mnStart = nullptr;
    QAction* mnPause = nullptr;
    std::array<QAction*, TGame::StageItems> mnStageItems{};
    QActionGroup* mnStageGroup = nullptr;
    QAction* mnHiScoreNormal = nullptr;
    QAction* mnNomalSize = nullptr;
    QAction* mnHelpContents = nullptr;
    QAction* mnAbout = nullptr;
    QAction* mnOpenReplay = nullptr;
    QAction* mnKeptReplays = nullptr;
    std::array<QAction*, frame::WatchMenu.size()> mnWatchItems{};
    // The options checked while on.
    QAction* mnMute = nullptr;
    QAction* mnFullScreen = nullptr;
    QAction* mnHighContrast = nullptr;

    // The folder of the help pages that F1 opens: the one installed beside the program.
    QString HelpFolder;
    // The help page of the language shown, in that folder.
    QString HelpPage() const;

    // The language the texts are shown in; the window's texts in another language, at once, kept
    // as the player's choice.
    TLanguage Language() const { return ShownLanguage; }
    void mnLanguageClick(TLanguage language);
    void mnAssistClick(int assist);
    // The assists on (TAssist bits) from now on, as the menu turns them on: kept for the next
    // start. A lesson that offers them turns them on through this too.
    void ChooseAssists(int assists);
    void MirrorAssists();
    // Watching a replay (MainFormWatch.cpp). The watched game is shown in place of the
    // window's own, which waits paused and is never touched, until "play from here" hands it
    // the position on show as practice. A file that cannot be watched is refused in a box
    // that says which file and why; these return whether the replay is on show.
    // rowName: the table row's name for a row's kept replay, shown for a replay that gives none.
    bool WatchFile(const QString& path, const std::string& rowName = {});
    // A file named by the system's bytes, as on the command line: read by those very bytes.
    bool WatchFile(const std::filesystem::path& file);
    bool WatchBytes(std::span<const std::uint8_t> bytes, const QString& where,
                    const std::string& rowName = {});
    // A small list of replays by their labels; the one chosen is watched.
    struct TReplayChoice {
        QString Label;
        QString Path;
        std::string RowName{};
    };
    bool ChooseAndWatch(const std::vector<TReplayChoice>& replays);
    bool IsWatching() const { return Watcher.Watching(); }
    // The watch on show; null while the window's own game is.
    const TReplayWatch* Watched() const { return Watcher.Watched(); }

    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void FormDestroy();
    void TimerTimer();

    // The player's keys and the repeat of a held side move (the keys' dialog, KeysDialog.h):
    // used from the next key on, for the keyboard and the pads, and kept in the store with the
    // other settings.
    const frame::TKeyBindings& Bindings() const { return KeyBindings; }
    const frame::TRepeatTiming& Repeat() const { return RepeatTiming; }
    void ChangeHandling(const frame::TKeyBindings& bindings, const frame::TRepeatTiming& timing);
    // The game's own repeat of a held side move runs on this timer, on a steady clock in
    // milliseconds unless a test sets its own.
    QTimer* RepeatTimer = nullptr;
    void SetRepeatClock(std::function<std::int64_t()> clock) { RepeatClock = std::move(clock); }
    void RepeatHeldMove();

    // The window size whose client area, below the menu bar, is the given size.
    QSize WindowSizeForClient(QSize client) const;

    // Stands in for the frame the window manager put around the window when set (tests).
    std::function<QMargins()> ReportedFrame;
    // The pads and the sound open this long after the window is shown when the board has not
    // been painted by then (a minimised window); normally they open sooner, after its first
    // frame. Set before the window is shown (tests lengthen it).
    std::chrono::milliseconds DevicesWithoutPaint{1000};

    // A termination signal closes the window: from now on no box opens, errors go to standard
    // error only, so that the program ends at once.
    void TerminationSignal();
    // The link to the world tables' server (MainFormWorld.cpp).
    TWorldLink& WorldTables() const { return *World; }
    // Whether the save as the window closed failed: the program then ends with a non-zero
    // status.
    bool SaveFailed() const { return FailedToSave; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The window loses the keyboard (another window, a box, the menu): the keys held here are
    // let go, as commands the replay records; their own releases go elsewhere.
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The client area of the design, which holds the board at its frame's size beside the panel.
    static constexpr int PanelWidth = frame::PanelWidth;
    static constexpr QSize NormalClientSize{frame::NormalClientWidth, frame::NormalClientHeight};
    // The panel's places, sizes and type at a scale of its design (frame::FitPanel).
    void ScalePanel(double scale);
    double PanelScale = 1.0;

    // The panel's labels, captioned in the language on show.
    QLabel* lbPoint = nullptr;
    QLabel* lbLevel = nullptr;
    QLabel* lbTime = nullptr;
    QLabel* lbNext = nullptr;
    // The menu's other items.
    QAction* mnGameCancel = nullptr;
    QAction* mnExit = nullptr;
    QAction* mnHiScoreStage = nullptr;
    // The piece sets, by their item's argument: the item of the sheet in use is checked.
    std::array<QAction*, frame::PieceSheetNames.size()> mnPieceItems{};
    QActionGroup* mnPieceGroup = nullptr;
    QActionGroup* mnLanguageGroup = nullptr;
    QList<QAction*> mnAssistItems;
    QMenu* mnWatch = nullptr;

    // The settings as read from the store when the window was made; written back when it
    // closes, with the window's bounds of that moment.
    TSettings Settings;

    // The language the texts are shown in, and the translator that gives English.
    TLanguage ShownLanguage = TLanguage::Japanese;
    QTranslator* English = nullptr;
    // Installs the translator for the language (none for Japanese) and applies the texts.
    void ShowLanguage(TLanguage language);

    // Handlers: each passes its event to the game and mirrors the game afterwards.
    void mnStartClick();
    void mnPauseClick();
    void mnGameCancelClick();
    void mnExitClick();
    void mnStageClick(int tag);
    void mnHiScoreClick(int tag);
    void mnNomalSizeClick();
    // The pieces drawn from another set's sheet, kept as the piece picture's path; a sheet that
    // cannot be read is told and the pieces stay as they were.
    void mnPiecesClick(int set);
    void mnHelpContentsClick();
    void mnAboutClick();

    // The statistics over all games: the store's, with the games it could not keep yet.
    void mnStatisticsClick();

    // The options (MainOptions.cpp), each kept in the store the moment it changes: the
    // volumes in a dialog whose sliders are heard as they move (Cancel puts them back), mute,
    // full screen and the high-contrast highlights, the last three checked in the menu.
    void mnVolumeClick();
    void mnMuteClick();
    void mnFullScreenClick();
    void mnHighContrastClick();
    // The options as the settings hold them, given to the sound, the frames and the menu.
    void ApplyOptions();
    void KeepOptions();
    // An item of the menu plan was chosen: its command, or the window's own action.
    void MenuChosen(const frame::TMenuEntry& entry);
    // The one way to the game: the command goes in, and the window mirrors the game's view.
    void Command(TCommand command, int argument = 0);
    // The box that refuses a replay: where it came from and why, in the player's language.
    bool RefuseReplay(const QString& where, const QString& why);
    // The file watched, or refused naming it as shown.
    bool WatchFileAt(const std::filesystem::path& file, const QString& shown,
                     const std::string& rowName);
    // A small list of replays by their labels: the index of the one chosen, none if cancelled.
    std::optional<std::size_t> ChooseReplay(const QStringList& labels);
    // The list of the kept replays (each table row's and the last games'), and the one chosen
    // watched, read through the shelf's own file name and never through its path as text (a
    // folder's name need not be UTF-8); a box says so when there are none yet.
    bool ChooseKeptReplay();
    void StopWatching();
    void WatchChosen(frame::TWatchAction action);

    void FormResize();
    void EditEnter();
    void FormShow();
    // The piece set whose sheet the host's MainPicture names, checked in the menu (none for a
    // sheet of the player's own).
    void MirrorPieceSet();

    // The frame the window manager has put around the window (none before it is shown, and
    // none on a desktop without frames). The store keeps the outer size, frame included.
    QMargins FrameMargins() const;

    // Every game is recorded as it is played, into a buffer of fixed size; when it ends its
    // replay is kept on the shelf (ReplayShelf.h) as one of the last games, and as the replay
    // of the table row it entered.
    TGameRecording Recording;

    void ReleaseHeldKeys();
    // The keyboard's keys held down on this window, by virtual-key code: the game's key each
    // one sent when pressed, 0 for none.
    std::array<int, 256> KeysHeld{};
    frame::TKeyBindings KeyBindings = frame::TKeyBindings::Defaults();
    frame::TRepeatTiming RepeatTiming;
    frame::THeldMove HeldMove;
    // The store could not take the handling values when they were chosen: the close writes them.
    bool HandlingUnsaved = false;
    std::function<std::int64_t()> RepeatClock;
    std::int64_t RepeatNow() const;
    void ScheduleRepeat();
    // The keys' dialog (Game > Keys...).
    void mnKeysClick();

    void BuildControls();
    void BuildMenu();
    // A menu closed without a choice hands the keys back to the board.
    void KeysBackFromMenuBar();
    // Every caption of the menu, the panel and the name dialog in the language now installed.
    void ApplyTexts();
    void LoadSettings();
    void SaveSettings();
    // The window's outer bounds as the store keeps them: where its frame's corner is and its
    // size, frame included. Full screen keeps those the window had before, to go back to.
    void KeepOuterBounds();
    // Once the window manager has framed the window, its inner size is made smaller by the
    // frame, so that the outer size is the stored one.
    void FitStoredBoundsToFrame();
    // Starts the pads and opens the sound device and the players, once; says so when there is
    // no sound device.
    void OpenDevices();
    // They open once the board's first frame is on the screen, this long after its painting:
    // opening them takes the processor while the X server and the window manager draw the
    // new window.
    bool DevicesDue = false;
    static constexpr std::chrono::milliseconds DevicesAfterFirstFrame{300};
    // The stored bounds as placed, outer, until the frame is known; then null.
    QRect PendingOuterBounds;

    // After every event handed to the game: the timer follows the game's timer model, and the
    // displays, the gauge and the Stage menu show the game's values.
    void MirrorGame();
    void SyncTimer();
    // The game on show: the watched one while a replay is watched, otherwise the window's.
    const TGame& ShownGame() const;
    // What the board and the panel last showed of the game on show; forgotten when another
    // game goes on show.
    TViewLook BoardLook;
    // While a match is on, the game's commands go to it (true) or nowhere: the single game
    // waits untouched.
    bool VersusCommand(TCommand command, int argument);
    void MirrorVersus();
    void LeaveVersus();
    void BuildWatchMenu();
    void EnableWatchMenu(bool watching);
    // The world tables (MainFormWorld.cpp): View's submenu, the table box, the question whether
    // to send, the world name and the server's address; a ranked run noted as its game ends and
    // offered once the board is at rest.
    void BuildWorldMenu();
    void ApplyWorldTexts();
    void WorldChosen(const frame::TWorldItem& item);
    void ShowWorldTable(online::TWorldTableKind kind);
    void ShowWorldRows(const online::TWorldTable& table);
    TWorldConsent AskWorldConsent();
    bool AskWorldName(const QString& problem);
    void AskWorldServer();
    void NoteWorldRun();
    void OfferWorldRunSoon();
    void OfferWorldRun();
    TWorldLink* World = nullptr;
    QMenu* mnWorld = nullptr;
    std::array<QAction*, frame::WorldMenu.size()> mnWorldItems{};
    std::vector<std::uint8_t> WorldRunDue;
    std::int64_t WorldRunEndedMs = 0;
    bool WorldOfferPlanned = false;
    QString WorldNameProblem;
    // A frame of the watch: it moves on by the time since the last one.
    void WatchFrame();
    // After the watch moved: the frame, the panel, the line under the pair and the menu.
    void ShowWatched();
    void ShowWatchLine();
    void ShowOwnGame();
    TWatchController Watcher{Game};
    std::chrono::steady_clock::time_point LastWatchFrame;

    // The recording of each game (MainFormReplays.cpp): begun with Start or the day's game,
    // ended with the game, kept on the shelf; a row's replay once the ranking has saved its row.
    // A game whose result is still to be ranked keeps its replay as a last game only after
    // the ranking has saved the record: on a nearly full disk the record goes first.
    void EndRecording();
    void KeepLastGame();
    // saved: whether the record was saved; roomless: whether it could not be for want of room,
    // which no replay then takes.
    void KeepRowReplay(const THiScore& record, bool saved, bool roomless);
    void PruneReplays(const THiScore& record);
    bool LastGameDue = false;
    std::int64_t LastGameEndedMs = 0;
    // The shelf, opened when first needed; null if it cannot be, keeping why (ShelfProblem)
    // for the replays it costs to say.
    const TReplayShelf* Shelf();
    std::unique_ptr<TReplayShelf> ReplayShelf;
    bool ShelfTried = false;
    std::string ShelfProblem;
    // A game's replay that could not be kept: said on standard error each time, and the first
    // time in a box too, which says that the records go on as ever.
    void ReplayNotKept(const TSourceText& what, std::string_view why);
    bool ReplayLossTold = false;

    bool Shown = false;
    // The save at the close failed.
    bool FailedToSave = false;
    bool Destroyed = false;

public:
    // The game controllers, a second keyboard; opened after the window is first shown. Last,
    // so that they go first when the window goes.
    std::unique_ptr<TWindowPads> Gamepads;
};

} // namespace vostral
