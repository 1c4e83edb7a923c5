/*
 * Shows a template's label or icon. rawText_ keeps the text with its "&" marks, and ShowText
 * derives from it what QLabel displays, so it runs again whenever the text or the mnemonic target
 * changes. An icon control instead reads a number from the text and looks the icon up at each
 * paint. A mnemonic's shortcut arrives in event(), which walks the dialog's control list from this
 * label on.
 */
#include "appframe/staticcontrol.h"

#include "appframe/controlsupport.h"
#include "appframe/dialogtemplate.h"
#include "appframe/iconregistry.h"
#include "appframe/templatedialog.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace appframe {

namespace {

Qt::Alignment AlignmentFor(std::uint32_t styleBits) {
    switch (style::TypeOf(styleBits)) {
    case style::StaticCenter:
        return Qt::AlignHCenter | Qt::AlignTop;
    case style::StaticRight:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

// "#115" or "115" names icon 115.
int IconIdFrom(const QString& text) {
    // " #115 " gives 115; text that is no number, or is empty, gives 0.
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    bool ok = false;
    const int id = digits.toInt(&ok);
    return ok ? id : 0;
}

} // namespace

StaticControl::StaticControl(const QString& text, std::uint32_t styleBits, QWidget* parent)
    : QLabel(parent) {
    // Set before any text is stored, because SetRawText branches on it.
    isIcon_ = style::TypeOf(styleBits) == style::StaticIcon;
    setFocusPolicy(Qt::NoFocus);
    // Text that looks like markup is shown literally.
    setTextFormat(Qt::PlainText);
    setAlignment(AlignmentFor(styleBits));
    setWordWrap(true);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    if (isIcon_) {
        iconId_ = IconIdFrom(text);
        rawText_ = text;
        const QSize size(kIconSize, kIconSize);
        setMinimumSize(size);
    } else {
        SetRawText(text);
    }
}

void StaticControl::SetRawText(const QString& text) {
    rawText_ = text;
    if (isIcon_) {
        iconId_ = IconIdFrom(text);
        update();
        return;
    }
    ShowText();
}

// A null target takes the marks out of the shown text; rawText_ keeps them for a later target.
void StaticControl::SetMnemonicTarget(QWidget* target) {
    mnemonicTarget_ = target;
    ShowText();
}

void StaticControl::ShowText() {
    // QLabel turns "&" into a shortcut only when it has a buddy; without one it would show the
    // marks, so they are removed here as the old label did.
    if (mnemonicTarget_ && HasMnemonic(rawText_)) {
        setText(rawText_);
        setBuddy(mnemonicTarget_);
    } else {
        setBuddy(nullptr);
        setText(StripMnemonics(rawText_));
    }
}

QString StaticControl::StripMnemonics(const QString& text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString shown;
    shown.reserve(text.size());
    // "Save && &Exit" becomes "Save & Exit"; a lone "&" at the end is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// The first "&" that is not half of a pair decides: "&Name" has a mnemonic, "A && B" and "Name&"
// have none.
bool StaticControl::HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i + 1 < text.size();
    }
    return false;
}

bool StaticControl::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && mnemonicTarget_) {
        if (TemplateDialog* dialog = DialogOf(this)) {
            const std::vector<QWidget*>& controls = dialog->Controls();
            auto it = std::find(controls.begin(), controls.end(), this);
            if (it != controls.end()) {
                // The search is made at the keypress, since the target set earlier may by now be
                // disabled or hidden.
                for (++it; it != controls.end(); ++it) {
                    QWidget* control = *it;
                    if (control->focusPolicy() != Qt::NoFocus && control->isEnabled() &&
                        control->isVisibleTo(dialog)) {
                        dialog->GotoDlgCtrl(control);
                        return true;
                    }
                }
                // With no control able to take the focus the event still counts as handled, so
                // QLabel does not turn to its buddy.
                return true;
            }
        }
    }
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Show)
        ApplyPaintColors(*this, RequestColors(*this, ColorKind::Static), QPalette::WindowText,
                         QPalette::Window);
    return handled;
}

void StaticControl::paintEvent(QPaintEvent* event) {
    const ControlColors colors = RequestColors(*this, ColorKind::Static);
    ApplyPaintColors(*this, colors, QPalette::WindowText, QPalette::Window);
    if (isIcon_) {
        QPainter painter(this);
        if (colors.background.isValid())
            painter.fillRect(rect(), colors.background);
        const QIcon icon = LoadIcon(iconId_);
        if (!icon.isNull())
            icon.paint(&painter, QRect(0, 0, kIconSize, kIconSize));
        return;
    }
    {
        // This painter must end before QLabel::paintEvent opens its own: a widget takes only one
        // active painter at a time.
        QPainter painter(this);
        if (colors.background.isValid())
            painter.fillRect(rect(), colors.background);
    }
    QLabel::paintEvent(event);
}

} // namespace appframe
