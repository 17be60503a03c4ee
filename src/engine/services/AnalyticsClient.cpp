/*
 * Turns calls into JSON events and passes them to a worker thread that posts them in batches.
 * Events gather in a queue under a mutex; the thread takes the whole queue, lets go of the lock,
 * runs each event through the plug-ins and adds it to the unsent ones, which go out as one body. A
 * batch that fails for a passing reason stays unsent and leaves with the next round. Without an
 * acceptable endpoint there is no worker, and events are discarded.
 */
#include "engine/services/AnalyticsClient.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/internal/JsonPoster.h"

namespace engine {
namespace {

// Both queues grow through here alone, so testing for equality is enough to keep them within the
// limit: at 1000 events the oldest leaves before the new one enters.
void AppendBounded(std::deque<Json>& queue, Json event) {
    if (queue.size() == AnalyticsClient::kMaxQueued) queue.pop_front();
    queue.push_back(std::move(event));
}

// Status 0 means that no answer came. A 200 and a 400 both give false: the first batch has
// arrived, and the second would be refused again.
bool IsWorthRetrying(long status) {
    constexpr long kTooManyRequests = 429;
    constexpr long kFirstServerError = 500;
    return status == 0 || status == kTooManyRequests || status >= kFirstServerError;
}

Json ObjectOrEmpty(const Json& value) {
    return value.is_null() ? Json::object() : value;
}

} // namespace

/// The queue and the thread that empties it.
class AnalyticsClient::Worker {
public:
    // A flushAt of 0 or -5 becomes 1. One of 5000 becomes 1000, because the queue grows no longer
    // than that and the threshold would not be reached.
    explicit Worker(const AnalyticsSettings& settings)
        : _flushAt(std::clamp<size_t>(std::max(settings.flushAt, 1), 1, kMaxQueued)),
          _interval(std::max(settings.flushInterval, kShortestInterval)),
          _poster(settings.endpoint, settings.writeKey),
          _thread([this] { Run(); }) {}

    ~Worker() {
        // The flag comes first, so that the thread finds it once the cancelled post returns.
        // Without the cancelling, the join could last as long as a request may take. Events still
        // waiting are not sent.
        Change([this] { _stopping = true; });
        _poster.Cancel();
        _thread.join();
    }

    void Add(std::unique_ptr<AnalyticsPlugin> plugin) {
        Change([&] { _plugins.push_back(std::move(plugin)); });
    }

    void Enqueue(Json event) {
        Change([&] { AppendBounded(_queued, std::move(event)); });
    }

private:
    static constexpr std::chrono::milliseconds kShortestInterval{10};

    template <class Action>
    void Change(Action action) {
        const std::lock_guard lock(_mutex);
        action();
        _changed.notify_one();
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            // The wait also ends when the interval has passed, whatever the condition says. With a
            // flushAt of 20, three events therefore leave after one interval, and an unsent batch
            // is tried again even if nothing new was queued.
            _changed.wait_for(lock, _interval, [this] { return _stopping || _queued.size() >= _flushAt; });
            if (_stopping) return;
            std::deque<Json> events = std::exchange(_queued, {});
            // The copy shares the plug-ins but not the list, so Add can extend the list while the
            // thread works without the lock.
            const Plugins plugins = _plugins;
            // Plug-ins and the network can be slow, and a caller that queues an event needs this
            // mutex.
            lock.unlock();
            for (Json& event : events) Prepare(std::move(event), plugins);
            Send();
            lock.lock();
        }
    }

    using Plugins = std::vector<std::shared_ptr<AnalyticsPlugin>>;

    void Prepare(Json event, const Plugins& plugins) {
        // An exception that left the thread's function would end the program.
        try {
            for (const auto& plugin : plugins) event = plugin->Execute(std::move(event));
            AppendBounded(_unsent, std::move(event));
        } catch (const std::exception& error) {
            Log::Warning("An analytics plug-in failed, and its event is dropped: {}", error.what());
        }
    }

    void Send() {
        if (_unsent.empty()) return;
        const Json body{{"batch", _unsent}};
        // By default dump throws on text that is not valid UTF-8. Here the bad bytes are replaced
        // instead, since nothing around this call catches.
        const long status = _poster.Post(body.dump(-1, ' ', false, Json::error_handler_t::replace));
        if (!IsWorthRetrying(status)) _unsent.clear();
    }

    const size_t _flushAt;
    const std::chrono::milliseconds _interval;
    JsonPoster _poster;
    /// Touched only by the thread.
    std::deque<Json> _unsent;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Json> _queued;
    Plugins _plugins;
    bool _stopping = false;

    // Declared last, because members are initialised in this order and the thread uses the others
    // as soon as it starts.
    std::thread _thread;
};

AnalyticsClient::AnalyticsClient(AnalyticsSettings settings) {
    if (settings.endpoint.empty()) return;
    if (JsonPoster::IsPrivate(settings.endpoint))
        _worker = std::make_unique<Worker>(settings);
    else
        Log::Warning("The analytics endpoint is not an https address, so nothing will be sent");
}

// Defined here, where Worker is complete, as the unique_ptr needs in order to delete it.
AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::Add(std::unique_ptr<AnalyticsPlugin> plugin) {
    if (_worker) _worker->Add(std::move(plugin));
}

void AnalyticsClient::Track(std::string_view name, const Json& properties) {
    Enqueue({{"type", "track"}, {"event", name}, {"properties", ObjectOrEmpty(properties)}});
}

void AnalyticsClient::Screen(std::string_view title, const Json& properties, std::string_view category) {
    Enqueue({{"type", "screen"}, {"name", title}, {"category", category}, {"properties", ObjectOrEmpty(properties)}});
}

void AnalyticsClient::Identify(std::string_view userId, const Json& traits) {
    // Stored before the event is queued, so the identify event already carries the new id.
    _userId = userId;
    Enqueue({{"type", "identify"}, {"traits", ObjectOrEmpty(traits)}});
}

void AnalyticsClient::Group(std::string_view groupId, const Json& traits) {
    Enqueue({{"type", "group"}, {"groupId", groupId}, {"traits", ObjectOrEmpty(traits)}});
}

void AnalyticsClient::Enqueue(Json event) {
    if (!_worker) return;
    if (!_userId.empty()) event["userId"] = _userId;
    // Plug-ins can add entries without first checking that the object is there.
    event["context"] = Json::object();
    _worker->Enqueue(std::move(event));
}

} // namespace engine
