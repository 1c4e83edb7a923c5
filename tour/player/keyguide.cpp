/*
 * Draws two overlays on top of the tour's window: a dimmed sheet with a box of key descriptions,
 * and a small mark for the paused state. Both start hidden and are plain child widgets, so their
 * owner opens them with Open or ShowIn, which place, raise and show them and then tell assistive
 * tools. One text, KeyList, feeds both the painted columns and the spoken description, with a tab
 * between the keys and their meaning. A mouse press closes the guide here, while keys are left to
 * the window that owns it.
 */
#include "player/keyguide.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace tour {

namespace {

constexpr int kPadding = 14;
constexpr int kMarkMargin = 6;

} // namespace

KeyGuide::KeyGuide(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("KeyGuide"));
    setAccessibleName(QString::fromLatin1(kName));
    // The description comes from the painted list, so the two cannot drift apart: "P\tpause, and
    // go on" is read as "P: pause, and go on".
    setAccessibleDescription(QString(KeyList()).replace(u'\t', QStringLiteral(": ")));
    // Without an explicit hide, Qt would show this child together with its parent.
    hide();
}

QString KeyGuide::KeyList() {
    return QStringLiteral("Tab, Shift+Tab, arrows\tmove between the buttons\n"
                          "Enter, Space\tpress the button\n"
                          "Escape\tcut the narration short\n"
                          "C\tcaptions on or off\n"
                          "P\tpause, and go on\n"
                          "M\tsound off or on\n"
                          "Ctrl+R\tthe tour's version\n"
                          "F1, ?\tthis list of keys\n"
                          "\tany key or click closes it");
}

// The parent's size is taken at each opening and not followed afterwards, which is enough for a
// parent of fixed size. Raising puts the guide in front of siblings that were raised since the
// last time.
void KeyGuide::Open() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
    QAccessibleEvent shown(this, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&shown);
}

void KeyGuide::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 110)); // the tour dimmed behind the list
    const QStringList lines = KeyList().split(u'\n');
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics keyMetrics(bold);
    const QFontMetrics textMetrics(font());
    int keyWidth = 0;
    int textWidth = 0;
    for (const QString& line : lines) {
        // A line that starts with a tab has an empty key part: it adds nothing to this column and
        // its text stands in the second one.
        keyWidth = std::max(keyWidth, keyMetrics.horizontalAdvance(line.section(u'\t', 0, 0)));
        textWidth = std::max(textWidth, textMetrics.horizontalAdvance(line.section(u'\t', 1)));
    }
    const int lineHeight = std::max(keyMetrics.height(), textMetrics.height()) + 4;
    const QFontMetrics titleMetrics(bold);
    // Three paddings: left edge, gap between the columns, right edge. With columns of 150 and 200
    // the box is 150 + 200 + 42 = 392 wide. The height has one padding under the title and one
    // each at top and bottom.
    const int width = keyWidth + textWidth + 3 * kPadding;
    const int height = titleMetrics.height() + kPadding + int(lines.size()) * lineHeight + 2 * kPadding;
    const QRect box(rect().center().x() - width / 2, rect().center().y() - height / 2, width, height);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawRoundedRect(box, 8, 8);
    painter.setPen(Qt::black);
    painter.setFont(bold);
    int y = box.top() + kPadding;
    painter.drawText(QRect(box.left(), y, box.width(), titleMetrics.height()), Qt::AlignHCenter,
                     QString::fromLatin1(kName));
    y += titleMetrics.height() + kPadding;
    for (const QString& line : lines) {
        painter.setFont(bold);
        painter.drawText(QRect(box.left() + kPadding, y, keyWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line.section(u'\t', 0, 0));
        painter.setFont(font());
        painter.drawText(QRect(box.left() + 2 * kPadding + keyWidth, y, textWidth + kPadding, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line.section(u'\t', 1));
        y += lineHeight;
    }
}

void KeyGuide::mousePressEvent(QMouseEvent* event) {
    hide();
    // Accepting stops the press from travelling on to the parent, which would take it as a click
    // on the stage.
    event->accept();
}

PausedMark::PausedMark(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PausedMark"));
    setAccessibleName(QString::fromLatin1(kText));
    // Clicks pass through the mark to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PausedMark::ShowIn(const QRect& area) {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QSize size(metrics.horizontalAdvance(QString::fromLatin1(kText)) + 2 * kMarkMargin + 2,
                     metrics.height() + kMarkMargin);
    // For an area whose right() is 629 and a mark 60 wide, the left edge is 629 - 60 - 6 = 563.
    setGeometry(QRect(QPoint(area.right() - size.width() - kMarkMargin, area.top() + kMarkMargin), size));
    raise();
    show();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void PausedMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20, 200));
    painter.drawRoundedRect(rect(), 4, 4);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(kText));
}

} // namespace tour
