#pragma once
// The window classes the worksheet program registers for its dialogs: its own controls, in a
// fixed order, then the 3-D control library's. Start-up ignores what the two calls return.

namespace appframe {
class Application;
}

namespace shell {

// True when every own class was registered and the 3-D library was asked to register; false at
// the first own class that fails (the classes after it and the library are then skipped).
bool RegisterControlClasses(appframe::Application& app);
// The same for unregistering.
bool UnregisterControlClasses(appframe::Application& app);

} // namespace shell
