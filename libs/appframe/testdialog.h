#pragma once
// A small template and a dialog on it for the tests: labels, edit fields with and without tab
// stops, a disabled and a hidden field, a push button wired through a message map, an icon and
// the default OK button. It records what the framework calls on it.

#include "appframe/templatedialog.h"

#include <utility>
#include <vector>

namespace appframe::testing {

inline constexpr int kTestTemplate = 9001;
enum TestIds {
    kLabel = 100,
    kFirstEdit = 101,
    kNoTabEdit = 102,
    kDisabledEdit = 103,
    kRightEdit = 104,
    kGoButton = 105,
    kIcon = 106,
    kHiddenEdit = 107,
    kAmpersandLabel = 108,
    kSkipLabel = 109,
};

// Registers the test template (again) and returns it.
const DialogTemplate& RegisterTestTemplate();

class TestDialog : public TemplateDialog {
public:
    explicit TestDialog(QWidget* parent = nullptr);

    int okCount = 0;
    int cancelCount = 0;
    int goCount = 0;
    int exchanges = 0;
    int failOn = 0; // the edit whose exchange towards the members fails; 0 = none
    bool closeOnOk = false;
    std::vector<std::pair<int, int>> commands; // notifications no map entry took
    ControlColors labelColors;                 // answer for kLabel; default when invalid

    void OnGo() { ++goCount; }

    using TemplateDialog::keyPressEvent;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int controlId, int code) override;
    ControlColors OnCtlColor(QWidget* control, ColorKind kind) override;
};

} // namespace appframe::testing
