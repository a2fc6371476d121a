/*
 * Stands in for a class register when none has been set. Each request is answered through its
 * callback, never at once. Most reads give an empty result and most changes fail, both carrying
 * one Italian message. sendPending gets a default outcome, the password checks get false, and
 * readLogLines gets no lines.
 */
#include "register/NoClassRegister.h"

#include <QMetaObject>

namespace {

// The message is built once, on first use, and the same string goes into every answer that carries
// it.
const QString &missing()
{
    static const QString why = QStringLiteral("Il registro della classe non è stato impostato.");
    return why;
}

template<class T>
void answerLater(QObject *context, std::function<void(T)> done, T answer)
{
    // With no context or an empty callback nothing is posted, and the caller hears nothing.
    if (!context || !done)
        return;
    // The call is queued on the context, so done runs from the event loop after the calling method
    // has returned, never inside it. The callback and the answer move into the lambda.
    QMetaObject::invokeMethod(
        context, [done = std::move(done), answer = std::move(answer)] { done(answer); },
        Qt::QueuedConnection);
}

} // namespace

// One instance for the whole program, made on the first call.
NoClassRegister &NoClassRegister::none()
{
    static NoClassRegister shared;
    return shared;
}

void NoClassRegister::readClass(QObject *context, std::function<void(ClassList)> done)
{
    ClassList list;
    list.unreadable = missing();
    answerLater(context, std::move(done), list);
}

void NoClassRegister::addPupil(const QString &, QObject *context,
                               std::function<void(RegisterOutcome)> done)
{
    answerLater(context, std::move(done), RegisterOutcome::failed(missing()));
}

void NoClassRegister::renamePupil(qint64, const QString &, QObject *context,
                                  std::function<void(RegisterOutcome)> done)
{
    answerLater(context, std::move(done), RegisterOutcome::failed(missing()));
}

void NoClassRegister::removePupil(qint64, bool, QObject *context,
                                  std::function<void(RegisterOutcome)> done)
{
    answerLater(context, std::move(done), RegisterOutcome::failed(missing()));
}

void NoClassRegister::sendPending(QObject *context, std::function<void(RegisterOutcome)> done)
{
    // A default RegisterOutcome, not failed(), unlike the other changes.
    answerLater(context, std::move(done), RegisterOutcome{});
}

void NoClassRegister::hasPassword(QObject *context, std::function<void(bool)> done)
{
    answerLater(context, std::move(done), false);
}

void NoClassRegister::setPassword(const QString &, QObject *context,
                                  std::function<void(RegisterOutcome)> done)
{
    answerLater(context, std::move(done), RegisterOutcome::failed(missing()));
}

void NoClassRegister::checkPassword(const QString &, QObject *context,
                                    std::function<void(bool)> done)
{
    answerLater(context, std::move(done), false);
}

void NoClassRegister::readClassTable(QObject *context, std::function<void(ClassTable)> done)
{
    answerLater(context, std::move(done), ClassTable{{}, missing()});
}

void NoClassRegister::readHistory(qint64 pupilId, QObject *context,
                                  std::function<void(PupilHistory)> done)
{
    // The pupilId that was asked for comes back in the Pupil, beside the message.
    answerLater(context, std::move(done), PupilHistory{Pupil{pupilId, {}, false}, {}, missing()});
}

void NoClassRegister::readLogLines(const QString &, QObject *context,
                                   std::function<void(std::optional<QStringList>)> done)
{
    // Unlike the other reads, no message comes back here, only an empty optional.
    answerLater(context, std::move(done), std::optional<QStringList>());
}

void NoClassRegister::readEverything(QObject *context, std::function<void(RegisterContents)> done)
{
    answerLater(context, std::move(done), RegisterContents{{}, {}, missing()});
}

void NoClassRegister::readCsv(QObject *context, std::function<void(RegisterCsvFile)> done)
{
    answerLater(context, std::move(done), RegisterCsvFile{{}, 0, missing()});
}

void NoClassRegister::readSize(QObject *context, std::function<void(RegisterSize)> done)
{
    answerLater(context, std::move(done), RegisterSize{0, 0, missing()});
}

void NoClassRegister::deleteEverything(QObject *context, std::function<void(RegisterOutcome)> done)
{
    answerLater(context, std::move(done), RegisterOutcome::failed(missing()));
}
