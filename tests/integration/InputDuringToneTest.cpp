#include "audiometry/Audiogram.h"
#include "audiometry/LevelBars.h"
#include "audiometry/LevelPlot.h"
#include "support/MonitorRecording.h"
#include "support/XServer.h"
#include "support/WaveBytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>

using namespace testing_support;

namespace {

// A real X server, input through it (xdotool), and the program asked what it shows through
// the driver plugin: what a student does while a tone plays must wait for the tone, in order.
class Program {
public:
    bool start(const QString &tmp, const QStringList &command = {QStringLiteral(VELMORA_ZEZEVAV)},
               const QString &locale = {})
    {
        m_display = m_x.display();
        if (m_display.isEmpty())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELMORA_TEST_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("velmoradriver"));
        env.insert(QStringLiteral("TMPDIR"), tmp);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        env.insert(QStringLiteral("VELMORA_CLASS_STORE"), tmp + QStringLiteral("/Classes.ini"));
        if (!locale.isEmpty()) {
            env.insert(QStringLiteral("LANG"), locale);
            env.insert(QStringLiteral("LC_ALL"), locale);
        }
        m_program.setProcessEnvironment(env);
        m_program.start(command.constFirst(), command.mid(1));
        return m_program.waitForStarted(10000);
    }

    ~Program()
    {
        m_program.kill();
        m_program.waitForFinished(3000);
    }

    QString ask(const QString &question, int timeoutMs = 20000)
    {
        m_program.write(question.toUtf8() + '\n');
        QElapsedTimer clock;
        clock.start();
        while (!m_program.canReadLine()) {
            if (clock.elapsed() > timeoutMs || !m_program.waitForReadyRead(timeoutMs))
                return QStringLiteral("no answer");
        }
        return QString::fromUtf8(m_program.readLine()).trimmed();
    }

    // Waits until nothing holds the program, then a little longer for held input to be handled.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            ask(QStringLiteral("idle"));
            QThread::msleep(150);
        }
        ask(QStringLiteral("idle"));
    }

    QRect rect(const QString &name)
    {
        for (int tries = 0; tries < 100; ++tries) {
            const QStringList f = ask(QStringLiteral("rect ") + name).split(u' ');
            if (f.size() == 5)
                return QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
            QThread::msleep(100);
        }
        return {};
    }

    int value(const QString &bar) { return ask(QStringLiteral("value ") + bar).section(u' ', 1).toInt(); }

    // "state cursor=0 boxes=1 …" as a map
    QString state(const QString &key)
    {
        static const QRegularExpression field(QStringLiteral("(\\w+)=(\\S*)"));
        const QString line = ask(QStringLiteral("state"));
        for (auto m = field.globalMatch(line); m.hasNext();) {
            const auto match = m.next();
            if (match.captured(1) == key)
                return match.captured(2);
        }
        return QStringLiteral("?");
    }

    // xdotool through the X server, as a hand on the mouse would
    void xdo(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(5000);
    }
    void clickAt(QPoint at)
    {
        xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
    }

    // pressed, held as a hand holds a click (or longer), released, while the pointer stays where it is
    void press(QPoint at, double seconds = 0.09)
    {
        xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("sleep"), QString::number(seconds), QStringLiteral("mouseup"),
             QStringLiteral("1")});
    }

    // the screen as the X server shows it
    QImage screen(const QRect &r)
    {
        Display *display = XOpenDisplay(m_display.toLatin1().constData());
        XImage *shot = display ? XGetImage(display, DefaultRootWindow(display), r.x(), r.y(), unsigned(r.width()),
                                           unsigned(r.height()), AllPlanes, ZPixmap)
                               : nullptr;
        QImage image(shot ? r.size() : QSize(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, QRgb(XGetPixel(shot, x, y)));
        if (shot)
            XDestroyImage(shot);
        if (display)
            XCloseDisplay(display);
        return image;
    }

    // what a window manager sends when the close box is clicked
    bool closeBox(const QString &title)
    {
        QProcess search;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        search.setProcessEnvironment(env);
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
        search.waitForFinished(5000);
        const Window window = search.readAllStandardOutput().trimmed().split('\n').value(0).toULong();
        Display *display = window ? XOpenDisplay(m_display.toLatin1().constData()) : nullptr;
        if (!display)
            return false;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
        XCloseDisplay(display);
        return sent;
    }

    QProcess &process() { return m_program; }

private:
    XServer m_x;
    QString m_display;
    QProcess m_program;
};

