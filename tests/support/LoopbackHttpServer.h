// A small HTTP/1.0 server on 127.0.0.1 at an ephemeral port, one thread per connection, for the
// tests of everything that fetches over HTTP. The test sets the reply per path (status, body,
// extra header lines, a delay that ends early when the server stops); other paths get the default
// reply (404 unless set). A query string is not part of the path. Counts the requests.
// A reply may also stream without end (no length; stops when the client hangs up, the server
// stops, or after kEndlessCap bytes) or trickle its body a byte at a time with a pause between.
#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;
        std::string headers;  // extra header lines, each ending in "\r\n"
        bool endless = false;
        double trickleSeconds = 0;  // pause before each byte of the body
    };
    static constexpr size_t kEndlessCap = size_t(256) << 20;

    LoopbackHttpServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        ::listen(_listen, 32);
        _acceptor = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackHttpServer() {
        stop();
        ::close(_listen);
        _acceptor.join();
        for (auto& t : _connections) t.join();
    }

    // Takes no more connections, ends every delay at once (its reply goes out straight away) and
    // cuts every trickle short, so a test need not wait for slow answers after its last check.
    void stop() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stop) return;
            _stop = true;
        }
        _stopped.notify_all();
        ::shutdown(_listen, SHUT_RDWR);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    void set(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _routes[path] = std::move(reply);
    }
    void set(const std::string& path, int status, const std::string& body) { set(path, Reply{status, body, 0, {}}); }
    void setDefault(Reply reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _default = std::move(reply);
    }

    int requests(const std::string& path) const {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _counts.find(path);
        return it == _counts.end() ? 0 : it->second;
    }
    int requestsSeen() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _total;
    }

    // An address on this machine where nothing listens: a port bound once, then closed.
    static std::string closedBaseUrl() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    }

private:
    bool stopping() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _stop;
    }

    void acceptLoop() {
        for (;;) {
            const int c = ::accept(_listen, nullptr, nullptr);
            if (c < 0) return;
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stop) {
                ::close(c);
                return;
            }
            _connections.emplace_back([this, c] { serve(c); });
        }
    }

    void serve(int c) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        const size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        path = path.substr(0, path.find('?'));
        Reply reply;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            ++_total;
            ++_counts[path];
            auto it = _routes.find(path);
            reply = it != _routes.end() ? it->second : _default;
            if (reply.delaySeconds > 0)
                _stopped.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return _stop; });
        }
        const std::string length = reply.endless ? std::string()
                                                 : "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        const std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " X\r\n" + length + reply.headers +
                                 "Connection: close\r\n\r\n";
        ::send(c, head.data(), head.size(), MSG_NOSIGNAL);
        if (reply.endless) {
            const std::string chunk(64 * 1024, 'x');
            for (size_t sent = 0; sent < kEndlessCap && !stopping();) {
                const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            reply.body.clear();
        }
        if (reply.trickleSeconds > 0) {
            for (char byte : reply.body) {
                {
                    std::unique_lock<std::mutex> lock(_mutex);
                    if (_stopped.wait_for(lock, std::chrono::duration<double>(reply.trickleSeconds),
                                          [this] { return _stop; }))
                        break;
                }
                if (::send(c, &byte, 1, MSG_NOSIGNAL) <= 0) break;
            }
            reply.body.clear();
        }
        for (size_t sent = 0; sent < reply.body.size();) {
            const ssize_t n = ::send(c, reply.body.data() + sent, reply.body.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(c);
    }

    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    std::vector<std::thread> _connections;
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stop = false;
    Reply _default{404, "not here", 0, {}};
    std::map<std::string, Reply> _routes;
    std::map<std::string, int> _counts;
    int _total = 0;
};
