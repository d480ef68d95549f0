#include "text_fit.h"

#include "app/program.h"
#include "ui/desktop/own_title_bar.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <sstream>

namespace zorvik::test {

namespace {
// Qt's line edit keeps this much clear inside its contents on each side.
constexpr int kLineEditMarginX = 2;
constexpr int kLineEditMarginY = 1;

Overflow describe(const std::string& control, const QString& text, const QRectF& needed,
                  const QRectF& room) {
    std::ostringstream out;
    out << control << ": \"" << text.toStdString() << "\" needs " << needed.width() << "x"
        << needed.height() << " px at (" << needed.x() << ", " << needed.y() << "), has "
        << room.width() << "x" << room.height() << " at (" << room.x() << ", " << room.y() << ")";
    return {control, out.str()};
}

// Less than half a pixel over is not seen (a glyph's box may reach a fraction above its line).
// An empty text's box, which has no width, counts too.
bool inside(const QRectF& needed, const QRectF& room) {
    constexpr qreal slack = 0.5;
    return needed.left() >= room.left() - slack && needed.top() >= room.top() - slack &&
           needed.right() <= room.right() + slack && needed.bottom() <= room.bottom() + slack;
}

// A button draws its text centred in the whole button, over the border if it must.
void checkButton(const QPushButton& button, std::string_view name, std::vector<Overflow>& out) {
    const QRectF room = QRectF(button.rect()).adjusted(1, 1, -1, -1); // inside the border
    const QRectF needed = QFontMetricsF(button.font(), &button)
                              .boundingRect(QRectF(button.rect()), Qt::AlignCenter, button.text());
    if (!inside(needed, room))
        out.push_back(describe(std::string(name), button.text(), needed, room));
}

// A label draws with its alignment and, wrapping, breaks lines only between words: a word too
// long for its line runs out of the label. A single line may hang below the label where
// nothing of it is drawn: a large font's line is taller than its letters.
void checkLabel(const QLabel& label, std::string_view name, std::vector<Overflow>& out) {
    const QRectF room = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetricsF metrics(label.font(), &label);
    QRectF needed = metrics.boundingRect(room, flags, label.text());
    if (needed.height() < 1.5 * metrics.lineSpacing()) {
        const QRectF ink = metrics.tightBoundingRect(label.text());
        needed.setTop(needed.top() + metrics.ascent() + ink.top());
        needed.setHeight(ink.height());
    }
    if (!inside(needed, room))
        out.push_back(describe(std::string(name), label.text(), needed, room));
}

void checkLine(const QLineEdit& line, std::string_view name, std::vector<Overflow>& out) {
    QStyleOptionFrame frame;
    frame.initFrom(&line);
    frame.rect = line.rect();
    frame.lineWidth = line.hasFrame()
                          ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &line)
                          : 0;
    frame.state |= QStyle::State_Sunken;
    const QRectF room =
        line.style()
            ->subElementRect(QStyle::SE_LineEditContents, &frame, &line)
            .marginsRemoved(line.textMargins())
            .adjusted(kLineEditMarginX, kLineEditMarginY, -kLineEditMarginX, -kLineEditMarginY);
    const QFontMetricsF metrics(line.font(), &line);
    const QRectF needed(room.topLeft(),
                        QSizeF(metrics.horizontalAdvance(line.text()), metrics.height()));
    if (!inside(needed, room))
        out.push_back(describe(std::string(name), line.text(), needed, room));
}

// The end of a line's text without the blanks it ends in, which draw nothing.
int visibleEnd(const QString& text, const QTextLine& line) {
    int end = line.textStart() + line.textLength();
    while (end > line.textStart() && text[end - 1].isSpace()) --end;
    return end;
}

// A multi-line box wraps at word boundaries, or anywhere in a word too long for a line: each
// line of text must lie within the box, and no line break may fall inside a word.
void checkTextBox(const QPlainTextEdit& edit, std::string_view name, std::vector<Overflow>& out) {
    const QTextDocument& document = *edit.document();
    const qreal margin = document.documentMargin();
    const QRectF room = QRectF(edit.viewport()->rect()).adjusted(margin, 0, -margin, 0);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Laid out on demand: a block below the box is laid out only when asked for.
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout& layout = *block.layout();
        if (layout.lineCount() == 0) continue;
        // Where the box puts the block: its first line where a cursor at its start stands.
        const qreal top = edit.cursorRect(QTextCursor(block)).top() - layout.lineAt(0).y();
        const QString text = block.text();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int end = visibleEnd(text, line);
            if (end == line.textStart()) continue; // blanks only
            const qreal left = line.cursorToX(line.textStart());
            const QRectF needed(left, top + line.y(), line.cursorToX(end) - left, line.height());
            const QString said = text.mid(line.textStart(), end - line.textStart());
            if (!inside(needed, room))
                out.push_back(describe(std::string(name), said, needed, room));
            const int next = line.textStart() + line.textLength();
            if (i + 1 < layout.lineCount() && next > 0 && next < text.size() &&
                text[next - 1].isLetterOrNumber() && text[next].isLetterOrNumber())
                out.push_back({std::string(name),
                               std::string(name) + ": a word broken across lines at \"" +
                                   said.toStdString() + "|" + text.mid(next).toStdString() + "\""});
        }
    }
}

// The game's own title bar keeps a square at each end for the icon and the close button.
void checkCaption(const ui::GameWindow& window, std::vector<Overflow>& out) {
    QFont bold = window.font();
    bold.setBold(true);
    const QRectF room(ui::OwnTitleBar::kHeight, 0, window.width() - 2 * ui::OwnTitleBar::kHeight,
                      ui::OwnTitleBar::kHeight - 1);
    const QRectF needed =
        QFontMetricsF(bold, &window).boundingRect(room, Qt::AlignCenter, window.windowTitle());
    if (!inside(needed, room))
        out.push_back(describe("caption", window.windowTitle(), needed, room));
}

// The word across a paused board stays on one line inside its band.
void checkPausedBand(const ui::GameWindow& window, std::vector<Overflow>& out) {
    const ui::PausedBand band = window.pausedBand();
    const QRectF needed =
        QFontMetricsF(band.font, &window).boundingRect(band.area, Qt::AlignCenter, band.word);
    if (!inside(needed, band.area)) out.push_back(describe("paused", band.word, needed, band.area));
}
} // namespace

std::vector<Overflow> textOverflows(const ui::GameWindow& window) {
    std::vector<Overflow> out;
    checkCaption(window, out);
    if (levelRules(window.id())) checkPausedBand(window, out);
    const WindowDesign& design = window.design();
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const QWidget* control = window.control(int(i));
        if (!control->isVisibleTo(&window)) continue;
        const std::string_view name = design.controls[i].name;
        if (const auto* button = qobject_cast<const QPushButton*>(control))
            checkButton(*button, name, out);
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            checkLabel(*label, name, out);
        else if (const auto* line = qobject_cast<const QLineEdit*>(control))
            checkLine(*line, name, out);
        else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control))
            checkTextBox(*edit, name, out);
        else
            out.push_back({std::string(name),
                           std::string(name) + ": a control of a kind this check does not know"});
    }
    return out;
}

} // namespace zorvik::test
