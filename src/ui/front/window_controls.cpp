/*
 * Builds one widget per design control and keeps them in the design's order, so index i means the
 * same control in the design, the live state and controls_. Tab order is worked out once, at
 * construction, and kept as a list that moveFocus() walks.
 */
#include "ui/front/window_controls.h"

#include "ui/widgets/controls.h"

#include <algorithm>
#include <string_view>

namespace zorvik::ui {

WindowControls::WindowControls(const WindowDesign& design, WindowId id, WindowEvents& events,
                               QWidget& window)
    : design_(design)
    , window_(window) {
    const auto& designs = design_.controls;
    for (const ControlDesign& control : designs) {
        QWidget* widget = makeControl(control, &window);
        if (auto* button = dynamic_cast<ScreenButton*>(widget)) {
            // The handlers keep this view, not a copy, so the text behind it must outlive the
            // buttons, as must the events object.
            const std::string_view name = control.name;
            QObject::connect(button, &QPushButton::clicked, &window,
                             [&events, id, name] { events.click(id, name); });
            button->onFocusIn([&events, id, name] { events.focusChanged(id, name); });
        }
        // Done for labels and text boxes too, or the indexes would drift from the design's.
        controls_.push_back(widget);
    }
    // Buttons and text boxes lie above labels; the keyboard follows the design's tab order.
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (designs[i].kind == ControlKind::Label) controls_[i]->lower();
    std::vector<std::size_t> tabOrder;
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (designs[i].canTakeFocus()) tabOrder.push_back(i);
    // Stable, so controls with equal tab indexes keep the design's order.
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [&](std::size_t a, std::size_t b) {
        return designs[a].tabIndex < designs[b].tabIndex;
    });
    for (std::size_t i : tabOrder) tabRing_.push_back(controls_[i]);
    for (std::size_t k = 1; k < tabRing_.size(); ++k)
        QWidget::setTabOrder(tabRing_[k - 1], tabRing_[k]);
}

void WindowControls::showState(const LiveState& live) {
    const auto& designs = design_.controls;
    for (std::size_t i = 0; i < designs.size(); ++i)
        showControlState(*controls_[i], designs[i], live.controls[i]);
}

void WindowControls::showFocus(const LiveState& live) {
    // A negative focus index means that the window itself holds the keyboard.
    QWidget* target = live.focus >= 0 ? controls_[std::size_t(live.focus)] : &window_;
    // Leaving a widget that already has the focus alone avoids setting it anew at each refresh.
    if (window_.focusWidget() != target && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

void WindowControls::moveFocus(QWidget* focus, bool next) const {
    const auto n = std::ptrdiff_t(tabRing_.size());
    const auto current = std::find(tabRing_.begin(), tabRing_.end(), focus);
    // From outside the ring, the start is one step off the end: -1 makes the first try 0 going
    // forward, n makes it n - 1 going back.
    std::ptrdiff_t at = current == tabRing_.end() ? (next ? -1 : n) : current - tabRing_.begin();
    // At most one full round, so a ring with nothing usable leaves the focus where it is, and an
    // empty one never reaches the division by n.
    for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
        // The added n mends the negative remainder: with three controls, back from 0 gives -1,
        // then 2.
        at = ((next ? at + 1 : at - 1) % n + n) % n;
        QWidget* candidate = tabRing_[std::size_t(at)];
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace zorvik::ui
