/*
 * Remembers when a change was last granted; refusals leave that time alone, so a change at 1000
 * reopens the gate at 1350.
 */
#include "ui/front/calm_display.h"

namespace zorvik::ui {

bool CalmDisplay::mayChangeColours(std::int64_t now) {
    if (on_ && lastChange_ && now != *lastChange_ && now - *lastChange_ < kGapMs) return false;
    lastChange_ = now;
    return true;
}

std::int64_t CalmDisplay::nextChangeAt() const {
    return lastChange_ ? *lastChange_ + kGapMs : 0;
}

} // namespace zorvik::ui
