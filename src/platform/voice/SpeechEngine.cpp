// The voice module: Qt TextToSpeech with an Italian voice at a child's pace.

#include "platform/voice/VoiceModule.h"

#include <QFile>
#include <QLocale>
#include <QTextToSpeech>

#include <pulse/pulseaudio.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Whether the sound server has an output. Asked directly: the speech service, given no output,
// still says it is speaking and only writes the failure into its log.
bool soundServerHasOutput()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
    struct Answer
    {
        bool given = false;
        bool output = false;
    } answer;
    pa_mainloop *loop = pa_mainloop_new();
    // No server is started on the user's behalf: no server, no sound.
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "operazioni voice");
    pa_operation *info = nullptr;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        while (!answer.given && Clock::now() < end && pa_mainloop_iterate(loop, 0, nullptr) >= 0) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            if (state == PA_CONTEXT_READY && !info) {
                info = pa_context_get_server_info(
                    context,
                    [](pa_context *, const pa_server_info *server, void *to) {
                        auto *a = static_cast<Answer *>(to);
                        a->given = true;
                        a->output
                            = server && server->default_sink_name && *server->default_sink_name;
                    },
                    &answer);
            }
            if (!answer.given)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (info)
        pa_operation_unref(info);
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return answer.output;
}

// A sound card the speech service can open itself when there is no sound server.
bool hasSoundCard()
{
    QFile cards(u"/proc/asound/cards"_s);
    if (!cards.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = cards.readAll().trimmed();
    return !text.isEmpty() && !text.contains("no soundcards");
}

class SpeechEngine final : public VoiceEngine
{
public:
    explicit SpeechEngine(double rate) { problem_ = start(rate); }

    std::optional<Voice::Problem> problem() const override { return problem_; }

    void say(const QString &sentence) override
    {
        if (problem_)
            return;
        // Qt cuts the sentence being read only when it knows one is, and it learns that from
        // the service a moment later: a sentence just begun would be followed, not cut.
        tts_->stop();
        tts_->say(sentence);
    }

    void stop() override
    {
        if (!problem_)
            tts_->stop();
    }

private:
    std::optional<Voice::Problem> start(double rate)
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty())
            return Voice::Problem::NoEngine;
        // Checked before the engine starts the speech service, which would then wait in vain.
        if (!soundServerHasOutput() && !hasSoundCard())
            return Voice::Problem::NoAudio;
        const QString speechd = u"speechd"_s;
        tts_ = std::make_unique<QTextToSpeech>(engines.contains(speechd) ? speechd
                                                                         : engines.first());
        // An engine in error tries to reach its service again at every call, seconds each
        // time: it is not called again.
        if (tts_->state() == QTextToSpeech::Error)
            return tts_->errorReason() == QTextToSpeech::ErrorReason::Initialization
                ? Voice::Problem::EngineSilent
                : Voice::Problem::NoEngine;
        tts_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
        if (tts_->locale().language() != QLocale::Italian || tts_->availableVoices().isEmpty())
            return Voice::Problem::NoItalianVoice;
        tts_->setRate(rate);
        return std::nullopt;
    }

    std::unique_ptr<QTextToSpeech> tts_;
    std::optional<Voice::Problem> problem_;
};

} // namespace

extern "C" Q_DECL_EXPORT VoiceEngine *operazioniMakeVoiceEngine(double rate)
{
    return new SpeechEngine(rate);
}
