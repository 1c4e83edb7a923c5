#include "player/captionplayer.h"

#include "player/toursettings.h"
#include "player/tourtesting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tour {
namespace {

using namespace testsupport;

// Group 7 narrates T25 for ten seconds, then shows two buttons; its captions lie beside the sound.
TourContent CaptionedContent() {
    TourContent content;
    GroupScript& g7 = content.groups[7];
    g7.TopicNo = 7;
    g7.steps[0] = {Start("\\Topic25\\T25.wav"), Wait(4), Wait(10), Make(StatementKind::Clearstage),
                   SeeTime(5000)};
    g7.steps[5000] = {
        Buttons({QStringLiteral("\\Topic25\\i_up.png"), QStringLiteral("\\Topic25\\e&p_up.png")}),
        Make(StatementKind::EndSequence)};
    return content;
}

const char* const kCaptions = "WEBVTT\n\n"
                              "1\n00:00:01.000 --> 00:00:02.500\nPay your bills.\n\n"
                              "2\n00:00:03.000 --> 00:00:06.000\nOn time.\n";

class Captions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        content = CaptionedContent();
        rig = std::make_unique<ManualRig>(content);
        rig->engine.State().DataDir = data.path();
        rig->engine.Captions().report = [this](const QString& message) { reports << message; };
        WriteCaptions(kCaptions);
        rig->engine.Activated();
    }

    void WriteCaptions(const char* text) {
        ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Topic25")));
        QFile file(data.filePath(QStringLiteral("Topic25/T25.vtt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Opens group 7 and plays its introduction, noting the caption at each moment given (seconds
    // after the narration start, which is one interval after the group opens).
    QStringList PlayIntroductionNoting(const std::vector<double>& moments) {
        QStringList seen;
        for (double t : moments)
            rig->clock.At(kStart + 1 + t, [this, &seen] { seen << rig->controls.caption; });
        rig->engine.HotSpot_Click(7);
        rig->engine.Background_TransitionFinished();
        rig->clock.Advance(1.0);
        EXPECT_TRUE(rig->timers.Fire(7));
        return seen;
    }

    QTemporaryDir data;
    TourContent content;
    std::unique_ptr<ManualRig> rig;
    QStringList reports;
};

// Each cue is shown from its start to its end, to the millisecond on the engine's clock: the wait
// wakes for it between the step's own cues.
TEST_F(Captions, EachCueIsShownFromItsStartToItsEndOnTheEnginesClock) {
    rig->engine.Captions().SetShown(true);
    const QStringList seen =
        PlayIntroductionNoting({0.5, 0.999, 1.001, 2.499, 2.501, 3.001, 5.999, 6.001, 9.0});
    EXPECT_EQ(seen, (QStringList{"", "", "Pay your bills.", "Pay your bills.", "", "On time.", "On time.", "",
                                 ""}));
    EXPECT_EQ(rig->controls.captions, (QStringList{"Pay your bills.", "", "On time.", ""}));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Captions, ACaptionGoesWhenTheNarrationIsCutShort) {
    rig->engine.Captions().SetShown(true);
    QString atCut, afterCut = QStringLiteral("unset");
    rig->clock.At(kStart + 1 + 1.5, [&] {
        atCut = rig->controls.caption;
        rig->engine.Stage_Click();
        afterCut = rig->controls.caption;
    });
    PlayIntroductionNoting({});
    EXPECT_EQ(atCut, QStringLiteral("Pay your bills."));
    EXPECT_TRUE(afterCut.isEmpty());
    EXPECT_EQ(rig->controls.captions, (QStringList{"Pay your bills.", ""})); // and none after it
}

TEST_F(Captions, ACaptionGoesWhenTheWindowLosesTheFocus) {
    rig->engine.Captions().SetShown(true);
    QString atLoss;
    rig->clock.At(kStart + 1 + 1.5, [&] {
        atLoss = rig->controls.caption;
        rig->controls.active = false; // the wait's own check of the window finds it on its next pass
    });
    PlayIntroductionNoting({});
    EXPECT_EQ(atLoss, QStringLiteral("Pay your bills."));
    EXPECT_NEAR(rig->clock.Now(), kStart + 1 + 1.5, 1e-3);
    EXPECT_EQ(rig->controls.captions, (QStringList{"Pay your bills.", ""}));
}

// With captions off nothing is read and the waits wake as they always did: once per wait.
TEST_F(Captions, WithCaptionsOffNothingIsShownAndTheWaitsWakeOnlyForTheirTargets) {
    PlayIntroductionNoting({});
    EXPECT_TRUE(rig->controls.captions.isEmpty());
    EXPECT_EQ(rig->clock.wakeRequests, 2);
    EXPECT_TRUE(reports.isEmpty());
}

// Paused in the middle of a cue, the caption stays for the whole pause; resumed, every later cue
// keeps its place against the narration, which went on from where it was held.
TEST_F(Captions, APauseHoldsTheCaptionAndTheLaterCuesKeepTheirPlaces) {
    rig->engine.Captions().SetShown(true);
    rig->clock.At(kStart + 1 + 1.5, [&] { rig->engine.KeyPress('p'); });
    rig->clock.At(kStart + 1 + 1.5 + 30, [&] { rig->engine.KeyPress('p'); });
    std::vector<std::pair<QString, double>> changes;
    rig->controls.onCaption = [&](const QString& text) {
        changes.emplace_back(text, rig->clock.Now() - kStart - 1);
    };
    const QStringList seen = PlayIntroductionNoting({20.0, 31.0, 32.7, 33.5});
    EXPECT_EQ(seen, (QStringList{"Pay your bills.", "Pay your bills.", "", "On time."}));
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes[1].second, 2.5 + 30, 1e-3);
    EXPECT_NEAR(changes[2].second, 3.0 + 30, 1e-3);
    EXPECT_NEAR(changes[3].second, 6.0 + 30, 1e-3);
}

TEST_F(Captions, CTogglesThemAtAnyTimeAndTheNewChoiceIsPassedOn) {
    QList<bool> choices;
    rig->engine.Captions().onShownChanged = [&](bool shown) { choices << shown; };
    QStringList seen;
    rig->clock.At(kStart + 1 + 3.5, [&] {
        rig->engine.KeyPress('C'); // in the middle of a cue: shown at once
        seen << rig->controls.caption;
    });
    rig->clock.At(kStart + 1 + 4.5, [&] {
        rig->engine.KeyPress('c');
        seen << rig->controls.caption;
    });
    PlayIntroductionNoting({});
    EXPECT_EQ(seen, (QStringList{"On time.", ""}));
    EXPECT_EQ(choices, (QList<bool>{true, false}));
}

// A bad block is read past and named once, with its file and line; the other captions are shown.
TEST_F(Captions, ANarrationWithoutCaptionsShowsNoneAndABadBlockIsReportedOnce) {
    rig->engine.Captions().SetShown(true);
    QFile::remove(data.filePath(QStringLiteral("Topic25/T25.vtt")));
    PlayIntroductionNoting({1.5});
    EXPECT_TRUE(rig->controls.captions.isEmpty());
    EXPECT_TRUE(reports.isEmpty());

    // A fresh engine reads the files again (the captions of a run are read once).
    rig = std::make_unique<ManualRig>(content);
    rig->engine.State().DataDir = data.path();
    rig->engine.Captions().report = [this](const QString& message) { reports << message; };
    rig->engine.Captions().SetShown(true);
    WriteCaptions(
        "WEBVTT\n\n00:00:01.000 --> 00:00:02.500\nFine.\n\n00:00:03.000 -> 00:00:04.000\nBroken.\n");
    for (int run = 0; run < 2; ++run) {
        rig->clock.Set(kStart);
        rig->engine.State().Visited[7] = false;
        PlayIntroductionNoting({1.5});
        rig->engine.MainBut_Click();
    }
    EXPECT_TRUE(rig->controls.captions.contains(QStringLiteral("Fine.")));
    EXPECT_FALSE(rig->controls.captions.contains(QStringLiteral("Broken.")));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Topic25/T25.vtt:6:"))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QStringLiteral("that block is read past"))) << reports[0].toStdString();
}

// A folder where the file should be, and a file far larger than captions can be (one line of
// 50 MB): each is said once, shows nothing, and the large one is not read.
TEST_F(Captions, AFolderOrAnOversizedFileIsReportedAndShowsNothing) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "oversized");
        const QString path = data.filePath(QStringLiteral("Topic25/T25.vtt"));
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(50 * 1024 * 1024));
        }
        reports.clear();
        rig = std::make_unique<ManualRig>(content);
        rig->engine.State().DataDir = data.path();
        rig->engine.Captions().report = [this](const QString& message) { reports << message; };
        rig->engine.Captions().SetShown(true);
        PlayIntroductionNoting({1.5, 3.5});
        EXPECT_TRUE(rig->controls.captions.isEmpty());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(path)) << reports[0].toStdString();
        EXPECT_TRUE(
            reports[0].contains(folder ? QStringLiteral("cannot be read") : QStringLiteral("50.0 MB")))
            << reports[0].toStdString();
    }
}

