// A monkey on the growth worksheet: thousands of random keys and clicks, on its controls and
// anywhere in the window, with the window closed now and then and opened again. Nothing may
// crash, every close must end the dialog's modal loop, and every profile written must be well
// formed with each saved field reading back as an amount. The seed is printed; ZF_MONKEY_SEED=N
// plays the same run again.
#include "growthworksheet.h"

#include "appframe/application.h"
#include "dialogs/worksheettesting.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;

constexpr int kEvents = 10000;
constexpr int kPrintButton = dialogs::WorksheetDialog::kPrintButton;

unsigned MonkeySeed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariableIntValue("ZF_MONKEY_SEED", &ok);
    return ok ? seed : std::random_device{}();
}

// Every line of the profile is blank, a comment, a section header or a key with its value; the
// fields' keys are in section Defaults and each reads back as an amount.
void ExpectWellFormed(const QString& path, const dialogs::WorksheetDialog& dialog) {
    QFile file(path);
    if (!file.exists())
        return; // nothing saved yet
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.isEmpty() || bytes.endsWith('\n')) << "the file ends with its line break";
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        const bool ok = trimmed.isEmpty() || trimmed.startsWith(';') ||
                        (trimmed.startsWith('[') && trimmed.endsWith(']')) || trimmed.indexOf('=') > 0;
        ASSERT_TRUE(ok) << "line: " << line.toStdString();
    }
    appframe::PrivateProfile profile(path);
    for (const auto& binding : dialog.FieldList()) {
        const QString value =
            profile.GetString(QStringLiteral("Defaults"), binding.profileKey, QStringLiteral("<none>"));
        ASSERT_NE(value, QStringLiteral("<none>")) << binding.profileKey.toStdString();
        Amount amount;
        amount.SetKind(binding.amount->kind);
        amount.SetText(value);
        EXPECT_EQ(amount.state, Amount::State::Ok)
            << binding.profileKey.toStdString() << " = " << value.toStdString();
    }
}

// One random user action on the open dialog. Printing is left out: it opens the system's print
// dialog, which a monkey cannot answer.
void RandomAction(GrowthWorksheet& dialog, std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    const int kind = pick(100);
    if (kind < 45) {
        static const QString printable = QStringLiteral("0123456789$,.-%() abcxyz+eE/");
        QTest::keyClick(target, printable[pick(static_cast<int>(printable.size()))].toLatin1());
    } else if (kind < 55) {
        QTest::keyClick(target, Qt::Key_Tab);
    } else if (kind < 60) {
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (kind < 65) {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (kind < 68) {
        QTest::keyClick(target, Qt::Key_Backspace);
    } else if (kind < 69) {
        QTest::keyClick(target, Qt::Key_Escape);
    } else if (kind < 70) {
        QTest::keyClick(target, Qt::Key_D, Qt::AltModifier);
    } else if (kind < 72) {
        QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier);
    } else if (kind < 86) {
        const auto& controls = dialog.Controls();
        QWidget* control = controls.empty()
                               ? nullptr
                               : controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
        if (control && control->isVisible() && dialog.ControlId(control) != kPrintButton)
            QTest::mouseClick(
                control, Qt::LeftButton, {},
                QPoint(pick(std::max(1, control->width())), pick(std::max(1, control->height()))));
    } else if (kind < 99) {
        const QPoint at(pick(dialog.width()), pick(dialog.height()));
        QWidget* under = dialog.childAt(at);
        if (under && dialog.ControlId(under) == kPrintButton)
            return;
        QWidget* receiver = under ? under : &dialog;
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(&dialog, at));
    } else {
        dialog.close();
    }
}

TEST(GrowthWorksheetMonkey, RandomKeysAndClicksNeverCrashAndEveryCloseEndsWithAWellFormedProfile) {
    const unsigned seed = MonkeySeed();
    std::cout << "monkey seed " << seed << " (ZF_MONKEY_SEED=" << seed << " plays it again)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    Env env;
    int events = 0;
    int sessions = 0;
    while (events < kEvents) {
        GrowthWorksheet dialog;
        bool stuck = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, &dialog, [&] {
            if (!dialog.isVisible())
                return;
            if (events >= kEvents) {
                dialog.close();
                return;
            }
            ++events;
            RandomAction(dialog, random);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
            stuck = true;
            dialog.EndDialog(appframe::TemplateDialog::IdCancel);
        });
        driver.start(0);
        watchdog.start(120000);
        dialog.DoModal();
        driver.stop();
        ASSERT_FALSE(stuck) << "a close did not end the dialog; seed " << seed;
        ASSERT_FALSE(dialog.isVisible());
        ++sessions;
        ExpectWellFormed(env.App().ProfilePath(), dialog);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
    }
    std::cout << "monkey: " << events << " events in " << sessions << " sessions, " << env.messages.size()
              << " messages" << std::endl;
    EXPECT_GT(sessions, 1) << "the window was closed and opened again";
    EXPECT_FALSE(env.messages.empty()) << "the random entries were refused now and then";
}

} // namespace
} // namespace sheets
