#include "audiometry/Modtest.h"
#include "common/ModPlay.h"
#include "core/ModWave.h"
#include "platform/MMControl.h"
#include "core/TempFiles.h"
#include "platform/WavePlayer.h"
#include "support/MonitorRecording.h"
#include "support/WaveBytes.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

#include <csignal>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

using namespace testing_support;

namespace {

struct ToneStats {
    int peakLeft = 0;
    int peakRight = 0;
    int level = 0;               // the typical peak of the sounding frames, past edges a resampler rings at
    double soundingSeconds = 0;  // from the first to the last clearly audible frame
    double audibleSeconds = 0;   // the clearly audible frames alone
};

ToneStats analyse(const QByteArray &raw)
{
    const std::vector<std::int16_t> s = samples(raw);
    ToneStats stats;
    std::ptrdiff_t first = -1, last = -1;
    std::vector<int> blockPeaks;
    int blockPeak = 0;
    for (std::size_t j = 0; j + 1 < s.size(); j += 2) {
        const std::ptrdiff_t frame = std::ptrdiff_t(j / 2);
        const int loudest = std::max(std::abs(int(s[j])), std::abs(int(s[j + 1])));
        stats.peakLeft = std::max(stats.peakLeft, std::abs(int(s[j])));
        stats.peakRight = std::max(stats.peakRight, std::abs(int(s[j + 1])));
        if (loudest > 100) {
            stats.audibleSeconds += 1 / 44100.0;
            if (first < 0)
                first = frame;
            last = frame;
        }
        blockPeak = std::max(blockPeak, loudest);
        if (frame % 441 == 440) {
            if (blockPeak > 100)
                blockPeaks.push_back(blockPeak);
            blockPeak = 0;
        }
    }
    if (first >= 0)
        stats.soundingSeconds = double(last - first + 1) / 44100.0;
    if (!blockPeaks.empty()) {
        std::nth_element(blockPeaks.begin(), blockPeaks.begin() + std::ptrdiff_t(blockPeaks.size() / 2), blockPeaks.end());
        stats.level = blockPeaks[blockPeaks.size() / 2];
    }
    return stats;
}

QString writeTone(const SampleChunks &chunks, std::int32_t sampleCount)
{
    WaveFormat format;
    FillStandardFormat(format);
    const QString file = platform::soundFilePath();
    ModWave::WriteWaveFile(file, format, chunks, sampleCount);
    return file;
}

// How long a sine of that length and peak is above the threshold: not near its zeros.
double audibleSeconds(double seconds, int peak)
{
    return peak ? seconds * (1 - 2 * std::asin(100.0 / peak) / M_PI) : 0;
}

// How much of a second the test server may drop or delay by itself. PipeWire's null sink on a
// virtual machine loses or delays a period now and then with any client (paplay and pw-play as
// well: up to about 100 ms a second here); PulseAudio's, without rewinds, plays every sample.
double glitchesPerSecond()
{
    static const double glitches = [] {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        info.waitForFinished(5000);
        return info.readAllStandardOutput().contains("PipeWire") ? 0.12 : 0.0;
    }();
    return glitches;
}

// The panels' sequence; returns how long "Sound" took, in seconds.
double playAsAPanelDoes(const QString &file)
{
    platform::MMControl control;
    QElapsedTimer clock;
    clock.start();
    ModPlay::PlayWaveFile(control, file, ModPlay::SoundOnly);
    return clock.elapsed() / 1000.0;
}

// Whether this process still has the file open (Linux removes open files all the same).
bool heldOpen(const QString &file)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            return true;
    return false;
}

// A PCM WAV file of one sine on every channel (or silence at amplitude 0), in any format.
QString writeSine(int rate, int channels, int bits, double seconds, double amplitude)
{
    const int frames = int(rate * seconds);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * 1000 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                data.append(char(quint8(128 + std::lround(v))));
            } else {
                const qint16 sample = qint16(std::lround(v));
                data.append(reinterpret_cast<const char *>(&sample), 2);
            }
        }
    }
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    const int block = channels * bits / 8;
    const QByteArray file = "RIFF" + le32(quint32(36 + data.size())) + "WAVEfmt " + le32(16) + le16(1)
                            + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * block))
                            + le16(quint16(block)) + le16(quint16(bits)) + "data" + le32(quint32(data.size())) + data;
    const QString path = platform::soundFilePath();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return {};
    return path;
}

// Holds the sound thread still for a while, as a busy machine may, so that its stream runs dry;
// the sound server's client threads longer, so that the news of it comes only once the sound
// thread has gone on: an end of the sound must not be taken from that news.
void stallSoundThreads(int ms)
{
    static pid_t soundThread = 0;
    static int stallMs = 0;
    stallMs = ms;
    struct sigaction action {};
    action.sa_handler = [](int) {
        const int here = pid_t(syscall(SYS_gettid)) == soundThread ? stallMs : stallMs + 300;
        const timespec pause{here / 1000, (here % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
    };
    sigaction(SIGUSR2, &action, nullptr);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray name = readFile(tasks.filePath(tid + QStringLiteral("/comm"))).trimmed();
        if (name == "velmora-sound")
            soundThread = tid.toInt();
        if (name == "velmora-sound" || name == "threaded-ml")
            syscall(SYS_tgkill, getpid(), tid.toInt(), SIGUSR2);
    }
}

} // namespace

