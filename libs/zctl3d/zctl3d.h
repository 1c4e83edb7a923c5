#pragma once
// The 3-D control library's two calls: registering its controls (the push-button class
// "ZCtl3dBtn" and, unless the program has its own, the button icons 4000 and 4001) for a program,
// and unregistering them. Both report whether they did anything; callers may ignore that.

namespace appframe {
class Application;
}

namespace zctl3d {

inline constexpr char kButtonClass[] = "ZCtl3dBtn";
// An arrow going out through an open door (OK, Done) and a printer with a printed sheet (Print).
inline constexpr int kExitIcon = 4000;
inline constexpr int kPrintIcon = 4001;

// False when "ZCtl3dBtn" is registered already.
bool Register(appframe::Application& app);
// False when it is not registered.
bool Unregister(appframe::Application& app);

} // namespace zctl3d
