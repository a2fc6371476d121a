/*
 * Gives each voice problem its Italian message, and provides one shared voice that never starts,
 * drops every sentence and always reports its module as not installed.
 */
#include "interfaces/Voice.h"

using namespace Qt::StringLiterals;

QString Voice::problemText(Problem problem)
{
    switch (problem) {
    case Problem::NotInstalled:
        return u"Non posso leggere ad alta voce: la lettura non è installata con il programma."_s;
    case Problem::NoEngine:
        return u"Non posso leggere ad alta voce: manca la sintesi vocale (speech-dispatcher)."_s;
    case Problem::EngineSilent:
        return u"Non posso leggere ad alta voce: la sintesi vocale non risponde."_s;
    case Problem::NoItalianVoice:
        return u"Non posso leggere ad alta voce: manca la voce italiana."_s;
    case Problem::NoAudio:
        return u"Non posso leggere ad alta voce: non c'è un'uscita audio."_s;
    }
    // Reached only for a value outside the listed enumerators, such as a cast integer; the caller
    // then gets an empty text.
    return QString();
}

namespace {

class NoVoice final : public Voice
{
public:
    void start() override { }
    void say(const QString &) override { }
    void stop() override { }
    // Unavailable makes canSpeak() false, so whyNot() gives the NotInstalled message.
    State state() const override { return State::Unavailable; }
    Problem problem() const override { return Problem::NotInstalled; }
    void watch(QObject *, std::function<void()>) override { }
};

} // namespace

Voice &Voice::none()
{
    // Holds no state: one instance serves every program given no voice.
    static NoVoice voice;
    return voice;
}
