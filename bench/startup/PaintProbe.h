#pragma once

// Ends the program right after its window has been painted for the first time, and prints
// the time since main() started and the peak memory, as "<name> <ms> <peak KiB>".
// The first paint of any widget of the window counts: a screen that opens with something
// drawn over its whole client (the start screen's closed curtains) shows its first frame
// without painting the client under it.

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

    void watch(QWidget *w)
    {
        window_ = w->window();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_ && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window_) {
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
    const QWidget *window_ = nullptr;
    bool done_ = false;
};
