#include "register/NoClassRegister.h"

#include <QMetaObject>

namespace {

const QString &missing()
{
    static const QString why = QStringLiteral("Il registro della classe non è stato impostato.");
    return why;
}

template<class T>
void answerLater(QObject *context, std::function<void(T)> done, T answer)
{
    if (!context || !done)
        return;
    QMetaObject::invokeMethod(
        context, [done = std::move(done), answer = std::move(answer)] { done(answer); },
        Qt::QueuedConnection);
}

} // namespace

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