// the top arrow of a vertical bar, which raises a level bar's value
QPoint upArrow(const QRect &bar)
{
    return QPoint(bar.center().x(), bar.top() + std::min(bar.width(), bar.height()) / 3);
}

// Peaks of 20 ms blocks of the right channel, grouped into runs of one level, and where
// wanted the second of the recording at which each began.
std::vector<int> tonePeaks(const QByteArray &raw, std::vector<double> *starts = nullptr)
{
    const std::vector<std::int16_t> s = samples(raw);
    std::vector<int> blocks;
    for (std::size_t at = 0; at + 2 * 882 <= s.size(); at += 2 * 882) {
        int p = 0;
        for (std::size_t j = at; j < at + 2 * 882; j += 2)
            p = std::max(p, std::abs(int(s[j + 1])));
        blocks.push_back(p);
    }
    // a sine peaks at its amplitude in every whole block; a wizard page's steps lie 2 % apart
    const auto sameLevel = [](int level, int block) { return block > 50 && std::abs(level - block) <= block / 100; };
    // a server that drops a period now and then (PipeWire's null sink here) leaves a short
    // silence inside a tone, with a block or two around it that ring: they do not end the tone
    std::vector<int> runs;
    int level = 0;
    int length = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (length > 0 && !sameLevel(level, blocks[i])) {
            std::size_t resumes = i + 1;
            while (resumes < blocks.size() && resumes <= i + 3 && !sameLevel(level, blocks[resumes]))
                ++resumes;
            if (resumes < blocks.size() && resumes <= i + 3) {
                i = resumes - 1;
                continue;
            }
        }
        if (length > 0 && sameLevel(level, blocks[i])) {
            ++length;
        } else {
            level = blocks[i];
            length = 1;
            start = i;
        }
        // a run of 0.3 s or more is a tone of its own
        if (length == 15) {
            runs.push_back(level);
            if (starts)
                starts->push_back(double(start) * 0.02);
        }
    }
    return runs;
}

double decibels(int peak)
{
    return 20 * std::log10(peak);
}

// The level of the right ear's 50 Hz point on the audiogram's box as shown, or NaN.
double rightEar50Hz(const QImage &box)
{
    // inside the box's sunken line
    const QImage chart = box.copy(box.rect().adjusted(1, 1, -1, -1));
    const LevelPlot::Geometry geometry(chart.width(), chart.height());
    const int x = qRound(geometry.x(50));
    double sum = 0;
    int red = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (QColor(chart.pixel(x + dx, y)) == Audiogram::RightEarColor) {
                sum += y;
                ++red;
            }
    const LevelPlot::ValueAxis axis = LevelPlot::LevelAxis;
    return red ? axis.bottom + (geometry.y0() - sum / red) * axis.span / (chart.height() - 2 * LevelPlot::Margin)
               : std::nan("");
}

// the arrow that raises a horizontal bar's value
QPoint rightArrow(const QRect &bar)
{
    return QPoint(bar.right() - std::min(bar.width(), bar.height()) / 3, bar.center().y());
}

// Seconds in which something was heard, in 20 ms blocks: tones that follow each other at once
// add up, whatever their levels.
double soundingSeconds(const QByteArray &raw)
{
    const std::vector<std::int16_t> s = samples(raw);
    int loud = 0;
    for (std::size_t at = 0; at + 2 * 882 <= s.size(); at += 2 * 882) {
        int p = 0;
        for (std::size_t j = at; j < at + 2 * 882; ++j)
            p = std::max(p, std::abs(int(s[j])));
        loud += p > 50;
    }
    return loud * 0.02;
}

QString toneFolder(const QString &tmp)
{
    const QStringList folders = QDir(tmp).entryList({QStringLiteral("velmora-*")}, QDir::Dirs);
    return folders.isEmpty() ? QString() : QDir(tmp).filePath(folders.constFirst());
}

} // namespace

