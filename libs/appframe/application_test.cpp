/*
 * Checks the paths, command line, current-instance rule, colours and start-up run of the
 * application object. Each test makes its own Application, which joins a process-wide list when
 * constructed and leaves it when destroyed, so no test leaves a current instance behind for the
 * next. The tests that write first point the profile directory at a temporary folder, which keeps
 * the user's own configuration untouched.
 */
#include "appframe/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <memory>

namespace appframe {
namespace {

TEST(Application, ProfileIsNamedAfterTheExecutableInTheZenfoldConfigFolder) {
    Application app;
    // The test executable is appframe_test.
    EXPECT_EQ(app.ProfileName(), "APPFRAME_TEST.INI");
    EXPECT_EQ(app.ProfileDirectory(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zenfold");
    EXPECT_EQ(app.ProfilePath(), app.ProfileDirectory() + "/APPFRAME_TEST.INI");
    EXPECT_EQ(app.RegionalSettingsPath(), app.ProfileDirectory() + "/REGIONAL.INI");
}

TEST(Application, CommandLineIsEverythingAfterTheProgramName) {
    Application app;
    // The expected text is built from the running program's arguments, since the test may be
    // started with options; removeFirst needs the program name to be there.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    EXPECT_EQ(app.CommandLine(), arguments.join(' '));
    app.SetCommandLine("growth auto");
    EXPECT_EQ(app.CommandLine(), "growth auto");
}

TEST(Application, ProfileStringsGoToTheFileInTheProfileDirectory) {
    QTemporaryDir dir;
    Application app;
    // This subfolder does not exist yet, so the first write below also has to create it. Both
    // setters rebuild the profile path, so their order does not matter.
    app.SetProfileDirectory(dir.filePath("zenfold"));
    app.SetProfileName("TABULO.INI");
    EXPECT_EQ(app.GetProfileString("Defaults", "LastCommand", "none"), "none");
    ASSERT_TRUE(app.WriteProfileString("Defaults", "LastCommand", "Growth"));
    // Written as "Defaults"/"LastCommand" and read in lower case: section and key names match
    // regardless of case.
    EXPECT_EQ(app.GetProfileString("defaults", "lastcommand"), "Growth");
    EXPECT_EQ(PrivateProfile(dir.filePath("zenfold/TABULO.INI")).GetString("Defaults", "LastCommand"),
              "Growth");
    ASSERT_TRUE(app.RegionalSettings().WriteString("Intl", "iCurrDigits", "3"));
    EXPECT_EQ(PrivateProfile(dir.filePath("zenfold/REGIONAL.INI")).GetInt("intl", "ICURRDIGITS", 2), 3);
}

TEST(Application, TheNewestInstanceIsCurrentUntilItEnds) {
    Application outer;
    outer.SetTitle("outer");
    EXPECT_EQ(&App(), &outer);
    {
        Application inner;
        inner.SetTitle("inner");
        EXPECT_EQ(App().Title(), "inner");
    }
    EXPECT_EQ(App().Title(), "outer");

    // Instances may end in any order; the newest living one stays current.
    auto first = std::make_unique<Application>();
    auto second = std::make_unique<Application>();
    second->SetTitle("second");
    // The older instance goes first, from the middle of the list (outer, first, second), and
    // second must stay at its end.
    first.reset();
    EXPECT_EQ(&App(), second.get());
    second.reset();
    EXPECT_EQ(&App(), &outer);
}

TEST(Application, DialogColoursDefaultToGreyAndBlack) {
    Application app;
    EXPECT_EQ(app.DialogBackgroundColor(), QColor(192, 192, 192));
    EXPECT_EQ(app.DialogTextColor(), QColor(0, 0, 0));
    app.SetDialogBkColor(QColor(1, 2, 3), QColor(4, 5, 6));
    EXPECT_EQ(app.DialogBackgroundColor(), QColor(1, 2, 3));
    EXPECT_EQ(app.DialogTextColor(), QColor(4, 5, 6));
}

TEST(Application, RunCallsTheStartUpOperation) {
    struct StartUp : Application {
        int calls = 0;
        bool InitInstance() override {
            ++calls;
            // Even a false answer leaves the exit code at 0, because Run ignores what InitInstance
            // returns.
            return false;
        }
    } app;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.calls, 1);
}

// Run in a child process: under a file size limit, with the signal at its default, a write that
// exceeds the limit must come back as a failed write, not end the program.
TEST(ApplicationDeathTest, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lowered limit and the changed signal handling stay in the child. The 4000 characters
    // cannot fit in the 1024 bytes allowed, and the result travels back as the exit code.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            struct Writer : Application {
                // Starts as true so that exit code 0 proves the write was tried and failed; a Run
                // that skipped InitInstance would give 1.
                bool written = true;
                QString why;
                bool InitInstance() override {
                    written = WriteProfileString("Defaults", "Notes", QString(4000, u'x'), &why);
                    return true;
                }
            } app;
            app.SetProfileDirectory(dir.path());
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            app.Run();
            std::_Exit(!app.written && !app.why.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace appframe
