#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// A service of a platform that this build does not run on: it removes its object as soon as it is created.
template <class T>
class ConsoleService : public Singleton<T> {
    void Awake() override { this->GetObject().Destroy(); }
};

class PS4TrophyManager : public ConsoleService<PS4TrophyManager>, public IAssetable {};
class XboxOneAchievements : public ConsoleService<XboxOneAchievements> {};
class XboxOneDataPlatform : public ConsoleService<XboxOneDataPlatform> {};
class XboxOnePLMManager : public ConsoleService<XboxOnePLMManager> {};
class XboxOneRichPresence : public ConsoleService<XboxOneRichPresence> {};
class XboxOneStats : public ConsoleService<XboxOneStats> {};
class XboxOneUserManager : public ConsoleService<XboxOneUserManager> {};

} // namespace TVX
