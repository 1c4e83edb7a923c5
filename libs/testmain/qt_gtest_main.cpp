// Test entry point: a QApplication on the offscreen platform, so that widget tests run without a
// display, then every GoogleTest case. A Qt warning or critical message fails the test that is
// running, unless it is one of the expected warnings below: a faulty exchange, a missing control
// or a failed read that only printed a line would otherwise pass unnoticed.
#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include <string_view>

namespace {

// A warning that may appear while a test whose "Suite.Name" matches tests runs ('*' matches any
// run of characters), recognised by a part of its text.
struct ExpectedWarning {
    const char* tests;
    const char* text;
    const char* reason;
};

constexpr ExpectedWarning kExpectedWarnings[] = {
    {"*", "This plugin does not support ",
     "the offscreen platform cannot raise a window, grab the keyboard or the mouse, or pass on size hints"},
    {"*", "No audio device detected", "the test machines have no sound device"},
    {"*", "PulseAudioService: pa_context_connect() failed", "the test machines have no sound server"},
    {"ExchangeTest.RandomEntriesNeverBreakTheExchange", "OpenType support missing for",
     "random entries hold characters of scripts that the installed fonts cannot shape"},
    {"TemplateDialogTest.MissingClassOrTemplateIsReportedByName", "TemplateDialog",
     "asks for a template and a window class that do not exist"},
    {"WorksheetAppTest.ClassThatCannotBeRegisteredStillLetsTheWorksheetOpen", "no window class \"ZCtl3dBtn\"",
     "opens a worksheet without the 3-D push button's class"},
    {"ExchangeTest.MissingControlLeavesTheAmountAlone", "ExchangeAmount: the dialog has no edit control",
     "exchanges an amount with a control the dialog does not have"},
    {"Window.EveryControlButBackgroundStartsHiddenAndTheGreenOnesShowThrough",
     "rovex: the window has no control", "addresses controls outside the layout"},
    {"ImageControlTest.MissingCorruptOrNoFileLeavesTheControlEmpty", "fxkit: cannot read the picture",
     "loads a corrupt picture"},
    {"SoundControlTest.AnyCommandsInAnyOrderNeverHangOrCrash", "Error decoding source",
     "plays a broken sound file"},
    {"SvgIconTest.AMissingOrBrokenFileIsANullIcon", "Cannot ", "loads a missing and a broken icon file"},
    {"HighDpiTest.AnSvgIconGivesPixmapsOfTheDevicePixelsAskedFor", "Cannot open file",
     "loads a missing icon file"},
    {"*.JobThatCannotStart*", "QPainter::begin(): Returned false",
     "prints to a printer that cannot start a job"},
    {"QtWarnings.AListedWarningIsOnlyPrinted", "a listed warning",
     "shows that a listed warning fails nothing"},
};

// Whether name matches pattern, in which '*' matches any run of characters.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(pattern.substr(1), name.substr(skip)))
                return true;
        return false;
    }
    return !name.empty() && pattern.front() == name.front() && Matches(pattern.substr(1), name.substr(1));
}

bool IsExpected(const std::string& test, const QString& message) {
    for (const ExpectedWarning& expected : kExpectedWarnings)
        if (message.contains(QLatin1String(expected.text)) && Matches(expected.tests, test))
            return true;
    return false;
}

QtMessageHandler previousHandler = nullptr;

void FailTestOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        // Outside a test (start-up, the end of the run) a warning is only printed.
        if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
            const std::string name = std::string(test->test_suite_name()) + "." + test->name();
            if (!IsExpected(name, message))
                ADD_FAILURE() << "Qt " << (type == QtWarningMsg ? "warning" : "critical message") << ": "
                              << message.toStdString();
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(&FailTestOnWarning);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
