#pragma once

#include "toolkit/game.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace zorvik::ui {

class Announcer;
class BoardReader;

// What a screen reader needs of one game window beyond its widgets, all read from the window's
// design: the window's role and name, names for the text boxes that show no caption, the
// legend's samples in words, a spoken board on a level window, and announcements of texts that
// change away from the focus. A child of the window, where the window's accessible interface
// finds it.
class ScreenReading final : public QObject {
public:
    ScreenReading(QWidget& window, const Game& game, const WindowDesign& design,
                  const std::vector<QWidget*>& controls);

    const WindowDesign& design() const { return design_; }
    // The reading of a game window; null for any other widget.
    static const ScreenReading* of(const QWidget& window);

    // The window's named text boxes as they stand, whole and in the design's order, read out
    // when the window opens: the player's Tab never reaches a text box. Empty on a window
    // without them.
    QString contents() const;

    // After the window took over the game's live state.
    void showState(const LiveState& live);
    // Tells what the game reports happened on the window's board (for every window, since the
    // last call), when a screen reader listens.
    void follow(std::span<const Happening> happened);

    // The spoken board of a level window; null on any other window.
    BoardReader* board() const { return board_; }
    // Tells the screen reader at once, when one listens; the message becomes the one that
    // repeat() says again. Nothing on a window without announcements.
    void announce(const QString& message);
    void repeat();

private:
    const WindowDesign& design_;
    BoardReader* board_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::vector<std::string> texts_; // by control, as last shown
    std::vector<int> announced_;     // control indices
    std::vector<std::string> told_;  // by announced_ index
};

} // namespace zorvik::ui
