/*
 * Runs the analytics client against a loopback server that holds each request until the test
 * answers it. Batch size and interval are chosen so that only one of them can trigger a send.
 * Receive comes before Answer, since an answer settles the request just received.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/AnalyticsClient.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct LocalePlugin : AnalyticsPlugin {
    Json Execute(Json event) override {
        event["context"]["locale"] = "en-US";
        return event;
    }
};

TEST(AnalyticsClient, SendsAFullBatchThroughItsPlugins) {
    LoopbackServer server;
    AnalyticsClient client({server.endpoint, "key", 3, 1h});
    client.Add(std::make_unique<LocalePlugin>());
    client.Screen("Title", {});
    client.Identify("ann", {{"level", 3}});
    // The lone \xff byte is invalid in JSON text, yet the event must still arrive and complete the
    // batch of three.
    client.Track("Won", {{"text", "not UTF-8 \xff"}});

    const Json batch = server.Receive();
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_THAT(server.request, HasSubstr("Authorization: Basic a2V5Og=="));
    // Compared as text, so field order counts: context stands last because the plugin adds it.
    EXPECT_EQ(batch[0].dump(),
              R"({"type":"screen","name":"Title","category":"","properties":{},"context":{"locale":"en-US"}})");
    EXPECT_EQ(batch[1]["traits"]["level"], 3);
    EXPECT_EQ(batch[2]["userId"], "ann");
}

TEST(AnalyticsClient, FlushesByIntervalAndRetriesOnlyWhatMaySucceed) {
    LoopbackServer server;
    AnalyticsClient client({server.endpoint, "key", 100, 20ms});
    client.Track("First", {});
    EXPECT_EQ(server.Receive()[0]["event"], "First");
    server.Answer(503);
    EXPECT_EQ(server.Receive()[0]["event"], "First");
    server.Answer(400);
    // The 400 drops First, whereas the 503 had it sent again.
    client.Track("Second", {});
    EXPECT_EQ(server.Receive()[0]["event"], "Second");
}

TEST(AnalyticsClient, ASilentServerCostsOnlyTheOldestEvents) {
    LoopbackServer server;
    AnalyticsClient client({server.endpoint, "key", 1, 1h});
    client.Track("Stuck", {});
    server.Receive();
    // Stuck is still unanswered, so these events queue up and the five oldest, 0 to 4, give way.
    for (size_t i = 0; i < AnalyticsClient::kMaxQueued + 5; ++i) client.Track(std::to_string(i), {});
    server.Answer(200);

    const Json batch = server.Receive();
    ASSERT_EQ(batch.size(), AnalyticsClient::kMaxQueued);
    EXPECT_EQ(batch[0]["event"], "5");
}

TEST(AnalyticsClient, RefusesToSendItsKeyInTheClear) {
    std::string log;
    const LogSubscription subscription([&](LogLevel, std::string_view message) { log += message; });
    // What precedes the @ is user information, so the host is example.invalid.
    const AnalyticsClient client({"http://127.0.0.1@example.invalid/", "secret"});
    EXPECT_THAT(log, testing::AllOf(HasSubstr("nothing will be sent"), testing::Not(HasSubstr("secret"))));
}

} // namespace
} // namespace engine
