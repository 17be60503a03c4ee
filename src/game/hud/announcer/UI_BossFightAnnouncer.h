#pragma once

#include <array>

#include "engine/audio/Audio.h"
#include "engine/scene/Routine.h"
#include "game/core/Singleton.h"

namespace engine {
class Animator;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class Sprite;
} // namespace engine

namespace TVX {

class BossBaseEntity;
class CombatEntity;
class PostBossBattleSceneWithPortraits;

/// The portrait and name of one character on the VS screen.
struct VS_CharData {
    static void Describe(Type<VS_CharData>& type);

    std::string name;
    Ref<Material> material_Port;
    Ref<Material> material_Name;
};

/// The VS screen before a boss fight and the KO after it.
class UI_BossFightAnnouncer : public Singleton<UI_BossFightAnnouncer> {
public:
    enum class enumAnnouncer { fight, finish };

    /// The portrait and name particles of the first player, the second and the boss.
    struct VSSlots {
        std::array<Ref<ParticleSystem>, 3> portraits;
        std::array<Ref<ParticleSystem>, 3> names;
    };

    static void Describe(Type<UI_BossFightAnnouncer>& type);

    void CallAnnouncer(enumAnnouncer announcement);
    /// A boss's death blow marks the KO as coming before it calls it, and waits while it plays.
    void PlayKo_ZoomInCamera() { PlayingKO = true; }
    bool IsPlayingKO() const { return PlayingKO; }
    /// Shows the closing portraits of a beaten boss. When the announcer has its outro, the wipe plays first: the
    /// room stages its outro behind it, and the portraits follow once the screen is clear again.
    static void ForcePortraits();
    void _ANIMATION_OnOutroScreenFilledUp() { OnOutroScreenFilledUp.Invoke(); }
    Routine PlayOutro();
    Routine DisplayMessage();

    const TVX::VS_CharData* GetCharData(const std::string& name) const;
    static VSSlots GetParticleSystem(const std::vector<Ref<ParticleSystem>>& all);

    Ref<RectTransform> RectToShake() const { return mRectToShake; }

    /// The outro covers the whole screen: the bosses swap their scenery behind it.
    Event<> OnOutroScreenFilledUp;

private:
    void Awake() override;
    void OnDestroy() override;

    Routine PlayVS();
    /// The first player, the second and the boss of the fight, each empty when absent; the boss is kept as well.
    std::array<Ref<CombatEntity>, 3> FindFighters();
    /// Puts each fighter's portrait and name on the VS effect and draws it over everything.
    void DressVS(SceneObject& effect, const std::array<Ref<CombatEntity>, 3>& fighters) const;
    /// A boss that fights as a pair shows both heads, laid out in place of its one.
    void DressPair(SceneObject& effect, const VSSlots& slots, const TVX::VS_CharData* boss) const;
    Routine PlayKO();
    Routine LinkCamera();
    static void ShowOnTop(SceneObject& effect);
    static void ShowPortraits();
    bool StartOutroWipe();

    Ref<Image> mUI;
    Ref<Animator> mAnimator;
    Ref<RectTransform> mRectToShake;
    float fTimeToPlay = 5;
    Ref<SceneObject> mGo_Fight;
    Ref<Sprite> mSprite_Fight;
    Ref<Sprite> mSprite_Finish;
    Ref<RectTransform> myRectTransform_VS;
    Ref<RectTransform> myRectTransform;

    Ref<SceneObject> vfx_VS_Single;
    Ref<SceneObject> vfx_VS_Multi;
    float VS_TimeOnScreen = 5;
    std::vector<TVX::VS_CharData> VS_CharData;

    Ref<SceneObject> vfx_KO;
    float KO_HowLongUntilTimeContinues = 2;
    EventPath sfx_KO;

    Ref<BossBaseEntity> currBoss;
    float OldTimeScale = 1;
    bool PlayingKO = false;
    /// The closing conversation that the outro wipe has been played for, so that its end shows it at once.
    Ref<PostBossBattleSceneWithPortraits> mOutroFor;
};

} // namespace TVX
