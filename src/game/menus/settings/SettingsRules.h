#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/LocalizationLanguages.h"

/// The rules that every settings row follows, in the main menu and on the phone alike.
namespace TVX::SettingsRules {

/// Exactly left turns a switch on and exactly right turns it off. Says whether the value changed.
bool ChangeSwitch(bool& value, Vec2 direction);
/// Moves an index one place left or right within a list, without wrapping. Gives -1, 0 or 1: how it moved.
int StepIndex(int& index, int count, Vec2 direction);
/// How far one press of left or right moves a volume.
inline constexpr float kVolumeStep = 0.01f;
/// Moves a volume by the step, within 0 and 1. Says whether the press is heard: it moved and has not reached an end.
bool StepVolume(float& volume, float step);
/// The language's place in the offered list (its last place), or 0 when it is not there.
int LanguageIndex(const std::vector<LocalizationLanguages>& offered, LocalizationLanguages language);

} // namespace TVX::SettingsRules
