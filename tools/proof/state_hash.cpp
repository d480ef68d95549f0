/*
 * Folds a run into one 64-bit number by which the search recognises states it has met. stateHash
 * feeds its values in a fixed order to one Hasher, whose add mixes each into the state left by the
 * one before, so order counts as well as value. Whatever is not fed in, such as control text or
 * focus, cannot tell two states apart.
 */
#include "proof/state_hash.h"

#include <bit>

namespace zorvik::proof {

namespace {
class Hasher {
public:
    void add(std::uint64_t value) {
        // splitmix64's finaliser over a running sum: cheap, and every input bit spreads.
        std::uint64_t z = (state_ += value + 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state_ = z ^ (z >> 31);
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0;
};
} // namespace

std::uint64_t stateHash(const Game& game) {
    Hasher h;
    h.add(std::uint64_t(game.now()));
    h.add(game.ended());
    h.add(std::uint64_t(game.nextDue().value_or(-1)));
    for (WindowId id : kAllWindows) {
        const Window& w = game.window(id);
        h.add(std::uint64_t(w.state()));
        for (std::int16_t v : w.variables()) h.add(std::uint16_t(v));
        const LiveState* live = w.liveOrNull();
        if (!live) continue;
        h.add(live->enabled);
        for (const Piece& p : live->pieces) {
            h.add(std::uint64_t(std::bit_cast<std::uint32_t>(p.left)) << 32 |
                  std::bit_cast<std::uint32_t>(p.top));
            h.add(p.visible);
        }
        // Shifting the interval leaves the lowest bit for the enabled flag: 250 gives 501 when
        // enabled, 500 when not.
        for (std::size_t t = 0; t < live->timers.size(); ++t)
            h.add(std::uint64_t(game.timerInterval(id, int(t))) << 1 |
                  game.timerEnabled(id, int(t)));
    }
    return h.value();
}

} // namespace zorvik::proof
