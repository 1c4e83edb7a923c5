#pragma once
// The pictures stored in the tour window's layout, drawn here in code: the beige paper behind
// every screen, the large leave arrow, the main-menu and leave buttons on pure green (the colour
// their controls show through), and the program's icon. Their sizes are in layout pixels; each is
// drawn at `scale` pixels to the layout pixel (the display's whole scale factor), so the window
// shows it one to one.

#include <QIcon>
#include <QImage>

namespace tour {

inline constexpr QSize kPaperSize{630, 450};
inline constexpr QSize kBigQuitSize{80, 93};
inline constexpr QSize kMainButSize{150, 33};
inline constexpr QSize kQuitButSize{185, 33};

QImage PaperTexture(int scale = 1);
QImage BigQuitPicture(int scale = 1);
QImage MainButPicture(int scale = 1);
QImage QuitButPicture(int scale = 1);
QIcon ProgramIcon();

} // namespace tour
