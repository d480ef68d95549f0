#pragma once

#include "toolkit/game.h"
#include "ui/desktop/desktop_window.h"
#include "ui/front/board_repaint.h"
#include "ui/front/calm_display.h"
#include "ui/front/paused_mark.h"
#include "ui/front/window_controls.h"
#include "ui/front/window_events.h"
#include "ui/front/window_keys.h"
#include "ui/speech/screen_reading.h"
#include "ui/widgets/piece_images.h"

#include <QWidget>

#include <span>

namespace zorvik::ui {

class OwnTitleBar;

// The real top-level window of one of the game's windows. Its client area is the design's in
// twips at 15 to the logical pixel; it paints the background, the title graphic where the
// design has one and the pieces, and reports every click, typed key, focus change, close
// request and activation. It decides nothing itself, and leaves its frame and place to the
// desktop object. It puts together the parts that do one job each: its controls and their Tab
// ring, the board's repaint, the keys, the pause mark, the game's own title bar and what a
// screen reader hears.
class GameWindow final : public QWidget, public DesktopWindow {
public:
    GameWindow(const Game& game, WindowId id, WindowEvents& events, CalmDisplay& calm);

    WindowId id() const { return id_; }
    // The widget of the design's control `index`.
    QWidget* control(int index) const { return controls_.control(index); }

    // Takes over the live state's caption, enabled flag, controls and focus, and repaints what
    // `happened` changed on this window (the game's facts since the last call, all windows').
    void showState(const LiveState& live, std::span<const Happening> happened);
    // True while the calm display holds back this window's latest change.
    bool snapshotHeld() const { return repaint_.snapshotHeld(); }
    // Shows the game as it stands now in place of the held snapshot, if the calm display lets
    // it.
    void showHeldSnapshot();

    QWidget& widget() override { return *this; }
    const WindowDesign& design() const override;
    // Puts the game's own title bar above the client area, for a window whose decorations are
    // taken from whoever would draw them wrong.
    void drawOwnTitleBar() override;
    bool hasOwnTitleBar() const override { return titleBar_ != nullptr; }
    // A key typed in a disabled window that should have come here, taken as if typed here.
    void takeKey(const QKeyEvent& event);
    // Null unless the window draws its own title bar.
    OwnTitleBar* ownTitleBar() const { return titleBar_; }

    ScreenReading& reading() const { return *reading_; }
    // Marks the board as paused, above the pieces; the game's changes go on beneath it.
    void showPaused(bool paused);
    bool showsPaused() const { return pausedMark_.on(); }
    // Where the paused mark goes on this window's board, whether shown or not.
    PausedBand pausedBand() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void paintAgain(const BoardRepaint::Repaint& repaint);
    // Where the client area starts in the widget: below the game's own title bar, if any.
    int clientTop() const;
    // The client area in its own pixels, from its top left.
    QRectF clientPixels() const;

    const Game& game_;
    WindowId id_;
    WindowEvents& events_;
    WindowControls controls_;
    WindowKeys keys_;
    BoardRepaint repaint_;
    PausedMark pausedMark_;
    ScreenReading* reading_; // a child
    PieceImages pieceImages_;
    OwnTitleBar* titleBar_ = nullptr;
};

} // namespace zorvik::ui
