#include "game/devtools/AnalyticsApi.h"

#include <chrono>
#include <ctime>

#include "engine/base/Enum.h"
#include "engine/platform/Screen.h"
#include "engine/services/Application.h"
#include "engine/services/Device.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

/// The general date and time, as "12/28/2026 3:04:05 PM".
std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, hour,
                       local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
}

} // namespace

REGISTER_TYPE(AnalyticsApiConfig);

void AnalyticsApiConfig::Describe(Type<AnalyticsApiConfig>& type) {
    type.Field("writeKey", &AnalyticsApiConfig::writeKey)
        .Field("endpoint", &AnalyticsApiConfig::endpoint)
        .Field("flushAt", &AnalyticsApiConfig::flushAt)
        .Field("flushInterval", &AnalyticsApiConfig::flushInterval);
}

REGISTER_TYPE(AnalyticsApi);

void AnalyticsApi::Describe(Type<AnalyticsApi>& type) {
    type.Field("_config", &AnalyticsApi::_config).Field("analyticsEnabled", &AnalyticsApi::analyticsEnabled);
}

AnalyticsApi::AnalyticsApi() = default;
AnalyticsApi::~AnalyticsApi() = default;

void AnalyticsApi::Awake() {
    if (s_instance && s_instance.Get() != this) return DestroyComponent();
    GetObject().KeepAcrossSceneLoads();
    s_instance = this;
    metaDataKeys = {{MetaDataKeyNames::Timestamp, "timestamp"}, {MetaDataKeyNames::PackageName, "packageName"}};
    actionKeys = {{Actions::GameOnboarding, "Game Onboarding"}, {Actions::GameCompleted, "Game Completed"}};
    globalMetaData = Json::object();
}

void AnalyticsApi::Start() {
    if (!analyticsEnabled || !_config) return;
    BuildContext();
    _analytics = std::make_unique<engine::AnalyticsClient>(engine::AnalyticsSettings{
        .endpoint = _config->endpoint,
        .writeKey = _config->writeKey,
        .flushAt = _config->flushAt,
        .flushInterval = std::chrono::seconds(_config->flushInterval),
    });
    _analytics->Add(std::make_unique<ContextPlugin>());
}

void AnalyticsApi::BuildContext() {
    const Vec2i size = engine::Screen::Size();
    globalContextData = {
        {"app",
         {{"name", Application::Name()},
          {"namespace", Application::Identifier()},
          {"version", Application::Version()}}},
        {"device",
         {{"id", Device::UniqueId(Application::UserFolder())},
          {"model", Device::Model()},
          {"name", Device::Name()},
          {"type", "android"}}},
        {"os", {{"name", Device::OperatingSystem()}}},
        {"screen", {{"width", size.x}, {"height", size.y}, {"density", engine::Screen::Dpi()}}},
    };
}

AnalyticsApi::Json AnalyticsApi::MergedProperties(const Json& properties) const {
    Json merged = Json::object();
    if (properties.is_object()) merged.update(properties);
    for (const auto& [key, value] : globalMetaData.items()) {
        if (!merged.contains(key)) merged[key] = value;
    }
    merged[metaDataKeys.at(MetaDataKeyNames::Timestamp)] = LocalTimestamp();
    return merged;
}

void AnalyticsApi::Track(Actions name, const Json& properties) {
    const Json merged = MergedProperties(properties);
    if (_analytics) _analytics->Track(actionKeys.at(name), merged);
    Log::Info("Analytics Track {} {}{}", EnumName(name), merged.dump(), _analytics ? "" : " (not sent)");
}

void AnalyticsApi::Screen(Actions title, const Json& properties) {
    const Json merged = MergedProperties(properties);
    if (_analytics) _analytics->Screen(actionKeys.at(title), merged, {});
    Log::Info("Analytics Screen {} {}{}", EnumName(title), merged.dump(), _analytics ? "" : " (not sent)");
}

void AnalyticsApi::Identify(std::string_view userId, const Json& traits) {
    const Json merged = MergedProperties(traits);
    if (_analytics) _analytics->Identify(userId, merged);
    Log::Info("Analytics Identify {} {}{}", userId, merged.dump(), _analytics ? "" : " (not sent)");
}

void AnalyticsApi::Group(std::string_view groupId, const Json& traits) {
    if (_analytics) _analytics->Group(groupId, MergedProperties(traits));
}

void AnalyticsApi::SetGlobalMetaData(MetaDataKeyNames key, const std::variant<int, std::string>& value) {
    const std::string& text = metaDataKeys.at(key);
    if (globalMetaData.contains(text)) return;
    std::visit([&](const auto& held) { globalMetaData[text] = held; }, value);
}

Routine AnalyticsApi::TrackDelayed(Actions name, Json properties) {
    co_await NextFrame();
    Track(name, properties);
}

Routine AnalyticsApi::IdentifyDelayed(std::string userId, Json traits) {
    co_await NextFrame();
    Identify(userId, traits);
}

engine::Json ContextPlugin::Execute(engine::Json event) {
    engine::Json& context = event["context"];
    context["locale"] = Device::Locale();
    context["timezone"] = Device::TimeZone();
    for (const auto& [name, entry] : AnalyticsApi::globalContextData) context[name] = entry;
    return event;
}

} // namespace TVX
