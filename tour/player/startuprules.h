#pragma once
// The decisions the tour takes once at start-up from its surroundings: where its data lie, which
// layout fits the display and which transition profile fits the machine.

#include "player/tourstate.h"

#include <QByteArray>
#include <QString>

namespace tour {

// Where the tour's pictures and sounds lie for a program in `programDir`: beside it, as in the
// build tree, when that folder holds the data's generic folder; otherwise the installed data folder
// reached from there by `installedDataFromProgram` (../share/zenfold from bin), when it holds it;
// otherwise the program's own folder still, so that what is missing is reported there.
QString FindDataDir(const QString& programDir, const QString& installedDataFromProgram);

// The program's folder with one trailing separator (either slash) removed; every media path,
// which begins with a separator, is appended to it.
QString DataDirFromProgramDir(const QString& programDir);

// The size in points of the window's default font on a display of the given logical resolution:
// the font is 13 pixels high, so it measures 9.75 points at 96 dots per inch and 7.8 at 120.
double WindowFontPoints(double logicalDpi);

// A window font above 8 points gives the 640-pixel layout, 8 or less the 800-pixel layout.
bool ChooseLayout640(double logicalDpi);

// Before the application object is made: the tour's window is laid out in whole multiples of the
// display's pixels, every control at a whole pixel of its layout. Qt's scaling of window
// coordinates is kept to whole factors: a scale of 125 or 150 per cent stays at one device pixel
// per layout pixel and counts as a display of 120 or 144 dots per inch, which chooses the 800-pixel
// layout (at 125 per cent a position of 182 pixels would otherwise land at 182.5 and be drawn at
// 183); 200 per cent shows the 640-pixel layout at twice its size, 250 the 800-pixel one. A
// fractional QT_SCALE_FACTOR is split the same way into a whole factor and the resolution that
// stands for the rest; QT_SCREEN_SCALE_FACTORS are rounded to whole factors.
void UseDisplayPixels();

// A scale factor as UseDisplayPixels rounds it: to the nearest whole factor, halves down, at least 1.
int WholeScaleFactor(double factor);

// QT_SCREEN_SCALE_FACTORS ("2;1.5" or "HDMI-1=2;DP-1=1.5") with every factor made whole.
QByteArray WholeScreenScaleFactors(const QByteArray& factors);

// The display's resolution per layout pixel, once the application object exists: a desktop at
// 125 per cent (or QT_FONT_DPI=120) counts as 120 and gets the 800-pixel layout; one at 200 per
// cent counts as 96, since each layout pixel is then two of the display's.
double DisplayDpi();

// A first reveal that took more than kSlowRevealSeconds marks a slow machine.
TransitionProfile ProfileForReveal(double revealSeconds);

} // namespace tour
