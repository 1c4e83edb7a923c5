// A Qt warning fails the test it happens in, unless the test entry point lists it for that test.
#include <QtGlobal>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(QtWarnings, AWarningOrCriticalMessageFailsTheRunningTest) {
    EXPECT_NONFATAL_FAILURE(qWarning("control %d is missing", 7), "Qt warning: control 7 is missing");
    EXPECT_NONFATAL_FAILURE(qCritical("no profile"), "Qt critical message: no profile");
}

TEST(QtWarnings, AListedWarningFailsOnlyTheTestsItIsListedFor) {
    EXPECT_NONFATAL_FAILURE(qWarning("a listed warning"), "Qt warning: a listed warning");
}

TEST(QtWarnings, AListedWarningIsOnlyPrinted) {
    qWarning("a listed warning, printed");
    qInfo("information is never a failure");
    qDebug("nor is a debug line");
}

} // namespace
