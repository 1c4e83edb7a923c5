#include "dialogs/worksheettesting.h"

#include "dialogs/applicationamounts.h"
#include "dialogs/controlclasses.h"
#include "dialogs/worksheetdialog.h"

#include "amount/currencysettings.h"
#include "appframe/controlsupport.h"
#include "appframe/profile.h"
#include "appframe/stringtable.h"
#include "resources/resourceids.h"
#include "resources/resources.h"

#include <QApplication>
#include <QTest>

namespace dialogs::testsupport {

Amount FieldHolding(const WorksheetDescription& description, int controlId, const char* text) {
    const FieldDescription* field = description.Field(controlId);
    EXPECT_NE(field, nullptr) << "the worksheet has no field " << controlId;
    Amount amount = field ? field->NewAmount() : Amount();
    amount.SetText(QString::fromUtf8(text));
    return amount;
}

namespace {
const QString Defaults = QLatin1String(WorksheetDialog::kDefaultsSection);
}

WorksheetEnvironment::WorksheetEnvironment()
    : app_(std::make_unique<appframe::Application>()) {
    // Pinned so that amounts do not follow the settings of the machine the tests run on.
    CurrencySettings::Pin(CurrencySettings{});
    UseApplicationForAmounts();
    app_->SetProfileDirectory(profileDir_.path());
    resources::InstallResources();
    app_->SetTitle(appframe::LoadString(resources::strings::ApplicationTitle));
    RegisterControlClasses(*app_);
    appframe::SetMessageBoxHook([this](const appframe::MessageRequest& request) {
        messages.push_back(request);
        if (onMessage)
            onMessage();
    });
}

// The hook goes first because it captures this object and writes to its messages. The control
// classes are unregistered while the application still exists.
WorksheetEnvironment::~WorksheetEnvironment() {
    appframe::SetMessageBoxHook({});
    UnregisterControlClasses(*app_);
    app_.reset();
    CurrencySettings::Unpin();
}

QString WorksheetEnvironment::Saved(const QString& key) const {
    return app_->Profile().GetString(Defaults, key, QStringLiteral("<missing>"));
}

void WorksheetEnvironment::Save(const QString& key, const QString& value) {
    app_->WriteProfileString(Defaults, key, value);
}

bool WorksheetEnvironment::ShowActive(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog))
        return false;
    // What the activation started (a refusal that the opening pass found) has run.
    QCoreApplication::processEvents();
    return true;
}

QWidget* WorksheetEnvironment::Focused() {
    return QApplication::focusWidget();
}

int WorksheetEnvironment::FocusedId() {
    return appframe::ControlIdOf(Focused());
}

void WorksheetEnvironment::Type(const QString& text) {
    QTest::keyClicks(Focused(), text);
}

void WorksheetEnvironment::Press(int key) {
    QTest::keyClick(Focused(), static_cast<Qt::Key>(key));
}

void WorksheetEnvironment::Enter(const QString& text) {
    // Backspace clears the field only if its text is selected; otherwise it removes one character
    // and the new text joins the rest.
    Press(Qt::Key_Backspace);
    Type(text);
    Press(Qt::Key_Tab);
}

// Goes to the window and not to the focused widget. The window must have been shown, as it has no
// handle before that.
void WorksheetEnvironment::PressAlt(QWidget& window, int key) {
    QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), Qt::AltModifier);
}

} // namespace dialogs::testsupport
