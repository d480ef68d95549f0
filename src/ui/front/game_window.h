#pragma once

#include "toolkit/game.h"
#include "ui/desktop/desktop_window.h"
#include "ui/front/calm_display.h"
#include "ui/front/window_events.h"
#include "ui/speech/screen_reading.h"
#include "ui/widgets/piece_images.h"

#include <QRectF>
#include <QWidget>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zorvik::ui {

class OwnTitleBar;

// The real top-level window of one of the game's windows. Its client area is the design's in
// twips at 15 to the logical pixel; it paints the background, the picture where the design has
// one and the pieces, holds a widget per control with the design's Tab ring, and reports every
// click, typed key, focus change, close request and activation. It decides nothing itself, and
// leaves its frame and place to the desktop object.
class GameWindow final : public QWidget, public DesktopWindow {
public:
    GameWindow(const Game& game, WindowId id, WindowEvents& events, CalmDisplay& calm);

    WindowId id() const { return id_; }
    // The widget of the design's control `index`.
    QWidget* control(int index) const { return controls_[std::size_t(index)]; }

    // Takes over the live state's caption, enabled flag, controls and focus, and repaints what
    // `happened` changed on this window (the game's facts since the last call, all windows').
    void showState(const LiveState& live, std::span<const Happening> happened);
    // True while the calm display holds back this window's latest picture.
    bool pictureHeld() const { return pictureHeld_; }
    // Shows the held-back picture, as the game stands now, if the calm display lets it.
    void showHeldPicture();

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
    // Marks the board as paused, above the pieces; the game's pictures go on beneath it.
    void showPaused(bool paused);
    bool showsPaused() const { return showsPaused_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A level window's keys for playing by ear go to the front end, never to the game.
    bool tookCommand(const QKeyEvent& event);
    void makeControls();
    void showFocus(const LiveState& live);
    void repaintChanges(const LiveState& live, std::span<const Happening> happened);
    bool changesColours(const LiveState& live, std::span<const Happening> happened,
                        bool opened) const;
    QRegion changedPixels(const LiveState& live, std::span<const Happening> happened) const;
    // `pieces` as they were before `happened`.
    std::vector<Piece> withoutChanges(std::vector<Piece> pieces,
                                      std::span<const Happening> happened) const;
    // The pieces on screen: the held picture, or the live state's.
    const std::vector<Piece>* picture() const;
    QRectF clientTwips() const;
    // Where the client area starts in the widget: below the game's own title bar, if any.
    int clientTop() const;

    const Game& game_;
    WindowId id_;
    WindowEvents& events_;
    CalmDisplay& calm_;
    std::vector<QWidget*> controls_;
    ScreenReading* reading_; // a child
    // The controls that can take the focus, in the design's tab order: Tab and Shift+Tab go
    // round these alone, the window itself never among them.
    std::vector<QWidget*> tabRing_;
    // The opening last put on screen, and its background there.
    const LiveState* painted_ = nullptr;
    Color paintedBackground_;
    // The pieces on screen, kept only while the calm display is on: it may hold that picture
    // on screen behind the live state, and a new opening changes colours only where they
    // differ from it. Nothing while it is off.
    std::optional<std::vector<Piece>> calmPicture_;
    PieceImages pieceImages_;
    bool pictureHeld_ = false;
    bool showsPaused_ = false;
    OwnTitleBar* titleBar_ = nullptr;
};

} // namespace zorvik::ui
