/*
 * Draws a raised push button by hand and leaves press, click and shortcut handling to
 * QAbstractButton. A window text is split when it is set: the caption goes to Qt as the button's
 * text and the icon id is kept for painting, which reads both together with the current down,
 * focus and enabled state. Clicks from mouse, keyboard and mnemonic meet in the clicked signal,
 * which is passed to the parent as one notification; the focus handlers report gains and losses
 * separately.
 */
#include "zctl3d/button3d.h"

#include "appframe/controlsupport.h"
#include "appframe/iconregistry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zctl3d {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kOutline(0, 0, 0);
const QColor kFace(192, 192, 192);

constexpr int kIconGap = 4; // between icon and caption
constexpr int kMaxIcon = 24;

// Lines of the 3-D frame are drawn as filled rectangles, so they stay one logical pixel wide and
// crisp at any device pixel ratio.
void Line(QPainter& painter, int x, int y, int width, int height, const QColor& color) {
    painter.fillRect(QRect(x, y, width, height), color);
}

} // namespace

Button3d::Button3d(const QString& windowText, QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    SetWindowText(windowText);
    // clicked fires when a press is completed, so a press dragged off the button and released
    // there tells the parent nothing.
    connect(this, &QAbstractButton::clicked, this,
            [this] { appframe::NotifyParent(*this, appframe::notify::Clicked); });
}

Button3d::Caption Button3d::ParseWindowText(const QString& windowText) {
    Caption caption;
    const qsizetype first = windowText.indexOf(QLatin1Char(';'));
    if (first < 0) {
        caption.text = windowText;
        return caption;
    }
    caption.text = windowText.left(first);
    const qsizetype second = windowText.indexOf(QLatin1Char(';'), first + 1);
    // A length of -1 takes everything to the end, for a text with no second semicolon. In
    // "&Print;4001;2;0" the semicolons are at 6 and 11, so four characters from 7 give "4001".
    const QString icon = windowText.mid(first + 1, second < 0 ? -1 : second - first - 1).trimmed();
    bool ok = false;
    const int id = icon.toInt(&ok);
    // An empty or non-numeric field gives 0, the same id as a text without an icon field.
    caption.iconId = ok ? id : 0;
    if (second >= 0)
        caption.rest = windowText.mid(second + 1);
    return caption;
}

void Button3d::SetWindowText(const QString& windowText) {
    windowText_ = windowText;
    const Caption caption = ParseWindowText(windowText);
    iconId_ = caption.iconId;
    // QAbstractButton makes Alt+<letter after "&"> the button's shortcut.
    setText(caption.text);
    // setText does nothing when the caption is unchanged, so a change of icon alone needs this
    // repaint request.
    update();
}

QSize Button3d::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + 10;
    // Room for an icon is reserved even when there is none. A font height of 16 gives a height of
    // 26, an icon of 18 and a width of the caption plus 38.
    const int icon = std::min(kMaxIcon, height - 8);
    const int width =
        metrics.horizontalAdvance(QString(text()).remove(QLatin1Char('&'))) + icon + kIconGap + 16;
    return {width, height};
}

void Button3d::paintEvent(QPaintEvent*) {
    const appframe::ControlColors colors = appframe::RequestColors(*this, appframe::ColorKind::Button);
    const QColor face = colors.background.isValid() ? colors.background : kFace;
    const QColor textColor = !isEnabled() ? kShadow : colors.text.isValid() ? colors.text : QColor(Qt::black);

    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), face);

    // Black outline (doubled while the button has the keyboard, as a default button is drawn),
    // then the raised (or, while pressed, the flat sunken) bevel inside it.
    Line(painter, 1, 0, w - 2, 1, kOutline);
    Line(painter, 1, h - 1, w - 2, 1, kOutline);
    Line(painter, 0, 1, 1, h - 2, kOutline);
    Line(painter, w - 1, 1, 1, h - 2, kOutline);
    int inset = 1;
    if (hasFocus()) {
        Line(painter, 1, 1, w - 2, 1, kOutline);
        Line(painter, 1, h - 2, w - 2, 1, kOutline);
        Line(painter, 1, 1, 1, h - 2, kOutline);
        Line(painter, w - 2, 1, 1, h - 2, kOutline);
        inset = 2;
    }
    const bool pressed = isDown();
    if (pressed) {
        Line(painter, inset, inset, w - 2 * inset, 1, kShadow);
        Line(painter, inset, inset, 1, h - 2 * inset, kShadow);
    } else {
        // Two nested rings. The highlight stops one pixel short, leaving the top right and bottom
        // left corners to the shadow: with w = 100 and i = 1 it covers x 1 to 97 and the shadow
        // column stands at 98.
        for (int i = inset; i <= inset + 1; ++i) {
            Line(painter, i, i, w - 2 * i - 1, 1, kHighlight);
            Line(painter, i, i, 1, h - 2 * i - 1, kHighlight);
            Line(painter, i, h - 1 - i, w - 2 * i, 1, kShadow);
            Line(painter, w - 1 - i, i, 1, h - 2 * i, kShadow);
        }
    }

    // Icon and caption, centred together; pressing moves them one pixel down and right.
    const QIcon icon = appframe::LoadIcon(iconId_);
    const int iconSize = icon.isNull() ? 0 : std::clamp(h - 8, 8, kMaxIcon);
    const QFontMetrics metrics = fontMetrics();
    // "&&" stands for a literal ampersand, so it is parked as \x01 while the single mnemonic marks
    // are removed, then turned back for measuring: "R&&D &Now" is measured as "R&D Now".
    const QString shown =
        QString(text()).replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    const int textWidth =
        metrics.horizontalAdvance(QString(shown).replace(QLatin1Char('\x01'), QLatin1Char('&')));
    const int contentWidth = iconSize + (iconSize > 0 && textWidth > 0 ? kIconGap : 0) + textWidth;
    const int offset = pressed ? 1 : 0;
    int x = (w - contentWidth) / 2 + offset;
    const int centreY = h / 2 + offset;
    if (iconSize > 0) {
        const QRect iconRect(x, centreY - iconSize / 2, iconSize, iconSize);
        icon.paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += iconSize + kIconGap;
    }
    const QRect textRect(x, centreY - metrics.height() / 2, textWidth, metrics.height());
    painter.setPen(textColor);
    painter.setFont(font());
    // The original text with its marks is passed here, because TextShowMnemonic itself removes
    // them and underlines the letter; the visible result matches the width measured above.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QPen focusPen(Qt::black, 1, Qt::DotLine);
        painter.setPen(focusPen);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so
        // those sides are adjusted by one less to keep the dotted frame even.
        painter.drawRect(textRect.adjusted(-2, -1, 1, 0));
    }
}

void Button3d::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    if (appframe::ShouldNotifyFocusChange(event->reason()))
        appframe::NotifyParent(*this, appframe::notify::SetFocus);
}

void Button3d::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    if (appframe::ShouldNotifyFocusChange(event->reason()))
        appframe::NotifyParent(*this, appframe::notify::KillFocus);
}

void Button3d::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries KeypadModifier, which must not count as a real modifier.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        // Returning without the base call leaves the event accepted, so the dialog does not handle
        // the same Enter as well.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button3d::mousePressEvent(QMouseEvent* event) {
    // A refused entry that took the focus back from the press leaves the button up.
    if (event->button() == Qt::LeftButton && appframe::FocusTakenBackFromPress(*this)) {
        // Without the base call the button never goes down, so the release that follows makes no
        // click.
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

} // namespace zctl3d
