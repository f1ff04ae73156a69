#include "WavePlayer.h"

#include "platform/NestedLoops.h"
#include "core/WaveFormat.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <pulse/pulseaudio.h>

#include <atomic>
#include <functional>
#include <memory>

namespace platform {

namespace {
// an output that stops taking data lets the caller go this long after the sound's length
constexpr qint64 UnheardMs = 1000;
constexpr qint64 StalledMs = 500;
// however slowly the output takes the data
constexpr qint64 LongestDelayMs = 3000;
constexpr int FeedIntervalMs = 2;
constexpr int RetryMs = 50;
// what the server holds ahead: enough to ride out a busy moment, little enough to start at once
constexpr pa_usec_t BufferMs = 250;

quint32 u32At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
} // namespace

bool WavePlayer::parse(const QByteArray &file, Pcm &out)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = u32At(file, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > file.size())
                return false;
            const quint16 tag = u16At(file, body);
            const quint16 channels = u16At(file, body + 2);
            const quint32 rate = u32At(file, body + 4);
            const quint16 bits = u16At(file, body + 14);
            if (tag != 1 || channels == 0 || rate == 0 || (bits != 16 && bits != 8))
                return false;
            out.format.setChannelCount(channels);
            out.format.setSampleRate(int(rate));
            out.format.setSampleFormat(bits == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            // as standard players do: the declared size counts, not what follows it
            const qsizetype present = file.size() - body;
            qsizetype length = qMin<qsizetype>(qsizetype(size), present);
            length -= length % out.format.bytesPerFrame();
            out.data = file.mid(body, length);
            return true;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return false;
}

namespace {

// One sound, between the program thread that asks for it and the sound thread that plays it.
// The queued call that posts it orders what the program thread wrote before against the sound
// thread's reads.
struct Job {
    // the program thread's before posting, then the sound thread's alone
    QByteArray data;
    // written by the program thread before posting, only read after
    QAudioFormat format;
    // written by the program thread before posting, only read after, by both
    qint64 durationMs = 0;
    // set by the sound thread once it found the output and feeds it; the wait reads it (atomic)
    std::atomic<bool> started{false};
    // set by the program thread when it stops waiting; the sound thread reads it (atomic)
    std::atomic<bool> abandoned{false};
    // released once by the sound thread when the sound has ended or cannot start; the program
    // thread's wait takes it
    QSemaphore done;
};

// The connection to the sound server and one playback stream, driven from the sound thread.
// PulseAudio's client library is spoken by PulseAudio and by PipeWire's PulseAudio server alike.
// Qt 6.4's sink is not used: it drains its stream at every underrun, which PipeWire's server takes
// for the end of the stream (it stops taking data for a while and skips the start of what comes
// next), and it connects again to a server that went away only once, three seconds later.
class Connection {
public:
    ~Connection() { close(); }

