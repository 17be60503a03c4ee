#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TVX {

/// Sends the onboarding and completion events, if analytics is set up.
class AnalyticsApi {
public:
    enum class Actions { GameOnboarding = 22, GameCompleted = 23 };
    enum class MetaData { PackageName = 24 };

    static AnalyticsApi* Instance() { // UNBUILT
        static AnalyticsApi api;
        return &api;
    }

    void Track(Actions /*action*/, const nlohmann::json& /*properties*/) {} // UNBUILT

    void Screen(Actions /*action*/) {} // UNBUILT

    std::map<MetaData, std::string> metaDataKeys{{MetaData::PackageName, "packageName"}};
};

} // namespace TVX