// Its own process: the first tone of a program whose stream was never opened.
TEST(FirstTone, PlaysWholeWhileTheStreamStillWarms)
{
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no sound server was provided for this run (scripts/test provides one)";
    const QString file = writeSine(44100, 2, 16, 2.0, 16000);
    MonitorRecording recording(sink);
    const double returnedAfter = playAsAPanelDoes(file);
    const ToneStats stats = analyse(recording.stop());
    EXPECT_TRUE(QFile::remove(file));
    EXPECT_GE(returnedAfter, 1.95);
    EXPECT_NEAR(stats.soundingSeconds, 2.0, 0.05) << "the first tone is heard whole";
}

// Sounds in other formats and a stream that runs dry: each heard whole and nothing else heard.
TEST(Playback, EverySoundIsHeardWholeAndSilenceIsSilent)
{
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no sound server was provided for this run (scripts/test provides one)";
    platform::WavePlayer::prepare();
    QThread::msleep(2500);
    struct Row {
        const char *name;
        int rate, channels, bits;
        double amplitude;  // in the file's own units
        double seconds;
        int stallMs;       // the sound thread held still this long, half a second in
        int expectedPeak;  // at the sink, 16-bit
    };
    const Row rows[] = {
        {"8-bit silence after a 16-bit tone: a new stream warms with silence", 22050, 1, 8, 0, 0.3, 0, 0},
        {"8-bit mono at 22050 Hz", 22050, 1, 8, 100, 0.6, 0, 100 * 256},
        {"the standard format again after it", 44100, 2, 16, 12000, 0.6, 0, 12000},
        {"a stream that runs dry halfway", 44100, 2, 16, 12000, 1.5, 400, 12000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = writeSine(row.rate, row.channels, row.bits, row.seconds, row.amplitude);
        ASSERT_FALSE(file.isEmpty());
        MonitorRecording recording(sink);
        ASSERT_TRUE(recording.started());
        std::thread stall;
        if (row.stallMs)
            stall = std::thread([&] {
                QThread::msleep(500);
                stallSoundThreads(row.stallMs);
            });
        const double returnedAfter = playAsAPanelDoes(file);
        if (stall.joinable())
            stall.join();
        const ToneStats stats = analyse(recording.stop());
        EXPECT_TRUE(QFile::remove(file));
        EXPECT_GE(returnedAfter, row.seconds * 0.95) << "Sound returned before the sound had played";
        // silence must be silent to the last sample; a sound is judged past its edges
        const int heard = row.expectedPeak ? stats.level : std::max(stats.peakLeft, stats.peakRight);
        EXPECT_NEAR(heard, row.expectedPeak, row.expectedPeak * 0.05 + 1);
        EXPECT_NEAR(stats.audibleSeconds, audibleSeconds(row.seconds, row.expectedPeak),
                    0.08 + glitchesPerSecond() * row.seconds)
            << "the whole sound, and nothing else";
    }
}

TEST(Playback, TestToneArrivesAtTheSinkAndSoundReturnsAfterIt)
{
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no sound server was provided for this run (scripts/test provides one)";
    ASSERT_FALSE(QMediaDevices::defaultAudioOutput().isNull()) << "the private server offers no output";
    // as a program does at start: the stream is open before the first tone
    platform::WavePlayer::prepare();
    QThread::msleep(2500);

    struct Row {
        const char *name;
        std::int32_t sampleCount;
        int expectedPeak;
        double seconds;
    };
    // 1000 Hz at 54 dB above a reference of 64 on the right ear: the loudest test tone
    const double amplitude = std::pow(10.0, 54.0 / 20.0) * 64;
    const Row rows[] = {
        {"test tone declaring half a second", 44100, int(std::lround(amplitude)), 0.5},
        {"the same tone declaring all two seconds", 176400, int(std::lround(amplitude)), 2.0},
        // a stream that ran dry starts again only from a full buffer
        {"a tone shorter than the stream's buffer", 8820, int(std::lround(amplitude)), 0.05},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SampleChunks chunks;
        Modtest::MakeToneRight(64, 3.f, 51.f, 1000.f, chunks);
        const QString file = writeTone(chunks, row.sampleCount);

        MonitorRecording recording(sink);
        ASSERT_TRUE(recording.started()) << "parec did not start";
        const double returnedAfter = playAsAPanelDoes(file);
        EXPECT_FALSE(heldOpen(file)) << "the player still holds the file after Sound";
        EXPECT_TRUE(QFile::remove(file));
        const ToneStats stats = analyse(recording.stop());

        EXPECT_GE(returnedAfter, row.seconds * 0.95) << "Sound returned before the tone had played";
        // the second tone follows the first at once, as a student's next click does
        EXPECT_LT(returnedAfter, row.seconds + 0.3) << "Sound held the program past the tone";
        EXPECT_EQ(stats.peakLeft, 0) << "left ear must stay silent";
        EXPECT_NEAR(stats.level, row.expectedPeak, row.expectedPeak * 0.02);
        EXPECT_NEAR(stats.soundingSeconds, row.seconds, 0.1);
    }
}

// Whatever came before the student's click: a pause of any length, in which the stream ran dry,
// the sound server going away and coming back, another output chosen as the default. The tone
// is heard from its first sample to its last, on the output that is the default then, and holds
// the program to its end and no longer.
TEST(Playback, EveryToneIsHeardWholeWhateverCameBefore)
{
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    const QString otherSink = qEnvironmentVariable("VELMORA_TEST_OTHER_SINK");
    const QString restart = qEnvironmentVariable("VELMORA_TEST_RESTART");
    if (sink.isEmpty() || otherSink.isEmpty() || restart.isEmpty())
        GTEST_SKIP() << "no sound server with two outputs that the test may restart was provided "
                        "(scripts/test provides one)";
    const auto pactl = [](const QStringList &arguments) { return QProcess::execute(QStringLiteral("pactl"), arguments); };
    const auto chooseOutput = [&](const QString &name) { return pactl({QStringLiteral("set-default-sink"), name}); };
    struct Row {
        const char *name;
        std::function<void()> before;
        double seconds;
        bool otherOutput;
    };
    const Row rows[] = {
        {"after a pause of a tenth of a second", [] { QThread::msleep(100); }, 1.0, false},
        {"after a pause of two seconds", [] { QThread::msleep(2000); }, 1.0, false},
        // longer than the time the program allows a server that does not answer
        {"a five-second tone after a pause of ten seconds", [] { QThread::msleep(10000); }, 5.0, false},
        {"at once after the sound server came back",
         [&] { EXPECT_EQ(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), restart}), 0); }, 1.0, false},
        {"after the student chose another output (headphones plugged in)", [&] { EXPECT_EQ(chooseOutput(otherSink), 0); },
         1.0, true},
    };
    const QString warmUp = writeSine(44100, 2, 16, 0.2, 12000);
    playAsAPanelDoes(warmUp);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = writeSine(44100, 2, 16, row.seconds, 12000);
        ASSERT_FALSE(file.isEmpty());
        row.before();
        MonitorRecording recording(row.otherOutput ? otherSink : sink);
        ASSERT_TRUE(recording.started());
        const double returnedAfter = playAsAPanelDoes(file);
        const ToneStats stats = analyse(recording.stop());
        EXPECT_TRUE(QFile::remove(file));
        EXPECT_GE(returnedAfter, row.seconds - 0.05) << "Sound returned before the tone had played";
        EXPECT_LT(returnedAfter, row.seconds + 0.3 + glitchesPerSecond() * row.seconds)
            << "Sound held the program past the tone";
        EXPECT_NEAR(stats.level, 12000, 600);
        // and the few frames of a sine near its zeros that the count takes or leaves
        const double slack = (glitchesPerSecond() + 0.002) * row.seconds + 0.005;
        EXPECT_NEAR(stats.soundingSeconds, row.seconds, slack) << "the tone from its first sample to its last";
        EXPECT_GT(stats.audibleSeconds, audibleSeconds(row.seconds, 12000) - slack) << "the tone is missing inside";
    }
    EXPECT_EQ(chooseOutput(sink), 0);
}

