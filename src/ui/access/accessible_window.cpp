#include "ui/access/accessible_window.h"

#include "ui/access/announcer.h"
#include "ui/access/board_reader.h"
#include "ui/front/game_window.h"
#include "ui/access/spoken_text.h"

#include <QAccessibleWidget>

namespace zorvik::ui {

namespace {
// The one window that is a message to the player rather than a place to play or choose. A
// screen reader reads out the labels of an alert when it opens.
constexpr WindowId kAlertWindow = WindowId::GameOver;

class AccessibleGameWindow final : public QAccessibleWidget {
public:
    explicit AccessibleGameWindow(GameWindow* window)
        : QAccessibleWidget(window, window->id() == kAlertWindow ? QAccessible::AlertMessage
                                                                 : QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        const auto* window = static_cast<const GameWindow*>(widget());
        if (t == QAccessible::Name) {
            // The caption stays the design's; the screen's name follows where it differs.
            const QString caption = window->windowTitle();
            const QString screen = screenName(window->id());
            return caption == screen ? caption : caption + QStringLiteral(", ") + screen;
        }
        return QAccessibleWidget::text(t);
    }
};

class AccessibleBoard final : public QAccessibleWidget {
public:
    explicit AccessibleBoard(BoardReader* board)
        : QAccessibleWidget(board, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return static_cast<const BoardReader*>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<GameWindow*>(object)) return new AccessibleGameWindow(window);
    if (auto* board = dynamic_cast<BoardReader*>(object)) return new AccessibleBoard(board);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}
} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace zorvik::ui
