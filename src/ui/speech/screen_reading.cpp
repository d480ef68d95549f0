#include "ui/speech/screen_reading.h"

#include "app/program.h"
#include "ui/language/design_texts.h"
#include "ui/speech/accessible_window.h"
#include "ui/speech/announcer.h"
#include "ui/speech/board_reader.h"
#include "ui/speech/spoken_text.h"
#include "ui/widgets/controls.h"

#include <QAccessible>

namespace zorvik::ui {

ScreenReading::ScreenReading(QWidget& window, const Game& game, const WindowDesign& design,
                             const std::vector<QWidget*>& controls)
    : QObject(&window)
    , design_(design) {
    installAccessibleInterfaces();
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlDesign& c = design.controls[i];
        if (!c.spokenName.empty()) controls[i]->setAccessibleName(designText(c.spokenName));
        switch (c.reading) {
        case ControlReading::Text:
            break;
        case ControlReading::Legend:
            controls[i]->setAccessibleDescription(legendDescription(c.text, design.pieces));
            break;
        case ControlReading::AnnouncedText:
            announced_.push_back(int(i));
            told_.emplace_back(c.text);
            break;
        }
    }
    if (const LevelRules* level = levelRules(design.id)) {
        board_ = new BoardReader(window, game, *level);
        window.setFocusProxy(board_);
    }
    if (board_ || !announced_.empty()) announcer_ = new Announcer(window);
}

const ScreenReading* ScreenReading::of(const QWidget& window) {
    // Not findChild: without a meta-object of its own, any child would pass qobject_cast.
    for (const QObject* child : window.children())
        if (const auto* reading = dynamic_cast<const ScreenReading*>(child)) return reading;
    return nullptr;
}

void ScreenReading::showState(const LiveState& live) {
    for (std::size_t k = 0; k < announced_.size(); ++k) {
        const std::string& text = live.controls[std::size_t(announced_[k])].text;
        if (text == told_[k]) continue;
        told_[k] = text;
        if (!text.empty()) announce(widgetText(text));
    }
}

// A change of the focused board's description is not spoken by every screen reader (nor is a
// change of its name, for a canvas): what happened on it is announced.
void ScreenReading::follow(std::span<const Happening> happened) {
    if (board_)
        if (const std::optional<QString> said = board_->follow(happened)) announce(*said);
}

void ScreenReading::announce(const QString& message) {
    // A hidden window would say it when it comes back, out of place.
    if (announcer_ && QAccessible::isActive() && announcer_->parentWidget()->isVisible())
        announcer_->announce(message);
}

void ScreenReading::repeat() {
    if (announcer_ && QAccessible::isActive()) announcer_->repeat();
}

} // namespace zorvik::ui
