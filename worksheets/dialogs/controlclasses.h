#pragma once
// The window classes the worksheet dialogs are built from: their own controls, in a fixed order,
// then the 3-D control library's. The program registers them for its run (its start-up ignores
// what the two calls return) and the dialogs' test support registers the same list.

#include <QStringView>

namespace appframe {
class Application;
}

namespace dialogs {

// The names of the worksheet dialogs' own classes (the 3-D push button's is zctl3d::kButtonClass).
inline constexpr char kBevelClass[] = "Bevel";
inline constexpr char kTextClass[] = "ZfwsText";
inline constexpr char kCheckClass[] = "ZfwsCheck";

// What a control of each class puts on a printed worksheet.
enum class Printed {
    Nothing,    // push buttons and frames
    Label,      // its text, wrapped, without the mnemonic marks; an icon control the worksheet's icon
    Field,      // its text on one line, right-aligned
    MarkedText, // its text with the marked run in red (ZfwsText)
    CheckBox,   // the square, crossed when checked (ZfwsCheck)
};
// How a control of window class className (compared ignoring case) is printed; a class not in the
// list prints its text as a label does.
Printed PrintedAs(QStringView className);

// True when every own class was registered and the 3-D library was asked to register; false at
// the first own class that fails (the classes after it and the library are then skipped).
bool RegisterControlClasses(appframe::Application& app);
// The same for unregistering.
bool UnregisterControlClasses(appframe::Application& app);

} // namespace dialogs
