// The sound module: plays the synthesised cues on the default audio output with QAudioSink.

#include "interfaces/Sound.h"
#include "platform/multimedia/SoundModule.h"
#include "sound/CueSynth.h"
#include "system/Worker.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QMutex>
#include <QObject>

#include <pulse/pulseaudio.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The sample format a stream is opened with: the type pa_stream_new takes for it.
template<class Format>
Format formatTakenBy(pa_stream *(*)(pa_context *, const char *, const Format *,
                                    const pa_channel_map *));
using SampleFormat = decltype(formatTakenBy(&pa_stream_new));

// Holds back what Qt says while it first looks for an audio output. With an output found the
// messages go on as usual; with none they are dropped: a machine without sound is not an error
// ("PulseAudioService: pa_context_connect() failed" and the like).
class HeldMessages
{
public:
    HeldMessages() { previous_ = qInstallMessageHandler(&HeldMessages::hold); }
    ~HeldMessages() { qInstallMessageHandler(previous_); }
    HeldMessages(const HeldMessages &) = delete;
    HeldMessages &operator=(const HeldMessages &) = delete;

    void release()
    {
        qInstallMessageHandler(previous_);
        const QMutexLocker lock(&mutex_);
        for (const Held &m : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, m.category);
            if (previous_)
                previous_(m.type, context, m.text);
        }
        held_.clear();
    }

private:
    struct Held
    {
        QtMsgType type;
        const char *category; // categories are static names
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        const QMutexLocker lock(&mutex_);
        held_.push_back({type, context.category, text});
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline QMutex mutex_;
    static inline std::vector<Held> held_;
};

// Plays samples on the sound server through a connection of its own, made for the one cue, on a
// thread of its own. Qt Multimedia connects to the server once and, when the server goes away,
// tries again only once, three seconds later: a server back after that leaves it silent for the
// rest of the run, and one back sooner is not heard for those three seconds. A cue that Qt
// cannot start goes this way instead, so the sound comes back with the server.
class DirectOutput
{
public:
    DirectOutput()
        : thread_(QStringLiteral("suono"))
    { }
    DirectOutput(const DirectOutput &) = delete;
    DirectOutput &operator=(const DirectOutput &) = delete;
    ~DirectOutput() { stop(); }

    void play(const QByteArray &samples, int rate)
    {
        stop();
        stopping_ = std::make_shared<std::atomic<bool>>(false);
        thread_.post([samples, rate, stopping = stopping_] { run(samples, rate, *stopping); });
    }
    // Ends the cue playing, if any. The cue sees it within a round; held longer by the system,
    // it ends by itself, with what it uses.
    void stop()
    {
        if (stopping_)
            *stopping_ = true;
        thread_.stop();
    }

private:
    static void run(const QByteArray &samples, int rate, const std::atomic<bool> &stopping)
    {
        using Clock = std::chrono::steady_clock;
        // Room for the cue and a slow server, never more.
        const Clock::time_point end = Clock::now()
            + std::chrono::milliseconds(2000 + qint64(samples.size()) * 1000 / (2 * rate));
        pa_mainloop *loop = pa_mainloop_new();
        // No server is started on the user's behalf: no server, no sound.
        pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "operazioni");
        pa_stream *stream = nullptr;
        pa_operation *drain = nullptr;
        size_t written = 0;
        const auto size = size_t(samples.size());
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            while (!stopping && Clock::now() < end && pa_mainloop_iterate(loop, 0, nullptr) >= 0) {
                const pa_context_state_t state = pa_context_get_state(context);
                if (!PA_CONTEXT_IS_GOOD(state))
                    break;
                if (state == PA_CONTEXT_READY && !stream) {
                    const SampleFormat format{PA_SAMPLE_S16LE, uint32_t(rate), 1};
                    stream = pa_stream_new(context, "cue", &format, nullptr);
                    if (!stream
                        || pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS,
                                                      nullptr, nullptr)
                            < 0)
                        break;
                }
                if (stream) {
                    const pa_stream_state_t streamState = pa_stream_get_state(stream);
                    if (!PA_STREAM_IS_GOOD(streamState))
                        break;
                    if (streamState == PA_STREAM_READY) {
                        if (written < size) {
                            const size_t n
                                = std::min(pa_stream_writable_size(stream), size - written);
                            if (n > 0
                                && pa_stream_write(stream, samples.constData() + written, n,
                                                   nullptr, 0, PA_SEEK_RELATIVE)
                                    == 0)
                                written += n;
                        } else if (!drain) {
                            drain = pa_stream_drain(stream, nullptr, nullptr);
                        } else if (pa_operation_get_state(drain) != PA_OPERATION_RUNNING) {
                            break;
                        }
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        if (drain)
            pa_operation_unref(drain);
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        pa_context_disconnect(context);
        pa_context_unref(context);
        pa_mainloop_free(loop);
    }

    std::shared_ptr<std::atomic<bool>> stopping_;
    Worker thread_; // one cue at a time, each on a thread of its own
};

class MultimediaSound final : public QObject, public Sound
{
public:
    MultimediaSound()
    {
        format_.setSampleRate(kCueSampleRate);
        format_.setChannelCount(1);
        format_.setSampleFormat(QAudioFormat::Int16);
    }
    ~MultimediaSound() override { stop(); }

    void play(Cue cue) override
    {
        const QAudioDevice device = output();
        stop();
        if (device.isNull())
            return;
        buffer_ = new QBuffer(this);
        buffer_->setData(samplesOf(cue));
        buffer_->open(QIODevice::ReadOnly);
        // The sink stays until the next cue: it turns idle as soon as the server holds the last
        // samples, which are still to be heard then.
        sink_ = new QAudioSink(device, format_, this);
        sink_->start(buffer_);
        // Qt knew a sound server but has lost it: the cue goes straight to the server, which
        // may be back already.
        if (sink_->error() != QAudio::NoError)
            direct_.play(samplesOf(cue), kCueSampleRate);
    }

private:
    QAudioDevice output()
    {
        if (probed_)
            return QMediaDevices::defaultAudioOutput();
        probed_ = true;
        HeldMessages messages;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull())
            messages.release();
        return device;
    }

    const QByteArray &samplesOf(Cue cue)
    {
        QByteArray &bytes = samples_[size_t(cue)];
        if (bytes.isEmpty()) {
            const Pcm pcm = synthesiseCue(cue);
            bytes = QByteArray(reinterpret_cast<const char *>(pcm.samples.data()),
                               qsizetype(pcm.samples.size() * sizeof(int16_t)));
        }
        return bytes;
    }

    // Ends the cue playing, if any: the sink stops at once and is freed once back in the loop.
    void stop()
    {
        direct_.stop();
        QAudioSink *sink = std::exchange(sink_, nullptr);
        QBuffer *buffer = std::exchange(buffer_, nullptr);
        if (sink) {
            sink->stop();
            sink->deleteLater();
        }
        if (buffer)
            buffer->deleteLater();
    }

    QAudioFormat format_;
    bool probed_ = false;
    std::array<QByteArray, 3> samples_;
    QAudioSink *sink_ = nullptr;
    QBuffer *buffer_ = nullptr;
    DirectOutput direct_;
};

} // namespace

extern "C" Q_DECL_EXPORT Sound *operazioniMakeSoundOutput()
{
    return new MultimediaSound;
}
