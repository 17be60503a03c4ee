#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"
#include "game/core/localization/LocalizationLanguages.h"

namespace TVX {

class LerpTool;

/// The subtitle languages that a settings row offers and the one chosen among them. The choice does not wrap.
class LanguageChoice {
public:
    /// Takes the offered languages from the settings and chooses that one, or the first when it is not offered.
    void Init(LocalizationLanguages language);
    LocalizationLanguages Current() const;
    bool CanGoLeft() const { return _index > 0; }
    bool CanGoRight() const { return _index + 1 < static_cast<int>(_offered.size()); }
    /// Moves one place left or right and plays that side's pressed tween when it moves; says whether the language
    /// changed.
    bool Change(Vec2 direction, const Ref<LerpTool>& leftPressed, const Ref<LerpTool>& rightPressed);

private:
    std::vector<LocalizationLanguages> _offered;
    int _index = 0;
};

/// The sample that a volume row plays at the volume it shows. It is made when first needed and let go when the row
/// hides; a row without a sample event plays nothing.
class SettingsSample {
public:
    void CreateIfNeeded(const std::string& event);
    void SetVolume(const std::string& event, float volume);
    /// Plays the sample unless it is still playing.
    void Play(const std::string& event);
    void Release();

private:
    bool _created = false;
    EventInstance _instance;
};

} // namespace TVX
