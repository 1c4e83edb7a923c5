// Printing a worksheet: PrintWorksheet runs the print command on a CWSView, and PrintOn draws the
// dialog's labels, field texts and icon, scaled from the screen onto the page, without buttons,
// frames or colours.
#include "dialogs/worksheetprinting.h"

#include "dialogs/controlclasses.h"
#include "dialogs/drawmarkedtext.h"
#include "dialogs/worksheetdialog.h"
#include "dialogs/zfwscheck.h"

#include "appframe/controlsupport.h"
#include "appframe/dialogtemplate.h"
#include "appframe/iconregistry.h"
#include "appframe/staticcontrol.h"
#include "appframe/windowclass.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <cstdint>

namespace dialogs {

namespace {

// The size of an icon, drawn in the page's screen units.
constexpr int kIconSize = 32;
// The base units of the old system font at 96 dots per inch.
constexpr int kSystemBaseX = 8;
constexpr int kSystemBaseY = 16;

// A static control of exactly the icon style, with none of the window style bits 16 to 19.
bool IsIconStatic(std::uint32_t style) {
    return (style & 0xFFFF) == appframe::style::StaticIcon && (style & 0x000F0000) == 0;
}

QRect ScreenRectOf(const QWidget& window) {
    return QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
}

void PrintIcon(QPainter& dc, int iconId, const QRect& child) {
    if (iconId == 0)
        return;
    const QIcon icon = appframe::LoadIcon(iconId);
    if (icon.isNull())
        return;
    // The program's icons draw themselves on a page as shapes, as sharp as the printer prints.
    icon.paint(&dc, QRect(child.left(), child.top(), kIconSize, kIconSize));
}

void PrintCheck(QPainter& dc, ZfwsCheck& check, const QRect& child) {
    const int side = child.height();
    const QRectF box = QRectF(child.left(), child.top(), side, side).adjusted(3, 3, -3, -3);
    dc.save();
    // One screen pixel wide, so that the box prints as it shows.
    dc.setPen(QPen(Qt::black, 1));
    dc.setBrush(Qt::NoBrush);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        dc.drawLine(corners[i], corners[(i + 1) % 4]);
    if (check.SendMessage(ZfwsCheck::CM_GETCHECK) != 0) {
        dc.drawLine(box.topLeft(), box.bottomRight());
        dc.drawLine(box.topRight(), box.bottomLeft());
    }
    dc.restore();
}

// One child of the dialog on the page, at its screen rectangle, which the page's mapping places.
void PrintChild(const WorksheetDialog& dialog, QWidget& child, QPainter& dc) {
    if (!child.isVisibleTo(&dialog))
        return;
    const QString text = appframe::GetWindowText(&child).left(kMaxWindowText);
    const QRect rect = ScreenRectOf(child);
    const Printed printed = PrintedAs(appframe::ClassNameOf(&child));
    switch (printed) {
    case Printed::Nothing:
        return;
    case Printed::MarkedText:
        DrawMarkedText(child, dc, rect);
        return;
    case Printed::CheckBox:
        if (auto* check = qobject_cast<ZfwsCheck*>(&child))
            PrintCheck(dc, *check, rect);
        return;
    case Printed::Label:
        if (appframe::IsClass(&child, appframe::kStaticClass) && IsIconStatic(appframe::StyleOf(&child))) {
            // Each worksheet names the icon to print; the control's own is not used.
            PrintIcon(dc, dialog.IconId(), rect);
            return;
        }
        break;
    case Printed::Field:
        break;
    }
    // A font sent to the control stays selected for the controls after it, as does the font the
    // dialog made its controls in, which stands for the one each was sent before.
    if (child.testAttribute(Qt::WA_SetFont) || dialog.ControlFont())
        dc.setFont(child.font());
    if (printed == Printed::Field)
        dc.drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
    else
        dc.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    appframe::StaticControl::StripMnemonics(text));
}

} // namespace

PrintScale WorksheetPrintScale(int baseUnitX, int baseUnitY) {
    // Taken in 16 bits and shifted as unsigned numbers, as the old mapping did.
    const auto across = static_cast<std::uint16_t>(baseUnitX * 92);
    const auto down = static_cast<std::uint16_t>(baseUnitY * 92);
    return {across >> 3, down >> 4};
}

CWSView::CWSView(WorksheetDialog& worksheet)
    : appframe::PrintView(&worksheet)
    , dialog_(worksheet) {
    GetDocument().SetTitle(worksheet.windowTitle());
}

void CWSView::OnPrint(QPainter& painter, appframe::PrintInfo& /*info*/) {
    dialog_.PrintOn(painter);
}

void CWSView::StartPrinting() {
    OnFilePrint();
}

void WorksheetDialog::PrintWorksheet() {
    {
        CWSView view(*this);
        view.StartPrinting();
    }
    // The print dialog and the progress box had the activation; it comes back here with the focus.
    if (!isActiveWindow())
        activateWindow();
    if (QWidget* ok = Control(kOkButton))
        GotoDlgCtrl(ok);
    if (QWidget* last = Control(lastFocusId_))
        GotoDlgCtrl(last);
}

void WorksheetDialog::PrintOn(QPainter& dc) {
    const QRect dialogRect = frameGeometry();
    const int pixelsPerInchX = dc.device()->logicalDpiX();
    const int pixelsPerInchY = dc.device()->logicalDpiY();
    // The screen's dialog base units, those of its system font.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const double screenDpi = shown ? shown->logicalDotsPerInchY() : 96.0;
    const int baseX = qRound(kSystemBaseX * screenDpi / 96.0);
    const int baseY = qRound(kSystemBaseY * screenDpi / 96.0);
    const PrintScale scale = WorksheetPrintScale(baseX, baseY);

    dc.save();
    dc.setWindow(dialogRect.left(), dialogRect.top(), scale.pixelsAcross, scale.pixelsDown);
    dc.setViewport(0, 0, pixelsPerInchX, pixelsPerInchY);
    if (const QFont* normal = Font(kFirstFont))
        dc.setFont(*normal);
    for (QWidget* child : Controls())
        PrintChild(*this, *child, dc);
    dc.restore();
}

} // namespace dialogs
