/*
 * Keeps one reference to a vibration preset for each named occasion, in a single instance that
 * outlives scene loads. Code picks a member and hands it to Rumble, which plays it for one player
 * or for all who are present. The references start empty, and one that is never filled is simply
 * not played, because Rumble tests it first.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/input/Rumble.h"

namespace TVX {

/// The vibration presets that code plays by name.
class RumbleDefs : public Singleton<RumbleDefs>, public IAssetable {
public:
    // Names each preset below, so a new member needs an entry there too.
    static void Describe(Type<RumbleDefs>& type);

    // Players
    Ref<RumbleAttachmentData> PlayerBlock;
    // These are references only: duration and intensity belong to the preset itself, so members
    // that refer to the same preset change together.
    Ref<RumbleAttachmentData> PlayerGethit;
    Ref<RumbleAttachmentData> PlayerGrabbed;
    Ref<RumbleAttachmentData> PlayerGrabhit;
    Ref<RumbleAttachmentData> PlayerGroundhit;
    Ref<RumbleAttachmentData> PlayerWallhit;
    Ref<RumbleAttachmentData> PlayerKnockdown;
    Ref<RumbleAttachmentData> PlayerDefeated;
    Ref<RumbleAttachmentData> BreakableBreak;

    // Special moves
    Ref<RumbleAttachmentData> RidozeBackpackSwing;
    Ref<RumbleAttachmentData> RidozeRocketUppercut;
    Ref<RumbleAttachmentData> RidozeRapidfists;
    Ref<RumbleAttachmentData> ZodirDive;
    Ref<RumbleAttachmentData> ZodirTumblewheel;
    Ref<RumbleAttachmentData> ZodirRapidkicks;
    Ref<RumbleAttachmentData> ZodirHurricanekick;
    Ref<RumbleAttachmentData> TobiruBulldog;
    Ref<RumbleAttachmentData> TobiruTowelslap;
    Ref<RumbleAttachmentData> VadiMountattack;
    Ref<RumbleAttachmentData> VadiShadowcomb;
    Ref<RumbleAttachmentData> VadiRapidfists;

    // Enemies, as the attacker feels them
    Ref<RumbleAttachmentData> EnemyGethit;
    Ref<RumbleAttachmentData> EnemyBlownback;
    Ref<RumbleAttachmentData> EnemyGrabhit;
    Ref<RumbleAttachmentData> EnemyRecruited;

    // Bosses
    Ref<RumbleAttachmentData> DurganWorldbreaker;
    Ref<RumbleAttachmentData> ZudoveDuzaRagewheel;
    Ref<RumbleAttachmentData> DezodaMeteorLand;
    Ref<RumbleAttachmentData> DezodaPillarBreak;

    // Interface
    Ref<RumbleAttachmentData> UI_Pause;
    Ref<RumbleAttachmentData> UI_TutorialJingle;
    Ref<RumbleAttachmentData> UI_Levelup;
    Ref<RumbleAttachmentData> UI_Playerjoin;
    Ref<RumbleAttachmentData> UI_Confirm;
    Ref<RumbleAttachmentData> UI_ScreenlockChainsAppear;
    Ref<RumbleAttachmentData> UI_ScreenlockChainsBreak;
    Ref<RumbleAttachmentData> UI_ScreenlockAccessoryEquip;

    // Surroundings
    Ref<RumbleAttachmentData> EnvExplode;
    Ref<RumbleAttachmentData> EnvToySqueak;

private:
    // The presets are not tied to one scene, so their holder must not go away with the scene it
    // was loaded in.
    void Awake() override { GetObject().KeepAcrossSceneLoads(); }
};

} // namespace TVX
