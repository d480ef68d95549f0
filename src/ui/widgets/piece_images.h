#pragma once

#include "toolkit/piece.h"

#include <QImage>
#include <QRgb>

#include <compare>
#include <cstdint>
#include <map>

namespace zorvik::ui {

// What a round piece's pixels depend on: its look, the device pixels per twip and where its box
// starts inside its first device pixel. Cells are 500 twips, a third of a pixel off the pixel
// grid at scale 1, so the same piece on two cells can differ in every antialiased pixel.
struct PieceImageKey {
    Outline outline;
    int width;
    int height;
    QRgb border;
    QRgb fill;
    double scaleX;
    double scaleY;
    double phaseX; // in [0, 1) device pixels
    double phaseY;

    auto operator<=>(const PieceImageKey&) const = default;
};

// A round piece's outline shape in the border colour and its inner shape in the fill colour,
// each alone on a transparent image. Copying the two one after the other blends every pixel
// with the same arithmetic as filling the two shapes there, whatever lies beneath; one image of
// both would not (its edge pixels would be rounded twice).
struct PieceLayers {
    QImage border;
    QImage fill; // null when the piece is too small to have an inside
};

// The layers of the round pieces a window has drawn, so that later frames copy them instead of
// rasterising their curves again. Bounded by the bytes its images hold: a board has a few looks
// at a few phases, and whatever else comes (pieces placed anywhere, a changed scale) pushes out
// the layers used longest ago.
class PieceImages {
public:
    static constexpr qsizetype kDefaultBudgetBytes = 4 * 1024 * 1024;

    explicit PieceImages(qsizetype budgetBytes = kDefaultBudgetBytes)
        : budgetBytes_(budgetBytes) {}

    // The layers cached for `key`, or null.
    const PieceLayers* find(const PieceImageKey& key);
    // Keeps `layers` for `key`, making room first; returns them as kept.
    const PieceLayers& insert(const PieceImageKey& key, PieceLayers layers);

    std::size_t entries() const { return entries_.size(); }
    qsizetype bytes() const { return bytes_; }

private:
    struct Entry {
        PieceLayers layers;
        std::uint64_t lastUse;
    };
    void evictOldest();

    qsizetype budgetBytes_;
    qsizetype bytes_ = 0;
    std::uint64_t uses_ = 0;
    std::map<PieceImageKey, Entry> entries_;
};

} // namespace zorvik::ui
