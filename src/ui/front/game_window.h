#pragma once

#include "toolkit/game.h"
#include "ui/access/screen_reading.h"
#include "ui/widgets/piece_images.h"

#include <QRectF>
#include <QWidget>

#include <memory>
#include <vector>

namespace zorvik::ui {

class FrontEnd;
class OwnTitleBar;

// The real top-level window of one of the game's windows. Its client area is the design's in
// twips at 15 to the logical pixel; it paints the background, the title picture where the
// design has one and the pieces, holds a widget per control, and passes every click, typed key,
// focus change and close request to the front end. It decides nothing itself.
class GameWindow final : public QWidget {
public:
    GameWindow(FrontEnd& frontEnd, WindowId id);

    WindowId id() const { return id_; }
    // The widget of the design's control `index`.
    QWidget* control(int index) const { return controls_[std::size_t(index)]; }

    // Takes over the live state's caption, enabled flag, controls and focus, and repaints.
    void showState(const LiveState& live);
    void centreOnScreen();
    // True while the calm display holds back this window's latest picture.
    bool pictureHeld() const { return pictureHeld_; }
    // Shows the held-back picture, as the game stands now, if the calm display lets it.
    void showHeldPicture();
    // Puts the game's own title bar above the client area, for a window whose decorations are
    // taken from whoever would draw them wrong; the client area keeps its size and everything
    // in it its place.
    void drawOwnTitleBar();
    // Comes in front of a disabled window that was made active, and takes the keyboard back.
    void takeKeyboardBack();
    // A key typed in a disabled window that should have come here, taken as if typed here.
    void takeKey(const QKeyEvent& event);
    // Null unless the window draws its own title bar.
    OwnTitleBar* ownTitleBar() const { return titleBar_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    const WindowDesign& design() const;
    void makeControls();
    // Under an X11 window manager that draws minimise, maximise and close whatever the hints
    // ask, the window asks it for no frame and draws its own title bar.
    void keepWindowManagerButtonsOff();
    void showFocus(const LiveState& live);
    void repaintChanges(const LiveState& live);
    bool changesColours(const LiveState& live) const;
    QRectF clientTwips() const;
    // Where the client area starts in the widget: below the game's own title bar, if any.
    int clientTop() const;

    FrontEnd& frontEnd_;
    WindowId id_;
    std::vector<QWidget*> controls_;
    std::unique_ptr<ScreenReading> reading_;
    // The controls that can take the focus, in the design's tab order: Tab and Shift+Tab go
    // round these alone, the window itself never among them.
    std::vector<QWidget*> tabRing_;
    // Placed before the window manager said what frame it puts round the window: centred again
    // once the window is framed on screen.
    bool placedWithoutFrame_ = false;
    // What the screen shows, so that a change repaints only the pieces it touched.
    const LiveState* painted_ = nullptr;
    Color paintedBackground_;
    std::vector<Piece> paintedPieces_;
    PieceImages pieceImages_;
    bool pictureHeld_ = false;
    OwnTitleBar* titleBar_ = nullptr;
};

} // namespace zorvik::ui
