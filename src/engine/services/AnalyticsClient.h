#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON value whose objects keep their keys in the order added.
using Json = nlohmann::ordered_json;

/// Where and how often an AnalyticsClient sends.
struct AnalyticsSettings {
    /// An https address, or plain http on this machine. When it is empty nothing is sent.
    std::string endpoint;
    std::string writeKey;
    /// The number of waiting events at which they are sent.
    int flushAt = 1;
    std::chrono::milliseconds flushInterval = std::chrono::seconds(10);
};

/// A step that every event passes through before it is sent. It runs on the client's worker.
class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;

    /// Returns the event to send, usually with more entries under "context".
    virtual Json Execute(Json event) = 0;
};

/// Posts events in batches from a worker of its own; no call waits for the network, nor does destruction.
class AnalyticsClient {
public:
    /// Beyond this many unsent events the oldest are dropped.
    static constexpr size_t kMaxQueued = 1000;

    explicit AnalyticsClient(AnalyticsSettings settings);
    ~AnalyticsClient();

    /// Plug-ins run in the order added, on the events that follow.
    void Add(std::unique_ptr<AnalyticsPlugin> plugin);

    void Track(std::string_view name, const Json& properties);
    void Screen(std::string_view title, const Json& properties, std::string_view category = {});
    /// Later events carry this user id too.
    void Identify(std::string_view userId, const Json& traits);
    void Group(std::string_view groupId, const Json& traits);

private:
    class Worker;

    void Enqueue(Json event);

    std::string _userId;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
