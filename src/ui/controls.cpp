#include "ui/controls.h"

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace zorvik::ui {

namespace {
QRect geometryOf(const ControlDesign& d) {
    return QRect(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
                 twipsToPixels(d.height));
}

QString cssColor(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Tested on press and on release alike, so the button sees neither half of such a key and cannot
// take it as a click.
bool leftToWindow(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Flat in the button's own colour: a style sheet replaces the style's gradients and bevels.
// The focused button carries a heavier frame, so the keyboard's target can be seen.
QString buttonStyle(const ControlDesign& d, const QPalette& palette) {
    const QString back = cssColor(toQColor(d.back, palette));
    const QString fore = cssColor(toQColor(d.fore, palette));
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: 1px solid #404040;"
               " padding: 0px; }"
               "QPushButton:focus { border: 2px solid #000000; }"
               "QPushButton:pressed { border: 2px inset #606060; }")
        .arg(back, fore);
}

QWidget* makeLabel(const ControlDesign& d, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Without this Qt guesses the format, and text that looks like markup would be rendered as
    // rich text instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(d.fore, parent->palette()));
    label->setPalette(palette);
    return label;
}

// A multi-line box that fills its own background as it paints. With the usual filled viewport,
// Qt counts the viewport as an opaque child and leaves it out when the box's frame is
// repainted, trusting its pixels to stay; a Wayland window's buffer is cleared before each
// repaint, so the help and the legend came out see-through and without their text.
class MultiLineBox final : public QPlainTextEdit {
public:
    explicit MultiLineBox(QWidget* parent)
        : QPlainTextEdit(parent) {
        viewport()->setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Filled first, so that the base class draws the text on top. The temporary painter ends
        // with this statement, before the base class opens its own on the same viewport.
        QPainter(viewport()).fillRect(event->rect(), palette().brush(QPalette::Base));
        QPlainTextEdit::paintEvent(event);
    }
};

// Disabled, as the game's text boxes are: shown, never focused, clicked or typed into.
QWidget* makeTextBox(const ControlDesign& d, QWidget* parent) {
    QWidget* box = nullptr;
    if (d.multiLine) {
        auto* edit = new MultiLineBox(parent);
        edit->setReadOnly(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(2);
        box = edit;
    } else {
        auto* line = new QLineEdit(parent);
        line->setReadOnly(true);
        box = line;
    }
    // Disabled only against input: the help and legend must stay as legible as any text.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, toQColor(d.back, parent->palette()));
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(d.back, parent->palette()));
    // Qt draws a disabled widget from the palette's Disabled group, whose text is usually greyed,
    // so that group is given the Active text colour.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    box->setEnabled(false);
    return box;
}
} // namespace

ScreenButton::ScreenButton(const ControlDesign& design, QWidget* parent)
    : QPushButton(parent) {
    setStyleSheet(buttonStyle(design, parent->palette()));
    setAccessibleName(toQString(design.text));
    setFocusPolicy(Qt::StrongFocus);
}

void ScreenButton::keyPressEvent(QKeyEvent* event) {
    if (leftToWindow(*event))
        event->ignore();
    else
        QPushButton::keyPressEvent(event);
}

void ScreenButton::keyReleaseEvent(QKeyEvent* event) {
    if (leftToWindow(*event))
        event->ignore();
    else
        QPushButton::keyReleaseEvent(event);
}

void ScreenButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    // The callback is optional and runs after Qt's own focus handling.
    if (focusIn_) focusIn_();
}

// Each kind passes the parent to the widget's constructor, so the parent owns the result and
// deletes it along with itself.
QWidget* makeControl(const ControlDesign& design, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (design.kind) {
    case ControlKind::Button:
        widget = new ScreenButton(design, parent);
        break;
    case ControlKind::Label:
        widget = makeLabel(design, parent);
        break;
    case ControlKind::TextBox:
        widget = makeTextBox(design, parent);
        break;
    }
    widget->setGeometry(geometryOf(design));
    widget->setFont(toQFont(design.font));
    return widget;
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString widgetText(std::string_view text) {
    QString s = toQString(text);
    // QPlainTextEdit returns its text with bare "\n" line ends, so text kept with "\r\n" would
    // differ from it on each comparison in showControlState and be set again every time.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

void showControlState(QWidget& widget, const ControlDesign& design, const ControlState& state) {
    const QString text = widgetText(state.text);
    switch (design.kind) {
    case ControlKind::Button: {
        auto& button = static_cast<QPushButton&>(widget);
        if (button.text() != text) button.setText(text);
        break;
    }
    case ControlKind::Label: {
        auto& label = static_cast<QLabel&>(widget);
        if (label.text() != text) label.setText(text);
        break;
    }
    case ControlKind::TextBox:
        // One control kind stands for two widget classes, depending on multiLine, so the widget
        // itself is asked which it is.
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
            // setPlainText replaces the whole document and resets the cursor, so equal text is
            // left alone.
            if (edit->toPlainText() != text) edit->setPlainText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
            if (line->text() != text) line->setText(text);
        }
        break;
    }
    widget.setVisible(state.visible);
}

} // namespace zorvik::ui
