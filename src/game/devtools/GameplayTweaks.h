#pragma once

#include "game/core/IDebuggable.h"
#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// The developers' switches, which gameplay code reads directly and the debug menu writes by name. In a normal game
/// every switch keeps its default. A few of them are actions: setting one does something at once.
class GameplayTweaks : public Singleton<GameplayTweaks>, public IAssetable, public IDebuggable {
public:
    static void Describe(Type<GameplayTweaks>& type);

    /// A move's hit shakes the camera only while this is on.
    bool CombatScreenShake = true;
    /// When not 0, the gameplay camera shows this many times less than usual.
    float CameraZoom = 0;
    /// Fighters float every hit they take, or why it was refused.
    bool DamageText = false;
    /// Fighters float their damage numbers only.
    bool DamageText_B = false;
    bool UnlockAllMoves = false;
    bool X10PlayerDamage = false;
    /// Shows the numbers beside the HUD's meters.
    bool DebugHUDText = false;
    bool DisableWatermark = false;
    /// An enemy whose first weapon is a baseball bat always comes in armed.
    bool weapon_Schoolgirl = false;
    /// How far one revive hit pushes a downed player's counter back.
    float RevivalAmount = 0.2f;
    bool WeaponBreakOnOneHit = false;
    /// Every spawn of a room at that tier.
    bool ForceToughEnemies = false;
    bool ForceNightmareEnemies = false;
    bool ShowAllDebug = false;
    bool DefaultToBegging = false;

    /// Each change of value deletes every save file.
    bool ResetSaveData() const { return _ResetSaveData; }
    void SetResetSaveData(bool value);
    /// Each change of value removes every enemy of the loaded scenes.
    bool DeleteAllEnemyEntity() const { return _DeleteAllEnemyEntity; }
    void SetDeleteAllEnemyEntity(bool value);
    bool MuteMusic() const { return _MuteMusic; }
    void SetMuteMusic(bool value);
    /// Gives the amount to every character; reads 0.
    static float AddMoney() { return 0; }
    static void SetAddMoney(float amount);
    /// Setting it stuns every enemy at once; reads false.
    static bool DebugStunAll() { return false; }
    static void SetDebugStunAll(bool value);

private:
    void Awake() override;

    static void DebugStunAllFunction();

    bool _ResetSaveData = false;
    bool _DeleteAllEnemyEntity = false;
    bool _MuteMusic = false;
};

/// Names an object for a developer to switch on by hand; it does nothing by itself.
class DebugEnable : public Component {
public:
    static void Describe(Type<DebugEnable>& type);

private:
    Ref<SceneObject> _objectToEnable;
};

} // namespace TVX
