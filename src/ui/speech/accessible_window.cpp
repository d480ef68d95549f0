/*
 * Gives Qt's accessibility layer its own interfaces for game windows, boards and announcers,
 * through one factory that picks by the object's type. Names and descriptions are worked out at
 * each request from the widget and its design, so nothing has to be pushed here when they change.
 */
#include "ui/speech/accessible_window.h"

#include "ui/language/design_texts.h"
#include "ui/speech/announcer.h"
#include "ui/speech/board_reader.h"
#include "ui/speech/screen_reading.h"

#include <QAccessibleWidget>

namespace zorvik::ui {

namespace {
// A screen reader reads out the labels of an alert when it opens.
QAccessible::Role roleOf(const WindowDesign& design) {
    return design.role == WindowRole::Alert ? QAccessible::AlertMessage : QAccessible::Window;
}

class AccessibleGameWindow final : public QAccessibleWidget {
public:
    AccessibleGameWindow(QWidget* window, const WindowDesign& design)
        : QAccessibleWidget(window, roleOf(design))
        , design_(design) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // The caption stays the design's; the screen's name follows where it differs.
            const QString caption = widget()->windowTitle();
            // With caption A and screen B the name is "A, B"; when both are the same text it is
            // said once.
            const QString screen = designText(design_.spokenName);
            return caption == screen ? caption : caption + QStringLiteral(", ") + screen;
        }
        return QAccessibleWidget::text(t);
    }

private:
    // Held by reference, so the design has to outlive this interface.
    const WindowDesign& design_;
};

class AccessibleBoard final : public QAccessibleWidget {
public:
    explicit AccessibleBoard(BoardReader* board)
        : QAccessibleWidget(board, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        // The cast holds because the constructor takes nothing but a BoardReader.
        if (t == QAccessible::Description)
            return static_cast<const BoardReader*>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

// Qt takes ownership of the interface returned. A window without a ScreenReading falls through to
// the checks below.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* window = qobject_cast<QWidget*>(object); window && window->isWindow())
        if (const ScreenReading* reading = ScreenReading::of(*window))
            return new AccessibleGameWindow(window, reading->design());
    if (auto* board = dynamic_cast<BoardReader*>(object)) return new AccessibleBoard(board);
    // Announcer has no Q_OBJECT macro, so qobject_cast could not tell it from a plain QWidget.
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // Null leaves the object to Qt's other factories.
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
