#include "fxkit/soundcontrol.h"

#include "fxkit/vorbissound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace fxkit {
namespace {

// These tests are about a machine without a sound server; a test machine that has one is told to
// look for it where there is none, before anything in the process touches the audio system.
const bool kNoSoundServer = [] {
    qputenv("PULSE_SERVER", "unix:/nonexistent/fxkit-test-no-sound-server");
    return true;
}();

QByteArray WaveFile(int samples) {
    QByteArray data;
    const auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            data.append(char(v >> (8 * i) & 0xFF));
    };
    const auto put16 = [&](quint16 v) {
        data.append(char(v & 0xFF));
        data.append(char(v >> 8));
    };
    data.append("RIFF");
    put32(36 + 2 * samples);
    data.append("WAVEfmt ");
    put32(16);
    put16(1);     // PCM
    put16(1);     // mono
    put32(8000);  // samples a second
    put32(16000); // bytes a second
    put16(2);     // bytes a frame
    put16(16);    // bits a sample
    data.append("data");
    put32(2 * samples);
    for (int i = 0; i < samples; ++i)
        put16(static_cast<quint16>((i % 40 < 20) ? 8000 : -8000));
    return data;
}

class SoundControlTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kNoSoundServer);
        Write(QStringLiteral("Topic1/T1.wav"), WaveFile(4000));
        static constexpr char kBroken[] = "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\xff";
        Write(QStringLiteral("Topic1/broken.wav"), QByteArray(kBroken, sizeof kBroken - 1));
        Write(QStringLiteral("Topic1/empty.wav"), QByteArray());
        // A long sound stored compressed: a quarter second of tone, 2,000 frames at 8,000 Hz.
        QFile tone(QStringLiteral(FXKIT_TESTDATA "/tone.ogg"));
        ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
        toneOgg_ = tone.readAll();
        Write(QStringLiteral("Topic2/T2.ogg"), toneOgg_);
        Write(QStringLiteral("Topic2/cut.ogg"), toneOgg_.left(toneOgg_.size() / 2));
        Write(QStringLiteral("Topic2/garbage.ogg"), QByteArray("OggS") + QByteArray(200, '\x5a'));
    }

    void Write(const QString& relative, const QByteArray& bytes) {
        QDir(dir_.path()).mkpath(QFileInfo(relative).path());
        QFile file(dir_.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
    QByteArray toneOgg_;
};

TEST_F(SoundControlTest, OpenFindsTheFileIgnoringCaseAndCloseForgetsIt) {
    SoundControl sound;
    sound.SetFileName(dir_.path() + QStringLiteral("\\TOPIC1\\t1.WAV"));
    EXPECT_FALSE(sound.isOpen());
    sound.SendCommand(SoundControl::Open);
    EXPECT_TRUE(sound.isOpen());
    sound.SendCommand(SoundControl::Close);
    EXPECT_FALSE(sound.isOpen());
    sound.SetFileName(dir_.path() + QStringLiteral("\\Topic1\\missing.wav"));
    sound.SendCommand(SoundControl::Open);
    EXPECT_FALSE(sound.isOpen());
}

// Every file against every order of commands, with events handled between them so that loading
// and the audio system's failures happen in the middle: nothing blocks, nothing crashes, and a
// stopped or closed sound is not playing.
TEST_F(SoundControlTest, AnyCommandsInAnyOrderNeverHangOrCrash) {
    const std::vector<std::vector<int>> sequences{
        {4, 7, 6, 1},    {7, 6, 1, 4},      {4, 7, 7, 7, 10, 6},  {1, 1, 6, 7, 4, 4, 7},
        {4, 7, 1, 7, 6}, {10, 4, 10, 7, 1}, {4, 99, -1, 0, 7, 1}, {4, 7},
    };
    const QStringList files{QStringLiteral("Topic1/T1.wav"),      QStringLiteral("Topic1/broken.wav"),
                            QStringLiteral("Topic1/empty.wav"),   QStringLiteral("Topic1/missing.wav"),
                            QStringLiteral("Topic2/T2.wav"),      QStringLiteral("Topic2/cut.ogg"),
                            QStringLiteral("Topic2/garbage.ogg"), QString()};
    for (const QString& file : files) {
        for (const auto& sequence : sequences) {
            SoundControl sound;
            sound.SetFileName(file.isEmpty() ? QString() : dir_.filePath(file));
            for (const int command : sequence) {
                sound.SendCommand(command);
                QTest::qWait(5);
                if (command == SoundControl::Stop || command == SoundControl::Close) {
                    EXPECT_FALSE(sound.isPlaying()) << file.toStdString() << " after " << command;
                }
            }
        }
    }
}

TEST_F(SoundControlTest, DestroyedWhilePlayingOrLoading) {
    for (const char* file : {"Topic1/T1.wav", "Topic2/T2.wav"}) {
        for (const int wait : {0, 20}) {
            auto sound = std::make_unique<SoundControl>();
            sound->SetFileName(dir_.filePath(QString::fromLatin1(file)));
            sound->SendCommand(SoundControl::Open);
            sound->SendCommand(SoundControl::Play);
            QTest::qWait(wait);
            sound.reset();
            QTest::qWait(5);
        }
    }
    SUCCEED() << "no crash and no hang";
}

// A sound server as far as a short sound is concerned: it starts a stream once it holds a
// buffer's worth of bytes (or the stream is drained), plays it in real time after its latency,
// and a stream stopped before that loses what was not played yet. This is what lost the click
// when the stream was closed as soon as its last byte had been handed over.
class ServerLikeOutput final : public SoundOutput {
public:
    struct Stream {
        Format format;
        QByteArray bytes;
        qint64 startedMs = 0;
        qint64 stoppedMs = -1;
    };
    static constexpr int kBuffer = 6396; // what the server said for a 22050 Hz mono stream
    static constexpr int kLatencyMs = 100;

    explicit ServerLikeOutput(std::vector<Stream>& streams)
        : streams_(streams) {
        clock_.start();
    }
    bool Start(const Format& format, const QByteArray* bytes) override {
        streams_.push_back({format, *bytes, clock_.elapsed(), -1});
        open_ = true;
        return true;
    }
    void Stop() override {
        if (open_)
            streams_.back().stoppedMs = clock_.elapsed();
        open_ = false;
    }
    void Suspend() override {}
    void Resume() override {}
    void SetVolume(double) override {}
    int BufferBytes() const override { return streams_.empty() ? 0 : kBuffer; }

    // Bytes of a stream that were played before it was stopped.
    static qint64 Played(const Stream& stream) {
        if (stream.bytes.size() < kBuffer || stream.stoppedMs < 0)
            return 0;
        const qint64 ms = stream.stoppedMs - stream.startedMs - kLatencyMs;
        return std::clamp<qint64>(ms * stream.format.BytesPerSecond() / 1000, 0, stream.bytes.size());
    }

private:
    std::vector<Stream>& streams_;
    QElapsedTimer clock_;
    bool open_ = false;
};

TEST_F(SoundControlTest, AClickShorterThanTheServersBufferIsHeardWholeEachTime) {
    Write(QStringLiteral("generic/clickt.wav"), WaveFile(360)); // 45 ms at 8000 Hz
    std::vector<ServerLikeOutput::Stream> streams;
    MemorySound click(std::make_unique<ServerLikeOutput>(streams));
    ASSERT_TRUE(click.Open(dir_.filePath(QStringLiteral("GENERIC/ClickT.wav"))));
    const QByteArray samples = WaveFile(360).mid(44);
    for (int play = 0; play < 3; ++play) {
        click.Play();
        EXPECT_TRUE(click.isPlaying());
        // A second click while the first is still held starts it over from the beginning.
        if (play == 1) {
            QTest::qWait(20);
            click.Play();
        }
        // Held until it has been heard; on a loaded machine the timers may come late.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !click.isPlaying(); }, click.HoldMs() + 5000));
    }
    ASSERT_EQ(streams.size(), 4u);
    for (const ServerLikeOutput::Stream& stream : streams) {
        EXPECT_TRUE(stream.bytes.startsWith(samples));
        EXPECT_GE(stream.bytes.size(), ServerLikeOutput::kBuffer);
        EXPECT_EQ(stream.bytes.count(char(0)) >= stream.bytes.size() - samples.size(), true);
    }
    // The click cut short by the next one is the only one not heard whole.
    EXPECT_GE(ServerLikeOutput::Played(streams[0]), samples.size());
    EXPECT_GE(ServerLikeOutput::Played(streams[2]), samples.size());
    EXPECT_GE(ServerLikeOutput::Played(streams[3]), samples.size());
}

TEST_F(SoundControlTest, AClickStopsAtOnceWhenToldAndReadsOnlyPcmWaves) {
    std::vector<ServerLikeOutput::Stream> streams;
    MemorySound click(std::make_unique<ServerLikeOutput>(streams));
    EXPECT_FALSE(click.Open(dir_.filePath(QStringLiteral("Topic1/broken.wav"))));
    EXPECT_FALSE(click.Open(dir_.filePath(QStringLiteral("Topic1/empty.wav"))));
    EXPECT_FALSE(click.Open(dir_.filePath(QStringLiteral("Topic1/missing.wav"))));
    click.Play(); // nothing open: nothing played
    EXPECT_TRUE(streams.empty());
    ASSERT_TRUE(click.Open(dir_.filePath(QStringLiteral("Topic1/T1.wav"))));
    click.Play();
    click.Stop();
    EXPECT_FALSE(click.isPlaying());
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_GE(streams[0].stoppedMs, 0);
    click.Close();
    EXPECT_FALSE(click.isOpen());
}

// Without a sound server the system output refuses the stream: nothing plays, nothing blocks.
TEST_F(SoundControlTest, AClickWithoutASoundServerIsSilent) {
    MemorySound click;
    ASSERT_TRUE(click.Open(dir_.filePath(QStringLiteral("Topic1/T1.wav"))));
    click.Play();
    QTest::qWait(20);
    click.Stop();
    EXPECT_FALSE(click.isPlaying());
}

// The scripts name every sound as a WAV file; a narration stored compressed beside that name is
// what opens, and a name with neither file opens nothing.
TEST_F(SoundControlTest, AWavNameOpensTheOggStoredInItsPlace) {
    SoundControl sound;
    sound.SetFileName(dir_.path() + QStringLiteral("\\TOPIC2\\t2.wav"));
    sound.SendCommand(SoundControl::Open);
    EXPECT_TRUE(sound.isOpen());
    sound.SetFileName(dir_.path() + QStringLiteral("\\Topic2\\cut.wav.wav"));
    sound.SendCommand(SoundControl::Open);
    EXPECT_FALSE(sound.isOpen());
}

TEST_F(SoundControlTest, AnOggSoundDecodesWholeOrNotAtAll) {
    const struct {
        const char* file;
        VorbisSound::Status status;
        qint64 frames;
    } rows[] = {
        {"Topic2/T2.ogg", VorbisSound::Status::Ready, 2000},
        {"Topic2/cut.ogg", VorbisSound::Status::Error, 0}, // half a file: not half a sound
        {"Topic2/garbage.ogg", VorbisSound::Status::Error, 0},
        {"Topic2/missing.ogg", VorbisSound::Status::Error, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        VorbisSound sound(dir_.filePath(QString::fromLatin1(row.file)));
        EXPECT_EQ(sound.status(), VorbisSound::Status::Loading);
        sound.Play(); // asked for before it is decoded
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.status() != VorbisSound::Status::Loading; }, 5000));
        EXPECT_EQ(sound.status(), row.status);
        EXPECT_EQ(sound.frames(), row.frames);
        sound.Stop();
        EXPECT_FALSE(sound.isPlaying());
    }
    EXPECT_TRUE(VorbisSound::IsOggFile(dir_.filePath(QStringLiteral("Topic2/T2.ogg"))));
    EXPECT_FALSE(VorbisSound::IsOggFile(dir_.filePath(QStringLiteral("Topic1/T1.wav"))));
}

} // namespace
} // namespace fxkit
