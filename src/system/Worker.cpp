/*
 * Runs posted jobs in order on one thread, started at the first post, through queued calls to an
 * anchor object living there; stop ends it after the jobs already queued.
 */
#include "system/Worker.h"

#include <QDeadlineTimer>
#include <QThread>

Worker::Worker(QString name)
    : name_(std::move(name))
{ }

Worker::~Worker()
{
    stop();
}

void Worker::post(std::function<void()> job)
{
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(name_);
        anchor_ = new QObject;
        anchor_->moveToThread(thread_);
        thread_->start();
    }
    QMetaObject::invokeMethod(anchor_, std::move(job), Qt::QueuedConnection);
}

bool Worker::stop(std::chrono::milliseconds limit, std::function<void()> last)
{
    if (!thread_)
        return true;
    QThread *thread = std::exchange(thread_, nullptr);
    QObject *anchor = std::exchange(anchor_, nullptr);
    // Queued behind earlier jobs, this runs `last`, deletes the anchor and quits the thread's
    // loop.
    QMetaObject::invokeMethod(
        anchor,
        [anchor, last = std::move(last)] {
            if (last)
                last();
            anchor->deleteLater();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A thread that ends later frees itself, through this thread's event loop.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // On timeout the thread is not deleted here; the finished connection deletes it later.
    if (!thread->wait(QDeadlineTimer(limit)))
        return false;
    delete thread;
    return true;
}
