// A match on one screen in the window: both boards with their trays and panels (score, chain
// counter, next pair) where frame::VersusLayout puts them, and the line under them. It shows
// the session's match and draws nothing of its own making; the window hands the session its
// keys and ticks.
#pragma once

#include "GameHost.h"
#include "VersusSession.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace vostral {

class TImageView;
class TWindowHost;

// What the match's two games see of the window: its clocks and sounds; their frames are drawn
// by the view after every command, and a match opens no box.
class TMatchWindowHost final : public TGameHost {
public:
    explicit TMatchWindowHost(TWindowHost& window) : Window(window) {}
    TWallClock WallClock() override;
    std::int64_t MonotonicMs() override;
    void DrawBoard() override {}
    void ShowMessage(const TMessage&) override {}
    std::string EnterName(const TMessage&) override { return {}; }
    void PlaySound(TSound sound) override;
    void KeepMusicAlive() override {}
    void StopMusic() override {}
    void PauseResumeMusic() override {}
    void HiScoreChanged(THiScore&) override {}

private:
    TWindowHost& Window;
};

class TVersusView final : public QWidget {
public:
    TVersusView(TWindowHost& host, QWidget* parent);

    TMatchWindowHost MatchHost;
    frame::TVersusSession Session{MatchHost};

    // Shows the match as it stands: boards, trays, panels and the line under them; texts in
    // the language now installed.
    void Mirror();

    // The line under both boards as shown (tests read it).
    QString StatusText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TSideControls {
        QLabel* Tray = nullptr;
        TImageView* Board = nullptr;
        QWidget* Panel = nullptr;
        QLabel* Name = nullptr;
        QLabel* Score = nullptr;
        QLabel* Chains = nullptr;
        TImageView* Next = nullptr;
        QImage Work;
        QImage View;
        QImage NextPicture;
    };
    void Place();
    void ShowBoard(int player, TSideControls& side);

    TWindowHost& Host;
    std::array<TSideControls, TMatch::Players> Sides{};
    QLabel* Status = nullptr;
};

} // namespace vostral
