#pragma once

// Runs the register's store where the program runs it: on a thread of its own, which keeps the
// store's database connection for its whole life. Each call blocks the test until it is done.

#include <QThread>

#include <optional>
#include <type_traits>

class StoreThread
{
public:
    StoreThread()
    {
        thread_.start();
        anchor_.moveToThread(&thread_);
    }
    ~StoreThread()
    {
        thread_.quit();
        thread_.wait();
    }
    StoreThread(const StoreThread &) = delete;
    StoreThread &operator=(const StoreThread &) = delete;

    template<class F>
    auto operator()(F f)
    {
        using R = std::invoke_result_t<F>;
        if constexpr (std::is_void_v<R>) {
            QMetaObject::invokeMethod(&anchor_, f, Qt::BlockingQueuedConnection);
        } else {
            std::optional<R> result;
            QMetaObject::invokeMethod(
                &anchor_, [&] { result.emplace(f()); }, Qt::BlockingQueuedConnection);
            return std::move(*result);
        }
    }

private:
    QThread thread_;
    QObject anchor_;
};
