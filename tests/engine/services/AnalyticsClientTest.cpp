#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/services/AnalyticsClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// An HTTP server on 127.0.0.1 that the test drives one request at a time.
class Server {
public:
    Server() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        endpoint = fmt::format("http://127.0.0.1:{}/batch", ntohs(address.sin_port));
    }
    ~Server() { close(_listener); }

    /// The events of the next request.
    Json Receive() {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, 30'000) != 1) return {};
        _connection = accept(_listener, nullptr, nullptr);
        request.clear();
        char bytes[65536];
        for (ssize_t count = 0; (count = read(_connection, bytes, sizeof bytes)) > 0;) {
            request.append(bytes, count);
            const size_t body = request.find("\r\n\r\n");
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

struct LocalePlugin : AnalyticsPlugin {
    Json Execute(Json event) override {
        event["context"]["locale"] = "en-US";
        return event;
    }
};

TEST(AnalyticsClient, SendsAFullBatchThroughItsPlugins) {
    Server server;
    AnalyticsClient client({server.endpoint, "key", 3, 1h});
    client.Add(std::make_unique<LocalePlugin>());
    client.Screen("Title", {});
    client.Identify("ann", {{"level", 3}});
    client.Track("Won", {{"text", "not UTF-8 \xff"}});

    const Json batch = server.Receive();
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_THAT(server.request, HasSubstr("Authorization: Basic a2V5Og=="));
    EXPECT_EQ(batch[0].dump(),
              R"({"type":"screen","name":"Title","category":"","properties":{},"context":{"locale":"en-US"}})");
    EXPECT_EQ(batch[1]["traits"]["level"], 3);
    EXPECT_EQ(batch[2]["userId"], "ann");
}

TEST(AnalyticsClient, FlushesByIntervalAndRetriesOnlyWhatMaySucceed) {
    Server server;
    AnalyticsClient client({server.endpoint, "key", 100, 20ms});
    client.Track("First", {});
    EXPECT_EQ(server.Receive()[0]["event"], "First");
    server.Answer(503);
    EXPECT_EQ(server.Receive()[0]["event"], "First");
    server.Answer(400);
    client.Track("Second", {});
    EXPECT_EQ(server.Receive()[0]["event"], "Second");
}

TEST(AnalyticsClient, ASilentServerCostsOnlyTheOldestEvents) {
    Server server;
    AnalyticsClient client({server.endpoint, "key", 1, 1h});
    client.Track("Stuck", {});
    server.Receive();
    for (size_t i = 0; i < AnalyticsClient::kMaxQueued + 5; ++i) client.Track(std::to_string(i), {});
    server.Answer(200);

    const Json batch = server.Receive();
    ASSERT_EQ(batch.size(), AnalyticsClient::kMaxQueued);
    EXPECT_EQ(batch[0]["event"], "5");
}

TEST(AnalyticsClient, RefusesToSendItsKeyInTheClear) {
    std::string log;
    const LogSubscription subscription([&](LogLevel, std::string_view message) { log += message; });
    const AnalyticsClient client({"http://127.0.0.1@example.invalid/", "secret"});
    EXPECT_THAT(log, testing::AllOf(HasSubstr("nothing will be sent"), testing::Not(HasSubstr("secret"))));
}

} // namespace
} // namespace engine
