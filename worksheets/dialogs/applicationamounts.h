#pragma once
// The worksheet program's amounts read the application framework's string table and the regional
// settings file of the current application (appframe::App()), as profiles are read.

namespace dialogs {

// Makes that the environment of every amount from now on (AmountEnvironment::Set). The program
// calls it at start-up, before its first amount; the dialogs' test support calls it too.
void UseApplicationForAmounts();

} // namespace dialogs
