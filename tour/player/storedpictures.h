#pragma once
// The pictures stored in the tour window's layout, drawn here in code: the beige paper behind
// every screen, the large leave arrow, the main-menu and leave buttons on pure green (the colour
// their controls show through), and the program's icon. Each is drawn for a device pixel ratio,
// so it stays sharp on a scaled display; its size in layout pixels is fixed.

#include <QIcon>
#include <QImage>

namespace tour {

inline constexpr QSize kPaperSize{630, 450};
inline constexpr QSize kBigQuitSize{80, 93};
inline constexpr QSize kMainButSize{150, 33};
inline constexpr QSize kQuitButSize{185, 33};

QImage PaperTexture(qreal devicePixelRatio = 1.0);
QImage BigQuitPicture(qreal devicePixelRatio = 1.0);
QImage MainButPicture(qreal devicePixelRatio = 1.0);
QImage QuitButPicture(qreal devicePixelRatio = 1.0);
QIcon ProgramIcon();

} // namespace tour
