/*
 * Plays the receiving end for an analytics client over plain sockets, without a thread of its own.
 * Receive blocks until one request has arrived and returns its batch; Answer then replies on that
 * connection and closes it, so the two must be called in turn.
 */
#pragma once

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/services/AnalyticsClient.h"

namespace engine {

/// An HTTP server on 127.0.0.1 that the test drives one request at a time.
class LoopbackServer {
public:
    LoopbackServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        // The port was left at 0, so the system picks a free one; it is read back here for the
        // endpoint.
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        endpoint = fmt::format("http://127.0.0.1:{}/batch", ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(_listener); }

    /// The events of the next request.
    Json Receive() {
        pollfd waiting{_listener, POLLIN, 0};
        // Gives up after 30 s and returns an empty Json, so a missing request cannot hang the
        // test.
        if (poll(&waiting, 1, 30'000) != 1) return {};
        _connection = accept(_listener, nullptr, nullptr);
        request.clear();
        char bytes[65536];
        for (ssize_t count = 0; (count = read(_connection, bytes, sizeof bytes)) > 0;) {
            request.append(bytes, count);
            const size_t body = request.find("\r\n\r\n");
            // A request may arrive in pieces. It counts as complete once everything after the
            // headers parses as JSON.
            if (body != std::string::npos && Json::accept(request.substr(body))) {
                return Json::parse(request.substr(body))["batch"];
            }
        }
        return {};
    }

    void Answer(int status) const {
        const std::string answer =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
        EXPECT_GT(write(_connection, answer.data(), answer.size()), 0);
        close(_connection);
    }

    std::string endpoint;
    std::string request;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _connection = -1;
};

} // namespace engine
