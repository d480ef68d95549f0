#include "ui/widgets/controls.h"

#include "ui/language/design_texts.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/twips.h"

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

bool leftToWindow(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

const QColor kButtonBorder(64, 64, 64);
const QColor kPressedShade(96, 96, 96);
constexpr int kFocusInset = 4;

QWidget* makeLabel(const ControlDesign& d, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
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
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
    box->setEnabled(false);
    return box;
}
} // namespace

ScreenButton::ScreenButton(const ControlDesign& design, QWidget* parent)
    : QPushButton(parent)
    , back_(toQColor(design.back, parent->palette()))
    , fore_(toQColor(design.fore, parent->palette())) {
    // No name of its own: Qt names a button by its caption, and tells a screen reader once,
    // when showControlState sets it or it changes. A name set here as well would be told
    // again by that first caption, changing nothing.
    setFocusPolicy(Qt::StrongFocus);
}

void ScreenButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, back_);
    painter.setPen(kButtonBorder);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const bool down = isDown();
    if (down) {
        painter.setPen(kPressedShade);
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    }
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(r.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
    painter.setPen(fore_);
    painter.setFont(font());
    painter.drawText(down ? r.translated(1, 1) : r, Qt::AlignCenter, text());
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
    if (focusIn_) focusIn_();
}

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

QString widgetText(std::string_view text) {
    QString s = designText(text);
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
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
            if (edit->toPlainText() != text) edit->setPlainText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
            if (line->text() != text) line->setText(text);
        }
        break;
    }
    widget.setVisible(state.visible);
}

} // namespace zorvik::ui
