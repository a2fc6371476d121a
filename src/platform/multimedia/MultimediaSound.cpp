// The sound module: plays the synthesised cues on the default audio output with QAudioSink.

#include "interfaces/Sound.h"
#include "platform/multimedia/SoundModule.h"
#include "sound/CueSynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QMutex>
#include <QObject>

#include <array>
#include <vector>

namespace {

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
        if (device.isNull())
            return;
        stop();
        buffer_ = new QBuffer(this);
        buffer_->setData(samplesOf(cue));
        buffer_->open(QIODevice::ReadOnly);
        // The sink stays until the next cue: it turns idle as soon as the server holds the last
        // samples, which are still to be heard then.
        sink_ = new QAudioSink(device, format_, this);
        sink_->start(buffer_);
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
};

} // namespace

extern "C" Q_DECL_EXPORT Sound *operazioniMakeSoundOutput()
{
    return new MultimediaSound;
}