TEST(InputDuringTone, WaitsForTheToneInOrderAndOneFailureGivesOneMessage)
{
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no sound server was provided for this run (scripts/test provides one)";
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/deps installs them)";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    Program program;
    ASSERT_TRUE(program.start(tmp.path()));

    // the wizard: "Weiter ->" while the test tone plays opens the next page after the tone
    const QPoint first = program.rect(QStringLiteral("Weiter ->")).center();
    program.settle();
    program.clickAt(first);
    program.settle();
    const QPoint testTone = program.rect(QStringLiteral("Testton")).center();
    const QPoint next = program.rect(QStringLiteral("Weiter ->")).center();
    ASSERT_NE(testTone, QPoint());
    program.clickAt(testTone);
    QThread::msleep(200);
    program.clickAt(next);
    program.settle();
    EXPECT_EQ(program.state(QStringLiteral("windows")).count(QStringLiteral("Feinabstimmung")), 1);
    EXPECT_EQ(program.state(QStringLiteral("cursor")), QStringLiteral("0")) << "the hourglass stayed";
    EXPECT_EQ(QDir(toneFolder(tmp.path())).entryList(QDir::Files).join(u' ').toStdString(), "")
        << "the page's tone file stayed";
    program.clickAt(program.rect(QStringLiteral("Ok")).center());
    program.settle();
    program.clickAt(program.rect(QStringLiteral("Test starten")).center());
    program.settle();

    // "OK" during the first 50 Hz tone records that tone's level
    const QRect bar = program.rect(QStringLiteral("rVScroll1"));
    ASSERT_TRUE(bar.isValid());
    program.clickAt(upArrow(bar));
    QThread::msleep(150);
    program.clickAt(program.rect(QStringLiteral("rCm1")).center());
    program.settle();

    // three arrow clicks, the second and third during a tone: three tones, one level higher each
    const int before = program.value(QStringLiteral("rVScroll2"));
    {
        MonitorRecording recording(sink);
        ASSERT_TRUE(recording.started());
        for (int click = 0; click < 3; ++click) {
            program.clickAt(upArrow(bar));
            QThread::msleep(300);
        }
        program.settle();
        const std::vector<int> peaks = tonePeaks(recording.stop());
        std::string heard;
        for (int p : peaks)
            heard += std::to_string(p) + ' ';
        EXPECT_EQ(peaks.size(), 3u) << "one tone per click; peaks heard: " << heard;
        for (std::size_t i = 1; i < peaks.size(); ++i)
            EXPECT_NEAR(double(peaks[i]) / peaks[i - 1], std::pow(10.0, 1 / 20.0), 0.01) << "tone " << i;
    }
    // the inner bar counts from the top value down
    EXPECT_EQ(before - program.value(QStringLiteral("rVScroll2")), 3);

    // a tone that cannot be written, the arrow held: one message, one step
    const QString folder = toneFolder(tmp.path());
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("dummy.wav")));
    const int held = program.value(QStringLiteral("rVScroll2"));
    const QPoint arrow = upArrow(bar);
    program.xdo({QStringLiteral("mousemove"), QString::number(arrow.x()), QString::number(arrow.y()),
                 QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("1.2"),
                 QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(300);
    EXPECT_EQ(program.state(QStringLiteral("boxes")), QStringLiteral("1"));
    program.xdo({QStringLiteral("key"), QStringLiteral("Return")});
    QThread::msleep(1500);
    program.settle();
    EXPECT_EQ(program.state(QStringLiteral("boxes")), QStringLiteral("1")) << "one click, one message";
    EXPECT_EQ(held - program.value(QStringLiteral("rVScroll2")), 1) << "the bar moved by the click's step only";
    ASSERT_TRUE(QDir(folder).rmdir(QStringLiteral("dummy.wav")));

    // the audiogram shows the level "OK" was clicked in: the first tone's, not the one before
    // (an OK shows only once its bar has played)
    program.ask(QStringLiteral("click rCm2"));
    for (const char ear : {'r', 'l'}) {
        for (int i = ear == 'r' ? 3 : 1; i <= 11; ++i) {
            // the left ear a page further, so that its curve does not cover the right one
            program.ask(QStringLiteral("step %1VScroll%2%3").arg(ear).arg(i).arg(ear == 'l' ? " page" : ""));
            program.ask(QStringLiteral("click %1Cm%2").arg(ear).arg(i));
        }
    }
    program.settle();
    const QString shot = tmp.filePath(QStringLiteral("audiogram.png"));
    ASSERT_EQ(program.ask(QStringLiteral("grab Ausgabe ") + shot), QStringLiteral("grabbed"));
    // the bar starts at -5 above the 50 Hz threshold of 40 dB: one step up is 36 dB, and not the
    // level before the tone's was set
    EXPECT_NEAR(rightEar50Hz(QImage(shot)), 36, 0.5);

    program.ask(QStringLiteral("close"));
    const bool ended = program.process().waitForFinished(10000);
    EXPECT_TRUE(ended) << "still open: " << program.ask(QStringLiteral("state"), 2000).toStdString();
    EXPECT_EQ(program.process().exitCode(), 0);
}

namespace {

// One gesture at a person's pace, then nothing at all, not even a question to the program,
// until the sink has heard what followed: held input must be handled as the tone ends, by
// itself, and not wait for the next input to wake the program.
struct Gesture {
    const char *name;
    QStringList command;
    // before the gesture: real clicks ("click NAME") and the driver's own commands, each
    // answered, then a settle
    QStringList setup;
    QString target;
    QPoint (*aim)(const QRect &);
    int presses;           // 300 ms apart, all but the first during the tone
    double hold = 0.09;    // seconds each press is held
    QString closeTitle = {};  // the close box of this window 300 ms after the last press
    double toneSeconds;
    int tones;             // heard in all; after a hold, at most
    // after a hold: every tone one step on the row's scale from the one before
    double (*scale)(int peak) = nullptr;
    double step = 0;
    // Zezevav's first "OK" clicked this long after the press records the level then heard
    double okAfter = 0;
};

void PrintTo(const Gesture &row, std::ostream *out)
{
    *out << row.name;
}

QPoint centre(const QRect &r)
{
    return r.center();
}

QPoint downArrow(const QRect &bar)
{
    return QPoint(bar.center().x(), bar.bottom() - std::min(bar.width(), bar.height()) / 3);
}

// the track just below a vertical bar's top arrow, far above the thumb
QPoint upperTrack(const QRect &bar)
{
    return QPoint(bar.center().x(), bar.top() + bar.width() + 3);
}

class OneGesture : public ::testing::TestWithParam<Gesture> {};

TEST_P(OneGesture, IsHandledAsTheToneEndsWithNoFurtherInput)
{
    const Gesture &row = GetParam();
    const QString sink = qEnvironmentVariable("VELMORA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no sound server was provided for this run (scripts/test provides one)";
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/deps installs them)";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    Program program;
    ASSERT_TRUE(program.start(tmp.path(), row.command));
    for (const QString &step : row.setup) {
        program.settle();
        if (step.startsWith(QStringLiteral("click "))) {
            const QRect r = program.rect(step.mid(6));
            ASSERT_TRUE(r.isValid()) << qPrintable(step);
            program.clickAt(r.center());
        } else {
            ASSERT_FALSE(program.ask(step).endsWith(QStringLiteral(" none"))) << qPrintable(step);
        }
    }
    program.settle();
    const QRect target = program.rect(row.target);
    ASSERT_TRUE(target.isValid()) << qPrintable(row.target);
    const QPoint at = row.aim(target);
    const QRect ok = row.okAfter > 0 ? program.rect(QStringLiteral("rCm1")) : QRect();
    const QRect chart = row.okAfter > 0 ? program.rect(QStringLiteral("Ausgabe")) : QRect();
    program.xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    program.settle();

    MonitorRecording recording(sink);
    ASSERT_TRUE(recording.started());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < row.presses; ++i) {
        if (i > 0)
            QThread::msleep(300);
        program.press(at, row.hold);
    }
    if (row.okAfter > 0) {
        QThread::msleep(std::max(0, int(row.okAfter * 1000 - double(clock.elapsed()))));
        program.clickAt(ok.center());
    }
    if (!row.closeTitle.isEmpty()) {
        QThread::msleep(300);
        ASSERT_TRUE(program.closeBox(row.closeTitle));
        // the tone the presses started, and a little more
        const bool ended = program.process().waitForFinished(int(row.toneSeconds * 1000) + 3000);
        EXPECT_TRUE(ended) << "the close box during a tone left the program running";
        if (ended) {
            EXPECT_LT(clock.elapsed(), row.toneSeconds * 1000 + 300 + 300) << "ms from the press to the end";
            EXPECT_EQ(program.process().exitCode(), 0);
        }
    } else {
        // long enough for the expected tones, and for a bar running away to show it
        QThread::msleep(int(row.toneSeconds * 1000 * row.tones) + 2500);
    }
    const QByteArray raw = recording.stop();
    const double heard = soundingSeconds(raw);
    if (!row.scale) {
        EXPECT_NEAR(heard / row.toneSeconds, row.tones, 0.3) << "seconds heard: " << heard;
        return;
    }
    // held: it repeats, and the tone heard at the release is the last
    EXPECT_LE(heard / row.toneSeconds, row.tones + 0.3) << "seconds heard: " << heard;
    std::vector<double> starts;
    const std::vector<int> peaks = tonePeaks(raw, &starts);
    ASSERT_GE(peaks.size(), 2u) << "seconds heard: " << heard;
    for (std::size_t i = 1; i < peaks.size(); ++i)
        EXPECT_NEAR(row.scale(peaks[i]) - row.scale(peaks[i - 1]), row.step, row.step / 4) << "tone " << i;
    if (row.okAfter == 0)
        return;

    // the first tone is one step up from -5 above the 50 Hz threshold of 40 dB
    double level = 0;
    for (std::size_t i = 0; i < peaks.size() && starts[i] < row.okAfter; ++i)
        level = 36 + std::round(decibels(peaks[i]) - decibels(peaks[0]));
    // on to the audiogram by hand: each further bar and its "OK" come where the first ones are;
    // the left ear a step down, so that its points cover none of the right ear's
    for (int bar = 2; bar <= 22; ++bar) {
        program.clickAt(bar <= 11 ? upArrow(target) : downArrow(target));
        QThread::msleep(150);
        program.clickAt(ok.center());
        QThread::msleep(600);
    }
    double shown = std::nan("");
    for (QDeadlineTimer drawn(10000); std::isnan(shown) && !drawn.hasExpired(); QThread::msleep(200))
        shown = rightEar50Hz(program.screen(chart));
    EXPECT_NEAR(shown, level, 0.5) << "the level of the tone heard as \"OK\" was clicked";
}

// through the wizard to the first bar
const QStringList zezevavTest = {QStringLiteral("click Weiter ->"), QStringLiteral("click Weiter ->"),
                                 QStringLiteral("click Ok"), QStringLiteral("click Test starten")};
const QStringList zezevav = {QStringLiteral(VELMORA_ZEZEVAV)};
const QStringList tavoni = {QStringLiteral(VELMORA_CONTROLHOST), QStringLiteral(VELMORA_TAVONI)};
const QStringList tavoniTest = {QStringLiteral("click Test starten")};

// held over three half-second tones (or as long as asked): at most four, each one step on
Gesture held(const char *name, const QStringList &command, const QStringList &setup, const char *target,
             QPoint (*aim)(const QRect &), double (*scale)(int), double step, double hold = 1.6, double okAfter = 0)
{
    return {.name = name, .command = command, .setup = setup, .target = QString::fromUtf8(target), .aim = aim,
            .presses = 1, .hold = hold, .toneSeconds = 0.5, .tones = 4, .scale = scale, .step = step,
            .okAfter = okAfter};
}

INSTANTIATE_TEST_SUITE_P(
    Programs, OneGesture,
    ::testing::Values(
        Gesture{.name = "ZezevavLevelBarArrow",
                .command = {QStringLiteral(VELMORA_ZEZEVAV)},
                .setup = zezevavTest,
                .target = QStringLiteral("rVScroll1"),
                .aim = upArrow,
                .presses = 1,
                .toneSeconds = 0.5,
                .tones = 1},
        Gesture{.name = "DirazTwoClicksDuringATone",
                .command = {QStringLiteral(VELMORA_DIRAZ)},
                .setup = {QStringLiteral("set Sinusschwingung/QScrollBar/3 1")},
                .target = QStringLiteral("Wiedergabe"),
                .aim = centre,
                .presses = 3,
                .toneSeconds = 2,
                .tones = 3},
        Gesture{.name = "DirazCloseBoxDuringATone",
                .command = {QStringLiteral(VELMORA_DIRAZ)},
                .setup = {QStringLiteral("set Sinusschwingung/QScrollBar/3 1")},
                .target = QStringLiteral("Wiedergabe"),
                .aim = centre,
                .presses = 1,
                .closeTitle = QStringLiteral("Sinusschwingung"),
                .toneSeconds = 2,
                .tones = 1},
        Gesture{.name = "VarnikSecondLevelPageArrow",
                .command = {QStringLiteral(VELMORA_VARNIK)},
                .setup = {QStringLiteral("menu Voreinstellungen..."), QStringLiteral("click Weiter ->")},
                .target = QStringLiteral("Voreinstellungen - Feinabstimmung/QScrollBar/1"),
                .aim = rightArrow,
                .presses = 1,
                .toneSeconds = 0.5,
                .tones = 1},
        Gesture{.name = "TavoniBarInTheControlHost",
                .command = {QStringLiteral(VELMORA_CONTROLHOST), QStringLiteral(VELMORA_TAVONI)},
                .setup = {QStringLiteral("click Test starten")},
                .target = QStringLiteral("rVScroll1"),
                .aim = upArrow,
                .presses = 1,
                .toneSeconds = 0.5,
                .tones = 1},
        held("ZezevavLevelBarArrowHeld", zezevav, zezevavTest, "rVScroll1", upArrow, decibels, 1),
        held("ZezevavOkAfterAHeldArrow", zezevav, zezevavTest, "rVScroll1", upArrow, decibels, 1, 1.6, 4.5),
        held("TavoniTrackHeld", tavoni, tavoniTest, "rVScroll1", upperTrack, decibels, 3),
        // the pointer four page steps above the thumb: four tones, and there the thumb stays
        held("TavoniTrackHeldUpToThePointer", tavoni, tavoniTest, "rVScroll1", centre, decibels, 3, 3),
        held("ZezevavWizardPageArrowHeld", zezevav, {}, "Voreinstellungen - Lautstärke/QScrollBar/1", rightArrow,
             [](int peak) { return double(peak); }, 328)),
    [](const ::testing::TestParamInfo<Gesture> &info) { return std::string(info.param.name); });

// The threshold panel's level read-outs under a locale other than the suite's German, as a
// user of it sees them in the program and in the control host: at the start, and after "OK" on
// bars 1 to 3 and one step up on bar 4.
struct Panel {
    const char *name;
    QStringList command;
};

void PrintTo(const Panel &row, std::ostream *out)
{
    *out << row.name;
}

class ReadOuts : public ::testing::TestWithParam<Panel> {};

TEST_P(ReadOuts, ShowTheUsersDecimalSeparator)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is needed (scripts/deps installs it)";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    Program program;
    ASSERT_TRUE(program.start(tmp.path(), GetParam().command, QStringLiteral("en_US.UTF-8")));
    ASSERT_TRUE(program.rect(QStringLiteral("Label1")).isValid());
    const auto readOuts = [&] {
        QStringList shown;
        for (int bar = 1; bar <= LevelBars::Bars; ++bar)
            shown << program.ask(QStringLiteral("text Label%1").arg(bar)).section(u' ', 1);
        return shown.join(u' ').toStdString();
    };
    EXPECT_EQ(readOuts(), "35 20 9 0.5 -2 -5 -10.5 -9 -5 9 5");
    for (const char *click : {"Test starten", "Cm1", "Cm2", "Cm3"})
        program.ask(QStringLiteral("click ") + QLatin1String(click));
    program.ask(QStringLiteral("step VScroll4"));
    EXPECT_EQ(readOuts(), "35 20 9 1.5 -2 -5 -10.5 -9 -5 9 5");
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ReadOuts,
    ::testing::Values(Panel{"Limbra", {QStringLiteral(VELMORA_LIMBRA)}},
                      Panel{"PelliraInTheControlHost",
                            {QStringLiteral(VELMORA_CONTROLHOST), QStringLiteral(VELMORA_PELLIRA)}}),
    [](const ::testing::TestParamInfo<Panel> &info) { return std::string(info.param.name); });

} // namespace

