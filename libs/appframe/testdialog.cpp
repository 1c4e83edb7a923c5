/*
 * Registers a fixed dialog template and implements a dialog on it that counts or records the calls
 * it gets. Constructing the dialog registers the template first, so a test needs no separate
 * setup. Public fields set by the test steer the hooks: they choose a failing exchange, whether OK
 * goes on to the base class, and the label's colours.
 */
#include "appframe/testdialog.h"

namespace appframe::testing {

using namespace appframe::style;

const DialogTemplate& RegisterTestTemplate() {
    static const DialogTemplate dialogTemplate{
        .id = kTestTemplate,
        .caption = QStringLiteral("Test Dialog"),
        .rect = {0, 0, 200, 120},
        .fontFace = QStringLiteral("Liberation Sans"),
        .fontPointSize = 10,
        .controls =
            {
                {"static", kLabel, "&Name", {5, 5, 40, 8}, Visible},
                {"edit", kFirstEdit, "first", {50, 5, 60, 10}, Visible | TabStop},
                {"edit", kNoTabEdit, "notab", {50, 20, 60, 10}, Visible},
                {"edit", kDisabledEdit, "off", {50, 35, 60, 10}, Visible | TabStop | Disabled},
                {"edit", kRightEdit, "right", {50, 50, 60, 10}, Visible | TabStop | EditRight},
                {"button", kGoButton, "&Go", {120, 5, 40, 14}, Visible | TabStop},
                {"static", kIcon, "#7", {120, 40, 20, 20}, Visible | StaticIcon},
                {"static", kSkipLabel, "S&kip", {5, 65, 40, 8}, Visible},
                {"edit", kHiddenEdit, "hidden", {50, 65, 60, 10}, TabStop},
                {"static", kAmpersandLabel, "Profit && Loss", {5, 80, 80, 8}, Visible | StaticRight},
                {"button", TemplateDialog::IdOk, "OK", {150, 100, 40, 14}, Visible | TabStop | DefPushButton},
            },
    };
    // Runs on every call, although the static template above is built just once.
    RegisterTemplate(dialogTemplate);
    return dialogTemplate;
}

namespace {
constexpr MessageEntry<TestDialog> kMessageMap[] = {
    {kGoButton, 0, &TestDialog::OnGo},
};
} // namespace

// The comma expression registers the template before its id reaches the base constructor; the
// constructor body would be too late for that.
TestDialog::TestDialog(QWidget* parent)
    : TemplateDialog((RegisterTestTemplate(), kTestTemplate), parent) {
    AddMessageMap<TestDialog>(kMessageMap);
}

void TestDialog::DoDataExchange(DataExchange& dx) {
    ++exchanges;
    // The edit is prepared in both directions, but the failure is raised just on the way to the
    // members.
    if (failOn != 0 && dx.PrepareEditControl(failOn) && dx.toMembers())
        dx.Fail();
}

void TestDialog::OnOK() {
    ++okCount;
    if (closeOnOk)
        TemplateDialog::OnOK();
}

void TestDialog::OnCancel() {
    ++cancelCount;
    TemplateDialog::OnCancel();
}

bool TestDialog::OnCommand(int controlId, int code) {
    commands.emplace_back(controlId, code);
    return true;
}

ControlColors TestDialog::OnCtlColor(QWidget* control, ColorKind kind) {
    // Without a valid text colour in labelColors, even kLabel gets the base class's answer.
    if (ControlId(control) == kLabel && labelColors.text.isValid())
        return labelColors;
    return TemplateDialog::OnCtlColor(control, kind);
}

} // namespace appframe::testing
