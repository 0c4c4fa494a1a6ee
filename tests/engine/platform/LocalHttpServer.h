// A tiny HTTP/1.0 server on 127.0.0.1 at an ephemeral port, one thread per connection, for the
// HTTP client's tests. Routes:
//   /ok        200 "hello"            /missing   404 "nope"
//   /slow      200 after kSlowSeconds (or at once when the server stops)
//   /delay     200 after kDelaySeconds
//   /redirect  302 to /ok
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class LocalHttpServer {
public:
    static constexpr double kSlowSeconds = 5.0;
    static constexpr double kDelaySeconds = 0.4;

    LocalHttpServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        ::listen(_listen, 16);
        _acceptor = std::thread([this] { acceptLoop(); });
    }

    ~LocalHttpServer() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stop = true;
        }
        _stopped.notify_all();
        ::shutdown(_listen, SHUT_RDWR);
        ::close(_listen);
        _acceptor.join();
        for (auto& t : _connections) t.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // A port on which nothing listens: bound once, then closed.
    static std::string closedPortUrl() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/ok";
    }

    int requestsSeen() const { return _requests.load(); }

private:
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

    void waitFor(double seconds) {
        std::unique_lock<std::mutex> lock(_mutex);
        _stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stop; });
    }

    void serve(int c) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        ++_requests;
        const size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        path = path.substr(0, path.find('?'));
        std::string status = "200 OK", body = "hello", extra;
        if (path == "/missing") {
            status = "404 Not Found";
            body = "nope";
        } else if (path == "/slow") {
            waitFor(kSlowSeconds);
        } else if (path == "/delay") {
            waitFor(kDelaySeconds);
            body = "delayed";
        } else if (path == "/redirect") {
            status = "302 Found";
            extra = "Location: /ok\r\n";
            body.clear();
        }
        const std::string reply = "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\n" + extra + "Connection: close\r\n\r\n" + body;
        ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(c);
    }

    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    std::vector<std::thread> _connections;
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stop = false;
    std::atomic<int> _requests{0};
};
