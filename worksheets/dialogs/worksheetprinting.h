#pragma once
// The print view of a worksheet: a short-lived view that stands for the dialog while the
// framework's print command runs, and has the dialog draw the one page (WorksheetDialog::PrintOn).
// Its document holds only the dialog's caption, which names the job.

#include "appframe/printcommand.h"

namespace dialogs {

class WorksheetDialog;

class CWSView : public appframe::PrintView {
public:
    explicit CWSView(WorksheetDialog& dialog);

    // The view is never shown.
    void OnDraw(QPainter& /*painter*/) override {}
    void OnPrint(QPainter& painter, appframe::PrintInfo& info) override;

    // Runs the print command on this view; returns when the job has ended or was cancelled.
    void StartPrinting();

private:
    WorksheetDialog& dialog_;
};

// The page's scale: this many screen pixels across and down make one printed inch, from the
// screen's dialog base units (those of its system font: 8 x 16 pixels at 96 dots per inch).
struct PrintScale {
    int pixelsAcross = 0;
    int pixelsDown = 0;
};
PrintScale WorksheetPrintScale(int baseUnitX, int baseUnitY);

} // namespace dialogs
