/*
 * start binds the listening socket and runs an accept thread. For each client it opens a fresh
 * connection to the server and keeps both in a Link with two forwarding threads. The up thread
 * passes bytes straight through and marks the link once a chunk contains "%PDF-". The down thread
 * sleeps the current delay before each chunk, or, when holding, drops the reply and waits until
 * stop. Every loop polls in 50 ms steps and checks stopping_, so stop can shut the sockets, join
 * all threads and close every descriptor.
 */
#pragma once

// A slow line to a server on a Unix socket: clients connect to the proxy's own socket, what they
// send goes through at once, and every piece the server sends back waits `delay` before it is
// passed on, as a busy or distant print server's replies would. Optionally, once a client has
// sent a PDF document on a connection, that connection's replies are held back for good: the
// request with the page arrives, its answer never does.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class DelayingProxy
{
public:
    // Only stores the two paths; nothing is opened until start.
    DelayingProxy(QString listenPath, QString serverPath)
        : listenPath_(std::move(listenPath))
        , serverPath_(std::move(serverPath))
    { }
    DelayingProxy(const DelayingProxy &) = delete;
    DelayingProxy &operator=(const DelayingProxy &) = delete;
    ~DelayingProxy() { stop(); }

    void setDelay(std::chrono::milliseconds delay) { delayMs_ = delay.count(); }
    void setHoldAfterDocument(bool hold) { holdAfterDocument_ = hold; }

    bool start()
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = addressOf(listenPath_);
        ::unlink(address.sun_path);
        if (listener_ < 0
            || ::bind(listener_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(listener_, 16) != 0)
            return false;
        acceptor_ = std::thread([this] { acceptLoop(); });
        return true;
    }

    void stop()
    {
        // The exchange makes stop run once, so the destructor returns at once after an explicit
        // stop.
        if (stopping_.exchange(true))
            return;
        if (listener_ >= 0)
            ::shutdown(listener_, SHUT_RDWR);
        if (acceptor_.joinable())
            acceptor_.join();
        {
            // The acceptor is already joined, so no link is added from here on. Shutting both ends
            // makes each forwarding thread's recv or send end, so the joins below return.
            const std::lock_guard lock(mutex_);
            for (Link &link : links_) {
                ::shutdown(link.client, SHUT_RDWR);
                ::shutdown(link.server, SHUT_RDWR);
            }
        }
        for (Link &link : links_) {
            link.up.join();
            link.down.join();
            ::close(link.client);
            ::close(link.server);
        }
        if (listener_ >= 0)
            ::close(listener_);
        ::unlink(addressOf(listenPath_).sun_path);
    }

private:
    // Links live in a std::list, so the reference each forwarding thread holds stays valid as more
    // links are appended.
    struct Link
    {
        int client = -1;
        int server = -1;
        // Atomic because the up thread sets it and the down thread reads it.
        std::atomic<bool> documentSent{false};
        std::thread up;
        std::thread down;
    };

    // The address is zero-filled and the copy stops at sizeof sun_path − 1 bytes, so a longer path
    // is cut but stays terminated.
    static sockaddr_un addressOf(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = path.toLocal8Bit();
        std::strncpy(address.sun_path, bytes.constData(), sizeof address.sun_path - 1);
        return address;
    }

    // Waits for the fd to be readable, giving up when the proxy stops.
    bool readable(int fd) const
    {
        pollfd p{fd, POLLIN, 0};
        while (!stopping_) {
            // poll also reports a hangup as ready, so the following recv returns 0 and ends the
            // loop. Errors and timeouts simply poll again.
            const int n = ::poll(&p, 1, 50);
            if (n > 0)
                return true;
        }
        return false;
    }

    static bool writeAll(int fd, const char *data, ssize_t size)
    {
        while (size > 0) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE.
            const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= n;
        }
        return true;
    }

    void sleepUnlessStopped(std::chrono::milliseconds span) const
    {
        const auto end = std::chrono::steady_clock::now() + span;
        // Sleeps in 5 ms steps, so neither a long delay nor the one-hour hold keeps stop waiting.
        while (!stopping_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void acceptLoop()
    {
        while (readable(listener_)) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un address = addressOf(serverPath_);
            // If the server cannot be reached, the client is closed at once and sees its
            // connection end.
            if (server < 0
                || ::connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address)
                    != 0) {
                ::close(client);
                if (server >= 0)
                    ::close(server);
                continue;
            }
            const std::lock_guard lock(mutex_);
            Link &link = links_.emplace_back();
            link.client = client;
            link.server = server;
            link.up = std::thread([this, &link] { forward(link, true); });
            link.down = std::thread([this, &link] { forward(link, false); });
        }
    }

    void forward(Link &link, bool up)
    {
        const int from = up ? link.client : link.server;
        const int to = up ? link.server : link.client;
        char buffer[16384];
        while (readable(from)) {
            const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            if (up) {
                if (QByteArray::fromRawData(buffer, qsizetype(n)).contains("%PDF-"))
                    link.documentSent = true;
            } else {
                // The held chunk is dropped; the thread waits until stop and then leaves.
                if (holdAfterDocument_ && link.documentSent) {
                    // Held back: the reply is never passed on.
                    sleepUnlessStopped(std::chrono::hours(1));
                    break;
                }
                // The delay is read for each chunk, so setDelay takes effect on the next reply
                // even while running.
                sleepUnlessStopped(std::chrono::milliseconds(delayMs_.load()));
            }
            if (!writeAll(to, buffer, n))
                break;
        }
        ::shutdown(to, SHUT_WR);
    }

    QString listenPath_;
    QString serverPath_;
    std::atomic<long long> delayMs_{0};
    std::atomic<bool> holdAfterDocument_{false};
    std::atomic<bool> stopping_{false};
    int listener_ = -1;
    std::thread acceptor_;
    std::mutex mutex_;
    std::list<Link> links_;
};