TEST_F(Captions, EscapeDuringAnIntroductionActsAsAStageClickAndElsewhereDoesNothing) {
    // Where nothing plays, Escape changes nothing, not even the pressed button.
    rig->engine.State().PressedButton = 2;
    rig->engine.KeyPress(27);
    EXPECT_FALSE(rig->engine.State().AbortFlag);
    EXPECT_EQ(rig->engine.State().PressedButton, 2);
    rig->engine.State().PressedButton = 0;

    // As AClickDuringTheIntroductionLeadsToTheButtonsOneIntervalLater, with Escape for the click.
    rig->clock.At(kStart + 1 + 3, [&] { rig->engine.KeyPress(27); });
    const double before = rig->clock.Now();
    PlayIntroductionNoting({});
    EXPECT_NEAR(rig->clock.Now() - before, 1 + 3, 1e-3);
    EXPECT_TRUE(rig->sound.commands.back().second == SoundCommand::Stop);
    EXPECT_EQ(rig->engine.State().SeeTime, 5000);
    EXPECT_TRUE(rig->timers.IsOn(7));
    rig->clock.Advance(1.0);
    ASSERT_TRUE(rig->timers.Fire(7));
    EXPECT_TRUE(rig->controls[Button(2)].visible);
    EXPECT_FALSE(rig->controls[Button(3)].visible);
}

TEST(TourSettings, TheCaptionsAndSoundChoicesAreKeptInASmallIniWrittenWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rovex/rovex.ini"));
    EXPECT_FALSE(TourSettings::Load(path).captionsShown); // no file: the default
    ASSERT_TRUE(TourSettings{true}.Save(path));
    EXPECT_TRUE(TourSettings::Load(path).captionsShown);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Captions]\nShown=true\n\n[Sound]\nMuted=false\n"));
    file.close();
    ASSERT_TRUE((TourSettings{false, true}.Save(path)));
    EXPECT_FALSE(TourSettings::Load(path).captionsShown);
    EXPECT_TRUE(TourSettings::Load(path).muted);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("rovex"))).entryList(QDir::Files), QStringList{"rovex.ini"});

    // A folder that cannot be made is reported, and the old file stays.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(TourSettings{true}.Save(dir.filePath(QStringLiteral("blocked/rovex.ini"))));
}

TEST(TourSettings, TheFileLiesInTheUsersConfigurationFolder) {
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(TourSettings::DefaultPath(), dir.filePath(QStringLiteral("rovex/rovex.ini")));
    qputenv("XDG_CONFIG_HOME", old);
}

} // namespace
} // namespace tour
