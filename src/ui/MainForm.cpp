#include "MainForm.h"

#include "CaptionPlan.h"
#include "DesignFont.h"
#include "ErrorBox.h"
#include "Gauge.h"
#include "ImageView.h"
#include "InputBox.h"
#include "KeyMapping.h"
#include "Messages.h"
#include "PlanText.h"
#include "ReplayShelf.h"
#include "SettingsFile.h"
#include "VersusView.h"
#include "WindowBounds.h"
#include "WindowPads.h"
#include "WorldLink.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace vostral {

namespace {

void PaintGreen(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(rendering::WindowColour));
    palette.setColor(QPalette::WindowText, QColor(rendering::ToQRgb(frame::PanelTextColour)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The desktop's language, as its locale's variables choose it.
TLanguage LanguageFromEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return LanguageFromLocale(
        {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")});
}

void ShowText(QLineEdit& edit, std::string_view text) {
    edit.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

// Controls and work surfaces first, then the game's own start: settings, board picture, piece
// sprites, the Stage menu. The game's board objects exist from the start (the Game member).
TfmMain::TfmMain(QWidget* parent)
    : QMainWindow(parent), HelpFolder(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("Vostral"));
    setFont(DesignFont());
    BuildControls();
    BuildMenu();
    resize(WindowSizeForClient(NormalClientSize));
    Host.bmpNext = QImage(rendering::NextSize, QImage::Format_RGB32);

    LoadSettings();
    ShowLanguage(LanguageFromCode(Settings.Language).value_or(LanguageFromEnvironment()));
    Host.LoadPictures();
    MirrorPieceSet();
    // Shown full screen from the first frame, as the window was left.
    if (Settings.Options.FullScreen) setWindowState(windowState() | Qt::WindowFullScreen);
    ApplyOptions();
    // The assists the player keeps on, from the first game.
    Game.Command(TCommand::Assists, Settings.Assists);
    MirrorAssists();
    MirrorGame();
}

TfmMain::~TfmMain() {
    FormDestroy();
}

void TfmMain::BuildControls() {
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    PaintGreen(*Client);
    setCentralWidget(Client);
    Client->installEventFilter(this);
    // The window itself takes the keys, as the game wants every key press and release.
    setFocusPolicy(Qt::StrongFocus);

    Board = new TImageView(Client);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setGeometry(0, 0, rendering::FrameSide, rendering::FrameSide);
    Board->installEventFilter(this);

    Panel = new QWidget(Client);
    Panel->setObjectName(QStringLiteral("Panel"));
    PaintGreen(*Panel);

    ggJama = new TGaugeBar(Panel);
    ggJama->setObjectName(QStringLiteral("ggJama"));

    const auto label = [this](const frame::TPanelLabel& plan) {
        auto* made = new QLabel(Panel);
        made->setObjectName(PlanText(plan.Name));
        made->move(0, plan.Top);
        made->adjustSize();
        return made;
    };
    const auto display = [this](const frame::TPanelDisplay& plan) {
        auto* made = new QLineEdit(PlanText(plan.First), Panel);
        made->setObjectName(PlanText(plan.Name));
        made->setGeometry(0, plan.Top, frame::DisplayWidth, frame::DisplayHeight);
        made->setReadOnly(true);
        // A click may put the focus there for a moment; EditEnter hands it straight back.
        made->setFocusPolicy(Qt::ClickFocus);
        made->installEventFilter(this);
        return made;
    };
    lbPoint = label(frame::PointLabel);
    edPoint = display(frame::PointDisplay);
    lbLevel = label(frame::LevelLabel);
    edLevel = display(frame::LevelDisplay);
    lbTime = label(frame::TimeLabel);
    edTime = display(frame::TimeDisplay);
    lbNext = label(frame::NextLabel);
    imgNext = new TImageView(Panel);
    imgNext->setObjectName(QStringLiteral("imgNext"));
    imgNext->setGeometry(QRect(QPoint(0, frame::NextTop), rendering::NextSize));

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setInterval(TTimerModel::PlayInterval);
    connect(Timer, &QTimer::timeout, this, &TfmMain::TimerTimer);

    RepeatTimer = new QTimer(this);
    RepeatTimer->setObjectName(QStringLiteral("RepeatTimer"));
    RepeatTimer->setTimerType(Qt::PreciseTimer);
    RepeatTimer->setSingleShot(true);
    connect(RepeatTimer, &QTimer::timeout, this, &TfmMain::RepeatHeldMove);
    AheadTimer = new QTimer(this);
    AheadTimer->setObjectName(QStringLiteral("AheadTimer"));
    AheadTimer->setTimerType(Qt::PreciseTimer);
    connect(AheadTimer, &QTimer::timeout, this, [this] { Host.DrawAhead(); });

    lbWatch = new QLabel(Panel);
    lbWatch->setObjectName(QStringLiteral("lbWatch"));
    lbWatch->setGeometry(0, frame::WatchLineTop, PanelWidth - frame::GaugeWidth,
                         frame::NormalClientHeight - frame::WatchLineTop);
    lbWatch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbWatch->setWordWrap(true);
    QFont small = font();
    small.setPixelSize(frame::WatchLinePixels);
    lbWatch->setFont(small);

    WatchTimer = new QTimer(this);
    WatchTimer->setObjectName(QStringLiteral("WatchTimer"));
    WatchTimer->setTimerType(Qt::PreciseTimer);
    WatchTimer->setInterval(TTimerModel::PlayInterval);
    connect(WatchTimer, &QTimer::timeout, this, &TfmMain::WatchFrame);

    Versus = new TVersusView(Host, Client);
    Versus->hide();
    VersusTimer = new QTimer(this);
    VersusTimer->setObjectName(QStringLiteral("VersusTimer"));
    VersusTimer->setTimerType(Qt::PreciseTimer);
    VersusTimer->setInterval(TTimerModel::PlayInterval);
    connect(VersusTimer, &QTimer::timeout, this, &TfmMain::VersusTick);

    dlgInput = new TInputBox(this);
    dlgInput->setObjectName(QStringLiteral("dlgInput"));
    dlgInput->Font = DesignFont();

    Host.Board = Board;
    Host.Next = imgNext;
    Host.NameDialog = dlgInput;
    Host.ShownGame = [this]() -> const TGame& { return ShownGame(); };
    Host.BeforeModal = [this] {
        // A box holds a match under way as a whole, never one board of it.
        if (VersusOn() && Versus->Session.Running()) VersusCommand(TCommand::Pause, 0);
        MirrorGame();
    };
    Host.RecordKept = [this](const THiScore& record, bool saved, bool roomless) {
        KeepRowReplay(record, saved, roomless);
    };
    Host.MakeRoomForStore = [this] {
        const TReplayShelf* shelf = Shelf();
        return shelf != nullptr && shelf->MakeRoomFor(Host.StorePath());
    };
}

QSize TfmMain::WindowSizeForClient(QSize client) const {
    const QMenuBar* bar = menuBar();
    int barHeight = bar->heightForWidth(client.width());
    if (barHeight < 0) barHeight = bar->sizeHint().height();
    return {client.width(), client.height() + barHeight};
}

QMargins TfmMain::FrameMargins() const {
    if (ReportedFrame) return ReportedFrame();
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The picture paths, the window's bounds and the records. Without stored bounds the window
// keeps its design size, centred; with them it takes the stored place and outer size, the
// design values standing in for any that are missing, and within reach of the screens (see
// ClampOuterBounds). A store that cannot be read is an error that keeps the game from starting
// (the constructor passes it on).
void TfmMain::LoadSettings() {
    const std::string path = Host.StorePath();
    TidyStore(path); // what a save that was killed half-way left behind
    Game.ChangeRecord([&](THiScore& record) { LoadSettingsFile(path, Settings, record); });
    // Rows that another window's save pushed out meanwhile take their replays with them.
    PruneReplays(Game.Record());
    Host.MainPicture = QString::fromStdString(Settings.MainPicture);
    Host.BoardPicture = QString::fromStdString(Settings.BoardPicture);
    Host.OfferLesson = !Settings.LessonOffered;
    // Keys or a repeat that the store holds damaged, or none, are the defaults.
    KeyBindings = frame::KeyBindingsFromText(Settings.Handling.Keys, Settings.Handling.PadButtons);
    RepeatTiming =
        frame::RepeatTimingOf(Settings.Handling.RepeatDelayMs, Settings.Handling.RepeatIntervalMs);
    if (Settings.Form.Stored) {
        QList<QRect> areas;
        if (const QScreen* primary = QApplication::primaryScreen())
            areas << primary->availableGeometry();
        for (const QScreen* screen : QApplication::screens())
            if (screen != QApplication::primaryScreen()) areas << screen->availableGeometry();
        PendingOuterBounds = ClampOuterBounds(Settings.Form, areas);
        move(PendingOuterBounds.topLeft());
        resize(InnerSize(PendingOuterBounds.size(), FrameMargins()));
    } else if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfmMain::FitStoredBoundsToFrame() {
    if (PendingOuterBounds.isNull()) return;
    const QMargins frame = FrameMargins();
    if (frame.isNull()) return;
    const QRect outer = PendingOuterBounds;
    PendingOuterBounds = QRect();
    resize(InnerSize(outer.size(), frame));
    move(outer.topLeft());
}

// Everything is written back, the window's bounds as they are now: the place of its frame's
// corner on the screen and its outer size, frame included, so the next start restores both.
// Rows that another window wrote to the file meanwhile are merged in, not overwritten.
void TfmMain::SaveSettings() {
    Settings.MainPicture = Host.MainPicture.toStdString();
    Settings.BoardPicture = Host.BoardPicture.toStdString();
    KeepOuterBounds();
    // The handling values were kept when the player chose them; written again now only if that
    // failed, so that a window closed later does not write its older ones over another's.
    TSettings saved = Settings;
    if (!HandlingUnsaved) saved.Handling = {};
    Game.ChangeRecord([&](THiScore& record) { Host.SaveStore(saved, record); });
    PruneReplays(Game.Record());
}

void TfmMain::KeepOuterBounds() {
    if (isFullScreen()) return;
    Settings.Form.Left = x();
    Settings.Form.Top = y();
    const QSize outer = OuterSize(size(), FrameMargins());
    Settings.Form.Width = outer.width();
    Settings.Form.Height = outer.height();
}

void TfmMain::FormShow() {
    // The first frame is the title board, its prompt written over it; the preview shows the
    // window's green (no pair waits yet).
    Host.DrawBoard();
    // The sound device, the sound libraries and the pads take a while to open: the board's
    // first frame goes on the screen first, and they open a moment after it has been painted,
    // when the desktop has drawn the new window (or after a second, for a window that is not
    // painted at once, such as a minimised one). Nothing sounds before a game starts.
    DevicesDue = true;
    QTimer::singleShot(DevicesWithoutPaint, this, &TfmMain::OpenDevices);
    // The window manager frames the window a moment after it is mapped; a frame that comes
    // later than this was not there at the start.
    QTimer::singleShot(0, this, &TfmMain::FitStoredBoundsToFrame);
    QTimer::singleShot(2000, this, [this] { PendingOuterBounds = QRect(); });
    setFocus(Qt::OtherFocusReason);
    MirrorGame();
}

void TfmMain::OpenDevices() {
    DevicesDue = false;
    if (Gamepads) return;
    // Without controller support the keyboard plays alone.
    Gamepads = std::make_unique<TWindowPads>(*this);
    Gamepads->Pads.SetHandling(KeyBindings, RepeatTiming);
    Gamepads->Pads.Start();
    Host.Sounds.Open(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    if (!Host.Sounds.ModuleError().empty())
        std::cerr << "vostral: no sound (" << Host.Sounds.ModuleError()
                  << "); the game plays without sound\n";
    else if (const std::string reason = Host.Sounds.DeviceError(); !reason.empty())
        std::cerr << "vostral: no sound device (" << reason << "); the game plays without sound\n";
}

void TfmMain::FormDestroy() {
    if (Destroyed) return;
    Destroyed = true;
    Host.Closing = true;
    Timer->stop();
    VersusTimer->stop();
    AheadTimer->stop();
    // A run that ended just before the close (its game-over box was open) keeps its place.
    Game.Command(TCommand::Close);
    try {
        SaveSettings();
    } catch (const ELockBusy& error) {
        // The record waits in a pending file for the next save; the window's bounds are lost.
        FailedToSave = true;
        Host.SaveError(text::SettingsNotSaved, error.what());
    } catch (const ERegistryException& error) {
        FailedToSave = true;
        Host.SaveError(text::SettingsAndScoresNotSaved, error.what());
    }
    // A run ranked as the window closed, or one that entered no table, keeps its replay now,
    // after the record.
    if (!FailedToSave) KeepLastGame();
    Host.DropPictures();
}

void TfmMain::TerminationSignal() {
    Host.Signalled = true;
    Host.Closing = true;
    Timer->stop();
    AheadTimer->stop();
}

void TfmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (Shown) return;
    Shown = true;
    FormShow();
}

void TfmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitStoredBoundsToFrame();
}

void TfmMain::closeEvent(QCloseEvent* event) {
    Host.Closing = true;
    Timer->stop();
    AheadTimer->stop();
    QMainWindow::closeEvent(event);
}

// The panel keeps to the right edge with the gauge at its own right edge; the board is the
// largest square left of the panel, which grows with a board larger than the game's size.
void TfmMain::FormResize() {
    const QSize client = Client->size();
    const frame::TPanelFit fit = frame::FitPanel(client.width(), client.height());
    Panel->setGeometry(client.width() - fit.Width, 0, fit.Width, client.height());
    const int gauge = frame::PanelLength(frame::GaugeWidth, fit.Scale);
    ggJama->setGeometry(fit.Width - gauge, 0, gauge, client.height());
    Versus->setGeometry(0, 0, client.width(), client.height());
    ScalePanel(fit.Scale);
    const int side = fit.BoardSide;
    Board->resize(side, side);
    // The frame on show follows at once, not only with the next tick.
    Host.BoardResized();
}

void TfmMain::ScalePanel(double scale) {
    // Resizes may come while the window still builds its panel.
    if (scale == PanelScale || lbWatch == nullptr) return;
    PanelScale = scale;
    const auto length = [scale](int design) { return frame::PanelLength(design, scale); };
    QFont face = font();
    face.setPixelSize(length(DesignFont().pixelSize()));
    const std::array<std::pair<QLabel*, const frame::TPanelLabel*>, 4> labels{
        {{lbPoint, &frame::PointLabel},
         {lbLevel, &frame::LevelLabel},
         {lbTime, &frame::TimeLabel},
         {lbNext, &frame::NextLabel}}};
    for (const auto& [shown, plan] : labels) {
        shown->setFont(face);
        shown->move(0, length(plan->Top));
        shown->adjustSize();
    }
    const std::array<std::pair<QLineEdit*, const frame::TPanelDisplay*>, 3> displays{
        {{edPoint, &frame::PointDisplay},
         {edLevel, &frame::LevelDisplay},
         {edTime, &frame::TimeDisplay}}};
    for (const auto& [shown, plan] : displays) {
        shown->setFont(face);
        shown->setGeometry(0, length(plan->Top), length(frame::DisplayWidth),
                           length(frame::DisplayHeight));
    }
    imgNext->setGeometry(0, length(frame::NextTop), length(frame::NextWidth),
                         length(frame::NextHeight));
    lbWatch->setGeometry(0, length(frame::WatchLineTop), length(PanelWidth - frame::GaugeWidth),
                         length(frame::NormalClientHeight - frame::WatchLineTop));
    QFont small = face;
    small.setPixelSize(length(frame::WatchLinePixels));
    lbWatch->setFont(small);
    // The next pair at its new size at once.
    if (!Host.bmpNext.isNull()) Host.ShowNext();
}

void TfmMain::EditEnter() {
    setFocus(Qt::OtherFocusReason);
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Board && event->type() == QEvent::Paint && DevicesDue) {
        DevicesDue = false;
        QTimer::singleShot(DevicesAfterFirstFrame, this, &TfmMain::OpenDevices);
        return false;
    }
    if (watched == Client && event->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    const bool display = watched == edPoint || watched == edLevel || watched == edTime;
    if (!display) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        EditEnter();
        return true;
    // The window sees every key first, also while a display has the focus.
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return false;
    }
}

// A key reaches the game as the action the player bound it to, in the game's own key for that
// action; a key bound to nothing reaches nothing. The game repeats a held side move itself, at
// the player's pace: the system's repeated presses are not the player's and count for nothing.
void TfmMain::keyPressEvent(QKeyEvent* event) {
    const int key = VirtualKeyCode(event->key(), event->modifiers());
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (key < 0 || key >= static_cast<int>(KeysHeld.size())) return;
    // A match reads each player's keys itself (VersusPlan.h): every press goes to it as it comes.
    if (VersusOn()) {
        KeysHeld[static_cast<std::size_t>(key)] = key;
        FormKeyDown(key);
        return;
    }
    if (event->isAutoRepeat()) return;
    const int gameKey = KeyBindings.GameKeyOf(key);
    if (gameKey == 0) return;
    KeysHeld[static_cast<std::size_t>(key)] = gameKey;
    HeldMove.Press(gameKey, RepeatNow(), RepeatTiming);
    FormKeyDown(gameKey);
    ScheduleRepeat();
}

void TfmMain::keyReleaseEvent(QKeyEvent* event) {
    // X11 sends a release before every repeated press; the key is still held.
    if (event->isAutoRepeat()) return;
    const int key = VirtualKeyCode(event->key(), event->modifiers());
    if (key == 0) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    if (key < 0 || key >= static_cast<int>(KeysHeld.size())) return;
    const int gameKey = std::exchange(KeysHeld[static_cast<std::size_t>(key)], 0);
    if (gameKey == 0) return;
    HeldMove.Release(gameKey);
    ScheduleRepeat();
    FormKeyUp(gameKey);
}

std::int64_t TfmMain::RepeatNow() const {
    if (RepeatClock) return RepeatClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The timer wakes when the held move's next repeat is due, and only while one is held.
void TfmMain::ScheduleRepeat() {
    if (HeldMove.Held() == 0) {
        RepeatTimer->stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, HeldMove.NextMs() - RepeatNow());
    RepeatTimer->start(static_cast<int>(std::min<std::int64_t>(wait, RepeatTiming.MaxDelayMs)));
}

void TfmMain::RepeatHeldMove() {
    if (const int key = HeldMove.Due(RepeatNow(), RepeatTiming)) FormKeyDown(key);
    ScheduleRepeat();
}

void TfmMain::ChangeHandling(const frame::TKeyBindings& bindings,
                             const frame::TRepeatTiming& timing) {
    // The keys held now were pressed under the old keys: they are let go first.
    ReleaseHeldKeys();
    KeyBindings = bindings;
    RepeatTiming = timing;
    Settings.Handling.RepeatDelayMs = timing.DelayMs;
    Settings.Handling.RepeatIntervalMs = timing.IntervalMs;
    Settings.Handling.Keys = frame::KeysText(bindings);
    Settings.Handling.PadButtons = frame::ButtonsText(bindings);
    if (Gamepads) Gamepads->Pads.SetHandling(KeyBindings, RepeatTiming);
    // Kept at once, so that another window's close does not write over them; if the store
    // cannot take them now, the close writes them with the other settings.
    try {
        SaveHandlingFile(Host.StorePath(), Settings.Handling);
        HandlingUnsaved = false;
    } catch (const ERegistryException& error) {
        HandlingUnsaved = true;
        ShowError(text::SettingsNotSaved, error.what());
    }
}

void TfmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ReleaseHeldKeys();
    if (event->type() == QEvent::WindowStateChange && mnFullScreen != nullptr) {
        mnFullScreen->setChecked(isFullScreen());
        // Written at the close with the other settings, once any option is kept.
        Settings.Options.FullScreen = isFullScreen();
    }
}

void TfmMain::focusOutEvent(QFocusEvent* event) {
    QMainWindow::focusOutEvent(event);
    ReleaseHeldKeys();
}

// A key held when a box opens is let go once the box's command is over (the game takes its
// commands one after another); one held when the menu or another window takes the keyboard, at
// once.
void TfmMain::ReleaseHeldKeys() {
    HeldMove.ReleaseAll();
    if (RepeatTimer) RepeatTimer->stop();
    for (int& gameKey : KeysHeld)
        if (gameKey != 0) FormKeyUp(std::exchange(gameKey, 0));
}

void TfmMain::FormKeyDown(int key) {
    Command(TCommand::KeyDown, key);
}

void TfmMain::FormKeyUp(int key) {
    Command(TCommand::KeyUp, key);
}

void TfmMain::TimerTimer() {
    Command(TCommand::Tick);
}

// Every key, menu command and tick goes to the game this way; the help page and the version
// box, which the game hands back, are the window's own.
void TfmMain::Command(TCommand command, int argument) {
    if (VersusOn()) {
        if (!VersusCommand(command, argument)) {
            if (command == TCommand::Help) mnHelpContentsClick();
            if (command == TCommand::Version) mnAboutClick();
        }
        return;
    }
    // While a replay is watched the window's game waits: the keys and the timer belong to
    // the watch, Esc pauses it, and nothing starts or changes the waiting game.
    if (Watcher.TakesCommand(command)) {
        if (command == TCommand::Pause) {
            LastWatchFrame = std::chrono::steady_clock::now();
            ShowWatched();
        }
        return;
    }
    // A game begun from rest has its board made at the world tables' seed when one is fresh:
    // every wall-clock reading until it has started (the chosen stage's board, the run's) is it.
    if ((command == TCommand::Start || command == TCommand::Daily) &&
        Game.View().State() == gsWaiting && World != nullptr)
        Host.BoardSeed = World->TakeSeed(Host.WallClock().Seconds);
    Recording.Before(Game, command, argument);
    if (!Game.Command(command, argument)) {
        if (command == TCommand::Help) mnHelpContentsClick();
        if (command == TCommand::Version) mnAboutClick();
    }
    Host.BoardSeed.reset();
    EndRecording();
    MirrorGame();
    if (!WorldRunDue.empty() && Game.View().State() == gsWaiting) OfferWorldRunSoon();
}

// Runs after every event handed to the game: only what the view says has changed since the
// last time reaches the controls.
void TfmMain::MirrorGame() {
    const TGameView view = ShownGame().View();
    SyncTimer();
    if (Host.OfferLesson && frame::LessonOfferAnswered(Game.View())) {
        Settings.LessonOffered = true;
        Host.LessonOfferAnswered();
    }
    const std::uint32_t changes = BoardLook.Changes(view);
    if (changes & vcScore) ShowText(*edPoint, view.Score());
    if (changes & vcLevel) ShowText(*edLevel, view.Level());
    if (changes & vcTime) ShowText(*edTime, view.Time());
    if (changes & vcGauge) ggJama->SetProgress(view.Gauge());
    ShowWatchLine();
    // The frame the game drew has its falling pieces where the tick left them; the time since
    // then takes them further at once, before the window paints.
    if (AheadTimer->isActive()) Host.DrawAhead();
    // The items are compared with the game's model, not only when it changed: a click may have
    // moved the radio check in between.
    // The Stage menu is the window's game's, also while a replay is on show.
    for (int tag = 0; tag <= TGame::LastStage; ++tag) {
        QAction& item = *mnStageItems[static_cast<std::size_t>(tag)];
        const TMenuItemModel& model = Game.View().StageItem(tag);
        if (item.isVisible() != model.Visible) item.setVisible(model.Visible);
        if (item.isChecked() != model.Checked) item.setChecked(model.Checked);
    }
}

// The game switches its timer off before it opens a box or dialog, so the Qt timer has to be
// stopped before any modal event loop runs: no tick may run inside one.
void TfmMain::SyncTimer() {
    const TTimerModel& model = Game.View().Timer();
    if (!model.Enabled || Host.Closing || Watcher.Watching()) {
        Timer->stop();
        AheadTimer->stop();
        return;
    }
    if (!Timer->isActive() || Timer->interval() != model.Interval) Timer->start(model.Interval);
    // Only a tick of play moves pieces; the steps of the captures stand still between theirs.
    if (model.Interval != TTimerModel::PlayInterval) {
        AheadTimer->stop();
    } else if (!AheadTimer->isActive()) {
        const QScreen* screen = this->screen();
        const qreal rate =
            screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
        AheadTimer->start(std::max(1, static_cast<int>(1000.0 / rate)));
    }
}

} // namespace vostral
