#include "worksheettesting.h"

#include "bevel.h"
#include "zfwscheck.h"
#include "zfwstext.h"

#include "amount/currencysettings.h"
#include "appframe/controlsupport.h"
#include "appframe/profile.h"
#include "appframe/stringtable.h"
#include "resources/resourceids.h"
#include "resources/resources.h"
#include "zctl3d/zctl3d.h"

#include <QApplication>
#include <QTest>

namespace dialogs::testsupport {

namespace {
const QString Defaults = QStringLiteral("Defaults");
}

WorksheetEnvironment::WorksheetEnvironment()
    : app_(std::make_unique<appframe::Application>()) {
    CurrencySettings::Pin(CurrencySettings{});
    app_->SetProfileDirectory(profileDir_.path());
    resources::InstallResources();
    app_->SetTitle(appframe::LoadString(resources::strings::ApplicationTitle));
    app_->Classes().RegisterClass(QStringLiteral("Bevel"), &Bevel::Create);
    app_->Classes().RegisterClass(QStringLiteral("ZfwsText"), &ZfwsText::Create, 4);
    app_->Classes().RegisterClass(QStringLiteral("ZfwsCheck"), &ZfwsCheck::Create, 12);
    zctl3d::Register(*app_);
    appframe::SetMessageBoxHook([this](const appframe::MessageRequest& request) {
        messages.push_back(request);
        if (onMessage)
            onMessage();
    });
}

WorksheetEnvironment::~WorksheetEnvironment() {
    appframe::SetMessageBoxHook({});
    zctl3d::Unregister(*app_);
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
    return QTest::qWaitForWindowActive(&dialog);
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

} // namespace dialogs::testsupport