    // Waits for the server's answer until `deadline`, or for as long as `keepWaiting` holds.
    bool connect(const QDeadlineTimer &deadline, const std::function<bool()> &keepWaiting)
    {
        if (!m_loop) {
            m_loop = pa_threaded_mainloop_new();
            if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
                pa_threaded_mainloop_free(m_loop);
                m_loop = nullptr;
            }
            if (!m_loop)
                return false;
        }
        const Lock lock(m_loop);
        if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
            return true;
        // a server that went away takes its connection with it: a new one, at once
        while (keepWaiting() && !deadline.hasExpired()) {
            dropContext();
            m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), clientName().constData());
            if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
                if (!retryRefused(lock, deadline))
                    break;
                continue;
            }
            pa_context_state_t state;
            while ((state = pa_context_get_state(m_context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)
                   && keepWaiting() && !deadline.hasExpired())
                lock.pause();
            if (state == PA_CONTEXT_READY) {
                m_everConnected = true;
                return true;
            }
            if (PA_CONTEXT_IS_GOOD(state) || !retryRefused(lock, deadline))
                break;
        }
        dropContext();
        return false;
    }

    // A stream on the server's default output for this format: a new one when the student chose
    // another output (plugged in headphones) or the stream ended with the server.
    bool openStream(const QAudioFormat &format, const QDeadlineTimer &deadline)
    {
        const Lock lock(m_loop);
        const QByteArray output = defaultOutput(lock, deadline);
        if (output.isEmpty()) {
            dropStream();
            return false;
        }
        if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY && m_format == format && m_output == output)
            return true;
        dropStream();
        pa_sample_spec sample{};
        sample.format = PA_SAMPLE_S16LE;
        sample.rate = quint32(format.sampleRate());
        sample.channels = quint8(format.channelCount());
        pa_channel_map map;
        if (!pa_sample_spec_valid(&sample) || !pa_channel_map_init_extend(&map, sample.channels, PA_CHANNEL_MAP_DEFAULT))
            return false;
        m_stream = pa_stream_new(m_context, "Velmora", &sample, &map);
        if (!m_stream)
            return false;
        pa_buffer_attr attr;
        attr.maxlength = quint32(-1);
        attr.tlength = quint32(pa_usec_to_bytes(BufferMs * 1000, &sample));
        attr.prebuf = quint32(-1);
        attr.minreq = quint32(-1);
        attr.fragsize = quint32(-1);
        // each tone goes to the output that is the default when it starts, and to no other: the
        // server does not move it meanwhile
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
        if (pa_stream_connect_playback(m_stream, output.constData(), &attr, flags, nullptr, nullptr) < 0) {
            dropStream();
            return false;
        }
        pa_stream_state_t state;
        while ((state = pa_stream_get_state(m_stream)) == PA_STREAM_CREATING && !deadline.hasExpired())
            lock.pause();
        if (state != PA_STREAM_READY) {
            dropStream();
            return false;
        }
        m_format = format;
        m_output = output;
        m_bufferBytes = qsizetype(pa_stream_get_buffer_attr(m_stream)->tlength);
        return true;
    }

    // How much the server holds at most: once it has taken that much more than a sound, it has
    // played the sound.
    qsizetype bufferBytes() const { return m_bufferBytes; }

    // Hands on what the server asks for; -1 once the stream has ended.
    qint64 write(const char *data, qint64 length)
    {
        const Lock lock(m_loop);
        if (!m_stream || pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return -1;
        const size_t room = pa_stream_writable_size(m_stream);
        if (room == size_t(-1))
            return -1;
        const size_t n = qMin(room, size_t(length));
        if (n > 0 && pa_stream_write(m_stream, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return -1;
        return qint64(n);
    }

    void close()
    {
        if (!m_loop)
            return;
        {
            const Lock lock(m_loop);
            dropStream();
            dropContext();
        }
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

private:
    class Lock {
    public:
        explicit Lock(pa_threaded_mainloop *loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
        ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
        // lets the server's thread answer
        void pause(unsigned long ms = 1) const
        {
            pa_threaded_mainloop_unlock(m_loop);
            QThread::msleep(ms);
            pa_threaded_mainloop_lock(m_loop);
        }

    private:
        pa_threaded_mainloop *m_loop;
    };

    static QByteArray clientName()
    {
        const QString name = QCoreApplication::applicationName();
        return (name.isEmpty() ? QStringLiteral("Velmora") : name).toUtf8();
    }

    // A server that refuses is not there: after a connection that worked it is coming back
    // (restarted, or replaced at login), so the sound waits for it; one that was never there
    // costs nothing.
    bool retryRefused(const Lock &lock, const QDeadlineTimer &deadline) const
    {
        if (!m_everConnected || deadline.hasExpired())
            return false;
        lock.pause(RetryMs);
        return true;
    }

    QByteArray defaultOutput(const Lock &lock, const QDeadlineTimer &deadline)
    {
        struct Answer {
            QByteArray name;
            bool done = false;
        } answer;
        pa_operation *op = pa_context_get_server_info(
            m_context,
            [](pa_context *, const pa_server_info *info, void *user) {
                auto *a = static_cast<Answer *>(user);
                if (info && info->default_sink_name)
                    a->name = info->default_sink_name;
                a->done = true;
            },
            &answer);
        if (!op)
            return {};
        while (!answer.done && pa_operation_get_state(op) == PA_OPERATION_RUNNING && !deadline.hasExpired())
            lock.pause();
        if (!answer.done)
            pa_operation_cancel(op);
        pa_operation_unref(op);
        return answer.name;
    }

    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
        m_output.clear();
    }

    void dropContext()
    {
        dropStream();
        if (!m_context)
            return;
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    QAudioFormat m_format;
    QByteArray m_output;
    qsizetype m_bufferBytes = 0;
    bool m_everConnected = false;
};

// Lives on the sound thread for the life of the process. One stream stays open from tone to
// tone and runs dry between them; each sound is followed by a buffer of silence, so that a
// server that plays a part shorter than its period only once more follows plays all of it.
class Output : public QObject {
public:
    void play(const std::shared_ptr<Job> &job)
    {
        finish();
        m_job = job;
        // asking the server may take as long as the server likes: here, not on the program's
        // thread, and no longer than the program waits
        const QDeadlineTimer deadline(LongestDelayMs);
        const auto waiting = [job] { return !job->abandoned; };
        if (!m_connection.connect(deadline, waiting) || job->abandoned
            || !m_connection.openStream(job->format, deadline)) {
            finish();
            return;
        }
        job->started = true;
        const qsizetype tail = m_connection.bufferBytes() - m_connection.bufferBytes() % 4;
        m_sound = job->data + QByteArray(tail, char(0));
        m_written = 0;
        m_clock.start();
        m_lastProgress = 0;
        if (!m_feed) {
            m_feed = new QTimer(this);
            m_feed->setInterval(FeedIntervalMs);
            connect(m_feed, &QTimer::timeout, this, [this] { feed(); });
        }
        m_feed->start();
        feed();
    }

    void open(const QAudioFormat &format)
    {
        if (m_job)
            return;
        const QDeadlineTimer deadline(LongestDelayMs);
        if (m_connection.connect(deadline, [] { return true; }))
            m_connection.openStream(format, deadline);
    }

    void close()
    {
        finish();
        m_connection.close();
    }

private:
    void feed()
    {
        if (!m_job)
            return;
        bool failed = false;
        while (m_written < m_sound.size() && !m_job->abandoned) {
            const qint64 taken = m_connection.write(m_sound.constData() + m_written, m_sound.size() - m_written);
            failed = taken < 0;
            if (taken <= 0)
                break;
            m_written += taken;
            m_lastProgress = m_clock.elapsed();
        }
        const qint64 now = m_clock.elapsed();
        // the server holds a buffer at most: once it has taken a buffer past the sound, it has
        // played the sound's end; and no sound is over before its time. The server's clock would
        // say more, but it runs on through the pauses between tones.
        const bool heard = m_written == m_sound.size() && now >= m_job->durationMs;
        const bool stalled = now > m_job->durationMs + UnheardMs && now - m_lastProgress > StalledMs;
        if (heard || failed || stalled || m_job->abandoned || now > m_job->durationMs + LongestDelayMs)
            finish();
    }

    void finish()
    {
        if (m_feed)
            m_feed->stop();
        // what the program gave up on is not played later
        m_sound.clear();
        m_written = 0;
        if (m_job)
            m_job->done.release();
        m_job.reset();
    }

    Connection m_connection;
    QTimer *m_feed = nullptr;
    std::shared_ptr<Job> m_job;
    QByteArray m_sound;
    qsizetype m_written = 0;
    QElapsedTimer m_clock;
    qint64 m_lastProgress = 0;
};

// The sound thread, started on first use and wound down before the application object goes
// (or with the library that holds this copy of the player).
class SoundThread {
public:
    ~SoundThread()
    {
        qRemovePostRoutine(&SoundThread::stopInstance);
        stop();
    }

    static SoundThread &instance()
    {
        static SoundThread thread;
        return thread;
    }

    Output *output()
    {
        if (!m_thread) {
            m_thread = new QThread;
            m_thread->setObjectName(QStringLiteral("velmora-sound"));
            m_output = new Output;
            m_output->moveToThread(m_thread);
            // runs on the sound thread itself, where the stream lives
            QObject::connect(m_thread, &QThread::finished, m_output, [output = m_output] { output->close(); },
                             Qt::DirectConnection);
            m_thread->start();
            qAddPostRoutine(&SoundThread::stopInstance);
        }
        return m_output;
    }

private:
    static void stopInstance() { instance().stop(); }

    void stop()
    {
        if (!m_thread)
            return;
        m_thread->quit();
        if (!m_thread->wait(2000))
            return;  // a stuck sound server: leave the thread to the process's end
        delete m_output;
        delete m_thread;
        m_output = nullptr;
        m_thread = nullptr;
    }

    QThread *m_thread = nullptr;
    Output *m_output = nullptr;
};

// Streams are 16-bit: PipeWire's PulseAudio server fills a stream that runs dry with zero bytes,
// which an unsigned 8-bit stream plays at full scale. Such a sound goes out as the 16-bit samples
// it stands for.
void widenUnsigned8(WavePlayer::Pcm &pcm)
{
    if (pcm.format.sampleFormat() != QAudioFormat::UInt8)
        return;
    QByteArray wide(pcm.data.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < pcm.data.size(); ++i)
        qToLittleEndian<qint16>(qint16((int(quint8(pcm.data[i])) - 128) * 256), wide.data() + 2 * i);
    pcm.data = std::move(wide);
    pcm.format.setSampleFormat(QAudioFormat::Int16);
}

// the format every tone of the suite is written in
QAudioFormat toneFormat()
{
    constexpr WaveFormat standard = [] {
        WaveFormat wave;
        FillStandardFormat(wave);
        return wave;
    }();
    static_assert(standard.BitsPerSample == 16);
    QAudioFormat format;
    format.setSampleRate(standard.SampleRate);
    format.setChannelCount(standard.Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

void WavePlayer::prepare()
{
    Output *output = SoundThread::instance().output();
    QMetaObject::invokeMethod(output, [output] { output->open(toneFormat()); }, Qt::QueuedConnection);
}

void WavePlayer::playFile(const QString &path)
{
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        bytes = file.readAll();
    }
    Pcm pcm;
    if (!parse(bytes, pcm) || pcm.data.isEmpty())
        return;
    widenUnsigned8(pcm);

    auto job = std::make_shared<Job>();
    job->durationMs = pcm.format.durationForBytes(pcm.data.size()) / 1000;
    job->data = std::move(pcm.data);
    job->format = pcm.format;
    Output *output = SoundThread::instance().output();
    QMetaObject::invokeMethod(output, [output, job] { output->play(job); }, Qt::QueuedConnection);

    // The program is blocked as on a single thread: clicks, keys, the close box and timers
    // (a held arrow's repeat among them) wait in order for the handler to return; only
    // repaints and the window system's other events get through.
    QElapsedTimer clock;
    clock.start();
    qint64 startedAt = -1;
    NestedLoops::waitHoldingInput(
        [&] {
            if (job->done.tryAcquire(1, FeedIntervalMs * 2))
                return true;
            // the sound thread answers well before these; a server that does not answer, or a
            // stream that never takes the sound, must not hold the program. The sound's own time
            // counts from when its stream runs, so that a warming stream does not cut it.
            if (startedAt < 0 && job->started)
                startedAt = clock.elapsed();
            const bool unanswered = startedAt < 0 && clock.elapsed() > LongestDelayMs;
            const bool unheard = startedAt >= 0 && clock.elapsed() - startedAt > job->durationMs + 2 * LongestDelayMs + UnheardMs;
            if (unanswered || unheard) {
                job->abandoned = true;
                return true;
            }
            return false;
        },
        NestedLoops::Timers::Hold);
}

} // namespace platform
