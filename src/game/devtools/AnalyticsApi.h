#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/services/AnalyticsClient.h"
#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// How the analytics client reaches its service. The game ships with none of it filled in, and so sends nothing.
class AnalyticsApiConfig : public Asset {
public:
    static void Describe(Type<AnalyticsApiConfig>& type);

    std::string writeKey;
    /// An https address, or plain http on this machine.
    std::string endpoint;
    /// The number of waiting events at which the client sends.
    int flushAt = 1;
    /// Seconds between two sendings of whatever waits.
    int flushInterval = 10;
};

/// Sends the game's few analytics events, with a time stamp, global properties and the device's context, when
/// analytics is enabled; otherwise it only logs them. Delivery happens on the client's own worker.
class AnalyticsApi : public Component, public IAssetable {
public:
    enum class Actions { GameOnboarding, GameCompleted };
    enum class MetaDataKeyNames { Timestamp, PackageName };
    using Json = engine::Json;

    static void Describe(Type<AnalyticsApi>& type);
    static Ref<AnalyticsApi> Instance() { return s_instance; }

    AnalyticsApi();
    ~AnalyticsApi() override;

    void Track(Actions name, const Json& properties = {});
    void Screen(Actions title, const Json& properties = {});
    void Identify(std::string_view userId, const Json& traits = {});
    void Group(std::string_view groupId, const Json& traits = {});
    /// The first value set for a key stays.
    void SetGlobalMetaData(MetaDataKeyNames key, const std::variant<int, std::string>& value);
    Routine TrackDelayed(Actions name, Json properties);
    Routine IdentifyDelayed(std::string userId, Json traits);

    /// Whatever the caller passed, then the global properties it lacks, then the time stamp.
    Json MergedProperties(const Json& properties) const;
    bool HasClient() const { return _analytics != nullptr; }

    std::map<MetaDataKeyNames, std::string> metaDataKeys;
    std::map<Actions, std::string> actionKeys;
    /// The device and application context of every event; complete before the client exists.
    static inline std::vector<std::pair<std::string, Json>> globalContextData;

private:
    void Awake() override;
    void Start() override;

    static void BuildContext();

    static inline Ref<AnalyticsApi> s_instance;

    Ref<AnalyticsApiConfig> _config;
    bool analyticsEnabled = false;
    std::unique_ptr<engine::AnalyticsClient> _analytics;
    Json globalMetaData = Json::object();
};

/// Adds the locale, the time zone and the device and application context to an outgoing event.
class ContextPlugin : public engine::AnalyticsPlugin {
public:
    engine::Json Execute(engine::Json event) override;
};

} // namespace TVX