TEST(Playback, AnOutputThatTakesNothingHoldsSoundOnlyBrieflyPastTheTone)
{
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no sound server was provided for this run (scripts/test provides one)";
    SampleChunks chunks;
    Modtest::MakeToneBoth(16384, 1000, chunks);
    const QString file = writeTone(chunks, 88200);
    const auto suspend = [&](bool on) {
        return QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("suspend-sink"), sink,
                                                           QString::number(on ? 1 : 0)});
    };
    ASSERT_EQ(suspend(true), 0);
    const double seconds = playAsAPanelDoes(file);
    EXPECT_EQ(suspend(false), 0);
    EXPECT_LT(seconds, 1.0 + 1.6) << "a one-second tone into a suspended sink";
    // and the next tone is heard again, whole
    MonitorRecording recording(sink);
    EXPECT_GE(playAsAPanelDoes(file), 0.95);
    EXPECT_GT(peak(samples(recording.stop())), 16000);
    EXPECT_TRUE(QFile::remove(file));
}

TEST(NoServer, SoundReturnsPromptlyWithoutError)
{
    if (qEnvironmentVariableIsEmpty("VELMORA_NO_SERVER"))
        GTEST_SKIP() << "runs only with the sound server pointed nowhere";
    SampleChunks chunks;
    Modtest::MakeToneBoth(16384, 1000, chunks);
    const QString file = writeTone(chunks, 176400);
    double seconds = -1;
    EXPECT_NO_THROW(seconds = playAsAPanelDoes(file));
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 1.5);
    EXPECT_TRUE(QFile::remove(file));
}
