/*
 * Builds a modal column of centred labels over a Cancel button and turns dismissal into a flag
 * instead of a close. The constructor records each label in lines_, page line included, so Lines()
 * reads back the text on display while SetPage changes only that last line.
 */
#include "appframe/printprogressbox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace appframe {

PrintProgressBox::PrintProgressBox(QWidget* owner, const QString& documentTitle, const QString& printerName,
                                   const QString& port)
    : QDialog(owner) {
    setWindowTitle(owner ? owner->window()->windowTitle() : documentTitle);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    // The dialog follows its size hint, so it resizes when SetPage changes the width of the page
    // line.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto addLine = [this, layout](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
        lines_.push_back(label);
        return label;
    };
    addLine(tr("Printing"));
    addLine(documentTitle);
    addLine(tr("on the"));
    addLine(printerName);
    if (!port.isEmpty())
        addLine(tr("on %1").arg(port));
    page_ = addLine(QString());
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setDefault(true);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, &PrintProgressBox::reject);
}

void PrintProgressBox::SetPage(int page) {
    page_->setText(tr("Page %1").arg(page));
}

QStringList PrintProgressBox::Lines() const {
    QStringList texts;
    for (const QLabel* label : lines_)
        texts << label->text();
    return texts;
}

// Escape and the window's close button arrive here too, not just the Cancel click. QDialog::reject
// is not called, so hiding the box is left to the code that created it.
void PrintProgressBox::reject() {
    // The box stays up until the job has stopped; the page loop looks at the flag.
    cancelled_ = true;
    cancel_->setEnabled(false);
}

} // namespace appframe
