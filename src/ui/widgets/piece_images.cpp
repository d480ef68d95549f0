#include "ui/widgets/piece_images.h"

#include <algorithm>

namespace zorvik::ui {

namespace {
qsizetype bytesOf(const PieceLayers& layers) {
    return layers.border.sizeInBytes() + layers.fill.sizeInBytes();
}
} // namespace

const PieceLayers* PieceImages::find(const PieceImageKey& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++uses_;
    return &it->second.layers;
}

const PieceLayers& PieceImages::insert(const PieceImageKey& key, PieceLayers layers) {
    const qsizetype size = bytesOf(layers);
    while (!entries_.empty() && bytes_ + size > budgetBytes_) evictOldest();
    bytes_ += size;
    auto& entry = entries_[key];
    bytes_ -= bytesOf(entry.layers); // nothing, unless the key was there already
    entry = Entry{std::move(layers), ++uses_};
    return entry.layers;
}

// A linear search: it runs only when a new look or phase comes, on a few dozen entries.
void PieceImages::evictOldest() {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
    bytes_ -= bytesOf(oldest->second.layers);
    entries_.erase(oldest);
}

} // namespace zorvik::ui
