#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace zorvik::ui {

// Where the paused mark's band lies across a client area, and its word in the font it is
// drawn in.
struct PausedBand {
    QRectF area;
    QFont font;
    QString word;
};
// Across `client`, in its pixels, from the window's `font`.
PausedBand pausedBand(const QRectF& client, QFont font);

// The mark across a paused board, above the pieces: a dark band across the middle of the
// client area with the word, in colours no board uses, drawn once when the pause starts:
// nothing in it changes or blinks.
class PausedMark {
public:
    bool on() const { return on_; }
    // Whether that changed anything.
    bool set(bool on) {
        const bool changed = on != on_;
        on_ = on;
        return changed;
    }
    // Over `client`, in the painter's pixels, while on.
    void paint(QPainter& painter, const QRectF& client) const;

private:
    bool on_ = false;
};

} // namespace zorvik::ui
