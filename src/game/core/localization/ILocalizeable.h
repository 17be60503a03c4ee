#pragma once

namespace TVX {

/// A component with fixed texts, which the localizer has set again when the settings change. It is found only if it
/// is active when a scene loads, and localizes itself when it is enabled.
class ILocalizeable {
public:
    virtual ~ILocalizeable() = default;

    virtual void LocalizeStaticTexts() = 0;
};

} // namespace TVX
