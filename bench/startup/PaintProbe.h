#pragma once

// Ends the program right after its window has been painted for the first time, and prints
// the time since main() started and the peak memory, as "<name> <ms> <peak KiB>".

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>

class PaintProbe : public QObject
{
public:
    PaintProbe(const char *name, QElapsedTimer &clock)
        : name_(name)
        , clock_(clock)
    { }

    void watch(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // The whole window, children included, is painted in this same pass.
            QTimer::singleShot(0, this, [this] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%s %.2f %ld\n", name_, double(clock_.nsecsElapsed()) / 1e6,
                            usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const char *name_;
    QElapsedTimer &clock_;
    bool done_ = false;
};
