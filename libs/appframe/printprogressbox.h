#pragma once
// The box shown while a job prints: what is printed, on which printer, the page on its way, and
// a Cancel button that stops the job before its next page. It keeps the rest of the program from
// input while it is open.

#include <QDialog>

class QLabel;
class QPushButton;

namespace appframe {

class PrintProgressBox : public QDialog {
    Q_OBJECT
public:
    // port is left out when empty.
    PrintProgressBox(QWidget* owner, const QString& documentTitle, const QString& printerName,
                     const QString& port);

    void SetPage(int page);
    bool Cancelled() const { return cancelled_; }
    // What the box shows, line by line.
    QStringList Lines() const;
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void reject() override;

private:
    QList<QLabel*> lines_;
    QLabel* page_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

} // namespace appframe
