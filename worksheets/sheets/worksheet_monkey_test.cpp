// A monkey on each of the five worksheets: thousands of random keys and clicks, on its controls
// and anywhere in the window, with the window closed now and then and opened again. Nothing may
// crash, every close must end the dialog's modal loop, and every profile written must be well
// formed with each saved field reading back as an amount. The seed is printed; ZF_MONKEY_SEED=N
// plays the same run again.
#include "sheets/breakevenworksheet.h"
#include "sheets/carexpenseworksheet.h"
#include "sheets/discountingworksheet.h"
#include "sheets/growthworksheet.h"
#include "sheets/incomesplittingworksheet.h"

#include "appframe/application.h"
#include "appframe/printcommand.h"
#include "dialogs/helppopup.h"
#include "dialogs/worksheettesting.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <random>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;

constexpr int kEvents = 10000;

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

// One random user action on the open dialog: keys (F1 and the Alt mnemonics among them), clicks on controls
// (the "?" buttons and Print among them) and anywhere.
void RandomAction(dialogs::WorksheetDialog& dialog, std::mt19937& random) {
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
    } else if (kind < 71) {
        QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier);
    } else if (kind < 72) {
        QTest::keyClick(target, Qt::Key_F1);
    } else if (kind < 73) {
        QTest::keyClick(target, Qt::Key_P, Qt::AltModifier);
    } else if (kind < 86) {
        const auto& controls = dialog.Controls();
        QWidget* control = controls.empty()
                               ? nullptr
                               : controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
        if (control && control->isVisible())
            QTest::mouseClick(
                control, Qt::LeftButton, {},
                QPoint(pick(std::max(1, control->width())), pick(std::max(1, control->height()))));
    } else if (kind < 99) {
        const QPoint at(pick(dialog.width()), pick(dialog.height()));
        QWidget* under = dialog.childAt(at);
        QWidget* receiver = under ? under : &dialog;
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(&dialog, at));
    } else {
        dialog.close();
    }
}

// The help box (or any other modal window) open over the worksheet, if any.
QWidget* OpenBox(const QWidget& dialog) {
    if (QWidget* popup = dialogs::HelpPopup::Current(); popup && popup->isVisible())
        return popup;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &dialog ? modal : nullptr;
}

// One random user action on an open help box: a left click anywhere, Enter or Escape closes it, a
// right click or another key does not. At the end of the run it is closed.
void RandomBoxAction(QWidget& box, std::mt19937& random, bool closing) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int kind = closing ? 0 : pick(5);
    if (kind == 0)
        QTest::keyClick(&box, Qt::Key_Escape);
    else if (kind == 1)
        QTest::keyClick(&box, Qt::Key_Return);
    else if (kind == 2)
        QTest::mouseClick(&box, Qt::RightButton, {},
                          QPoint(pick(std::max(1, box.width())), pick(std::max(1, box.height()))));
    else if (kind == 3)
        QTest::keyClick(&box, 'x');
    else
        QTest::mouseClick(&box, Qt::LeftButton, {},
                          QPoint(pick(std::max(1, box.width())), pick(std::max(1, box.height()))));
}

struct Sheet {
    const char* word;
    std::function<std::unique_ptr<dialogs::WorksheetDialog>()> open;
};

void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.word;
}

template <class Worksheet> Sheet Make(const char* word) {
    return {word, [] { return std::make_unique<Worksheet>(); }};
}

class WorksheetMonkey : public ::testing::TestWithParam<Sheet> {};

TEST_P(WorksheetMonkey, RandomKeysAndClicksNeverCrashAndEveryCloseEndsWithAWellFormedProfile) {
    const unsigned seed = MonkeySeed();
    std::cout << "monkey seed " << seed << " (ZF_MONKEY_SEED=" << seed << " plays it again)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    Env env;
    // The print dialog is answered by cancelling, as a user who pressed Print by mistake would.
    int printDialogs = 0;
    appframe::SetPrintDialogHook([&](QPrinter&) {
        ++printDialogs;
        return false;
    });
    int events = 0;
    int sessions = 0;
    while (events < kEvents) {
        const std::unique_ptr<dialogs::WorksheetDialog> opened = GetParam().open();
        dialogs::WorksheetDialog& dialog = *opened;
        bool stuck = false;
        QTimer driver;
        bool acting = false;
        QObject::connect(&driver, &QTimer::timeout, &dialog, [&] {
            // A help box runs a modal loop of its own inside the action that opened it; the
            // driver goes on ticking there and acts on the box until it closes, also when the
            // worksheet has begun to close meanwhile.
            if (QWidget* box = OpenBox(dialog)) {
                ++events;
                RandomBoxAction(*box, random, events >= kEvents || stuck);
                return;
            }
            if (acting || !dialog.isVisible())
                return;
            if (events >= kEvents) {
                dialog.close();
                return;
            }
            ++events;
            acting = true;
            // The action runs after what is already queued, which may have closed the worksheet:
            // keys reach only a shown window.
            QTimer::singleShot(0, &dialog, [&] {
                if (dialog.isVisible())
                    RandomAction(dialog, random);
                acting = false;
            });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // A session that does not end in two minutes is a fault: the boxes still open are closed
        // and the worksheet ended, so the test fails with its seed instead of hanging.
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
    appframe::SetPrintDialogHook({});
    std::cout << "monkey: " << events << " events in " << sessions << " sessions, " << env.messages.size()
              << " messages, " << printDialogs << " print dialogs" << std::endl;
    EXPECT_GT(sessions, 1) << "the window was closed and opened again";
    EXPECT_FALSE(env.messages.empty()) << "the random entries were refused now and then";
}

INSTANTIATE_TEST_SUITE_P(
    Worksheets, WorksheetMonkey,
    ::testing::Values(Make<GrowthWorksheet>("growth"), Make<DiscountingWorksheet>("discounting"),
                      Make<CarExpenseWorksheet>("auto"), Make<IncomeSplittingWorksheet>("splitting"),
                      Make<BreakEvenWorksheet>("breakeven")),
    [](const ::testing::TestParamInfo<Sheet>& sheet) { return std::string(sheet.param.word); });

} // namespace
} // namespace sheets
