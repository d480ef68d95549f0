#pragma once

#include "ui/front/time_source.h"

#include <cstdint>
#include <optional>

namespace zorvik::test {

// The manual clock, counting the front end's wake requests as the real-window test host does:
// the front end asks anew after every event it hands to the game, so an input event during
// which it asked reached the game (and goes into the host's input log), and one during which it
// did not never did.
class CountingTime final : public ui::ManualTime {
public:
    void wakeAt(std::optional<std::int64_t> due) override {
        ++requests;
        ui::ManualTime::wakeAt(due);
    }
    std::uint64_t requests = 0;
};

} // namespace zorvik::test
