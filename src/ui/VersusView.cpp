/*
 * Shows a two-player match by pulling its state from the session: nothing is pushed into the view,
 * so a change appears at the next Mirror. Mirror sets the texts and has ShowBoard compose each
 * side's frame, stretch it and hand it to its image view. Place only moves the controls; a resize
 * therefore runs Place first and Mirror after it, because the stretched pictures depend on the new
 * board sizes. The empty board and the sprites are the window host's own, read afresh for each
 * frame.
 */
#include "VersusView.h"

#include "BoardNotesDrawing.h"
#include "ImageView.h"
#include "QtTexts.h"
#include "Rendering.h"
#include "VersusStatus.h"
#include "WindowHost.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vostral {

// A BoardSeed set in the window takes the place of the time here too, so the match sees the same
// fixed clock as a single game.
TWallClock TMatchWindowHost::WallClock() {
    return Window.WallClock();
}

std::int64_t TMatchWindowHost::MonotonicMs() {
    return Window.MonotonicMs();
}

void TMatchWindowHost::PlaySound(TSound sound) {
    Window.PlaySound(sound);
}

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// MatchHost is declared before Session, which is built from it; swapping the two members would
// hand Session a host not yet constructed.
TVersusView::TVersusView(TWindowHost& host, QWidget* parent)
    : QWidget(parent), MatchHost(host), Host(host) {
    setObjectName(QStringLiteral("Versus"));
    for (std::size_t player = 0; player < Sides.size(); ++player) {
        TSideControls& side = Sides[player];
        // Object names count from 1 and the array from 0: Sides[0] holds "Board1" and "lbScore1".
        const QString number = QString::number(player + 1);
        side.Tray = MakeLabel(this, QStringLiteral("lbTray") + number);
        side.Board = new TImageView(this);
        side.Board->setObjectName(QStringLiteral("Board") + number);
        // The panel's lines stack as tall as their texts are drawn.
        side.Panel = new QWidget(this);
        side.Panel->setObjectName(QStringLiteral("Panel") + number);
        side.Name = MakeLabel(side.Panel, QStringLiteral("lbPlayer") + number);
        side.Score = MakeLabel(side.Panel, QStringLiteral("lbScore") + number);
        side.Chains = MakeLabel(side.Panel, QStringLiteral("lbChains") + number);
        side.Next = new TImageView(side.Panel);
        side.Next->setObjectName(QStringLiteral("imgNext") + number);
        side.Next->setFixedSize(rendering::NextSize);
        auto* lines = new QVBoxLayout(side.Panel);
        lines->setContentsMargins(2, 0, 2, 0);
        for (QWidget* control :
             {static_cast<QWidget*>(side.Name), static_cast<QWidget*>(side.Score),
              static_cast<QWidget*>(side.Chains), static_cast<QWidget*>(side.Next)})
            lines->addWidget(control);
        // The stretch takes the spare height, which keeps the lines together at the top.
        lines->addStretch();
        side.NextPicture = QImage(rendering::NextSize, QImage::Format_RGB32);
    }
    Status = MakeLabel(this, QStringLiteral("lbVersus"));
    Status->setWordWrap(true);
    // Only places are set here; texts and pictures come with the first Mirror.
    Place();
}

QString TVersusView::StatusText() const {
    return Status->text();
}

void TVersusView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
    Mirror();
}

// The plan's places, scaled as a whole to fit the view.
void TVersusView::Place() {
    const frame::TVersusPlan plan = frame::VersusLayout();
    // The smaller ratio wins, so that the whole plan fits: a view twice as wide as the plan but
    // 1.5 times as high gives 1.5, and the spare width stays empty at the right.
    const double scale = std::min(static_cast<double>(width()) / plan.Width,
                                  static_cast<double>(height()) / plan.Height);
    // Position and size are rounded separately to whole pixels, halves away from zero: 35 at a
    // scale of 1.5 is 52.5 and becomes 53.
    const auto rect = [scale](const frame::TRect& r) {
        return QRect(static_cast<int>(std::lround(r.Left * scale)),
                     static_cast<int>(std::lround(r.Top * scale)),
                     static_cast<int>(std::lround(r.Width * scale)),
                     static_cast<int>(std::lround(r.Height * scale)));
    };
    for (std::size_t player = 0; player < Sides.size(); ++player) {
        const frame::TVersusSidePlan& places = plan.Sides[player];
        TSideControls& side = Sides[player];
        side.Tray->setGeometry(rect(places.Tray));
        side.Board->setGeometry(rect(places.Board));
        side.Panel->setGeometry(rect(places.Panel));
    }
    // The inset of the status line is in pixels of the view and does not grow with the scale.
    Status->setGeometry(rect(plan.Status).adjusted(4, 2, -4, 0));
}

void TVersusView::ShowBoard(int player, TSideControls& side) {
    const TGame& game = Session.Match.Game(player);
    rendering::ComposeFrame(side.Work, Host.bmpBoard, game, Host.Charas);
    // The pause and the chain running lie over each board as over a game alone.
    rendering::DrawBoardNotes(side.Work, game, font());
    // The stretch aims at device pixels: a board 300 points wide at a ratio of 1.5 needs 450.
    // Setting the same ratio on View brings it back to 300 points.
    const QSize size = side.Board->size() * side.Board->devicePixelRatioF();
    // A board without area has nothing to stretch to; the waiting pair is then left as it was,
    // too.
    if (size.isEmpty()) return;
    try {
        rendering::StretchFrame(side.Work, side.View, size);
        side.View.setDevicePixelRatio(side.Board->devicePixelRatioF());
        side.Board->SetPicture(side.View);
    } catch (const rendering::TPictureError&) {
        side.Board->SetPicture(QImage()); // the window's colour, as the single board does
    }
    // Reached after a failed stretch as well, so the waiting pair stays current while the board is
    // blank.
    rendering::ComposeNext(side.NextPicture, game, Host.Charas);
    side.Next->SetPicture(side.NextPicture);
}

void TVersusView::Mirror() {
    const TQtTranslator translator;
    // Taken once, so that both sides and the status line tell of the same moment.
    const TMatchView view = Session.Match.View();
    const int opponent = Session.OpponentChosen();
    for (int player = 0; player < TMatch::Players; ++player) {
        TSideControls& side = Sides[static_cast<std::size_t>(player)];
        const TMatchSideView& match = view.Sides[static_cast<std::size_t>(player)];
        const TGameView board = Session.Match.Board(player);
        side.Tray->setText(FromUtf8(frame::TrayIcons(match.Tray)));
        const QString name = FromUtf8(frame::VersusPanelName(player, opponent, translator));
        // Mirror runs often and the name seldom changes, so the layout is forced only when it
        // does.
        if (side.Name->text() != name) {
            side.Name->setText(name);
            side.Panel->layout()->activate(); // the panel's lines at once, not at the next event
        }
        // A string_view need not end in a null character, hence the explicit length.
        const std::string_view score = board.Score();
        side.Score->setText(Translated(text::VersusScore) + QLatin1Char('\n') +
                            QString::fromUtf8(score.data(), static_cast<qsizetype>(score.size())));
        side.Chains->setText(Translated(text::VersusChains) + QLatin1Char('\n') +
                             QString::number(match.Figures.Chains) + QStringLiteral(" / ") +
                             QString::number(match.Figures.LongestChain));
        ShowBoard(player, side);
    }
    Status->setText(FromUtf8(frame::VersusStatusText(view, opponent, translator)));
}

} // namespace vostral
