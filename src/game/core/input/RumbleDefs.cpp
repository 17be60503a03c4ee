/*
 * Describes the preset table to the engine's type system by pairing a text name with each preset
 * member of RumbleDefs. It neither plays nor checks a preset; playing is left to Rumble. A preset
 * added to the header is unknown to this description until it gets its own entry, so the two lists
 * have to be changed together.
 */
#include "game/core/input/RumbleDefs.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(RumbleDefs);

void RumbleDefs::Describe(Type<RumbleDefs>& type) {
    // Each string is spelled exactly like its member, but the compiler checks only the member.
    // Renaming a member in the header stops the build here, while the string would stay as it was.
    // All the members have the same type, so a wrong pairing also builds: the name EnemyGethit
    // next to the address of EnemyGrabhit would quietly tie one preset's name to the other's
    // place.
    type.Field("PlayerBlock", &RumbleDefs::PlayerBlock)
        .Field("PlayerGethit", &RumbleDefs::PlayerGethit)
        .Field("PlayerGrabbed", &RumbleDefs::PlayerGrabbed)
        .Field("PlayerGrabhit", &RumbleDefs::PlayerGrabhit)
        .Field("PlayerGroundhit", &RumbleDefs::PlayerGroundhit)
        .Field("PlayerWallhit", &RumbleDefs::PlayerWallhit)
        .Field("PlayerKnockdown", &RumbleDefs::PlayerKnockdown)
        .Field("PlayerDefeated", &RumbleDefs::PlayerDefeated)
        .Field("BreakableBreak", &RumbleDefs::BreakableBreak)
        .Field("RidozeBackpackSwing", &RumbleDefs::RidozeBackpackSwing)
        .Field("RidozeRocketUppercut", &RumbleDefs::RidozeRocketUppercut)
        .Field("RidozeRapidfists", &RumbleDefs::RidozeRapidfists)
        .Field("ZodirDive", &RumbleDefs::ZodirDive)
        .Field("ZodirTumblewheel", &RumbleDefs::ZodirTumblewheel)
        .Field("ZodirRapidkicks", &RumbleDefs::ZodirRapidkicks)
        .Field("ZodirHurricanekick", &RumbleDefs::ZodirHurricanekick)
        .Field("TobiruBulldog", &RumbleDefs::TobiruBulldog)
        .Field("TobiruTowelslap", &RumbleDefs::TobiruTowelslap)
        .Field("VadiMountattack", &RumbleDefs::VadiMountattack)
        .Field("VadiShadowcomb", &RumbleDefs::VadiShadowcomb)
        .Field("VadiRapidfists", &RumbleDefs::VadiRapidfists)
        .Field("EnemyGethit", &RumbleDefs::EnemyGethit)
        .Field("EnemyBlownback", &RumbleDefs::EnemyBlownback)
        .Field("EnemyGrabhit", &RumbleDefs::EnemyGrabhit)
        .Field("EnemyRecruited", &RumbleDefs::EnemyRecruited)
        .Field("DurganWorldbreaker", &RumbleDefs::DurganWorldbreaker)
        .Field("ZudoveDuzaRagewheel", &RumbleDefs::ZudoveDuzaRagewheel)
        .Field("DezodaMeteorLand", &RumbleDefs::DezodaMeteorLand)
        .Field("DezodaPillarBreak", &RumbleDefs::DezodaPillarBreak)
        .Field("UI_Pause", &RumbleDefs::UI_Pause)
        .Field("UI_TutorialJingle", &RumbleDefs::UI_TutorialJingle)
        .Field("UI_Levelup", &RumbleDefs::UI_Levelup)
        .Field("UI_Playerjoin", &RumbleDefs::UI_Playerjoin)
        .Field("UI_Confirm", &RumbleDefs::UI_Confirm)
        .Field("UI_ScreenlockChainsAppear", &RumbleDefs::UI_ScreenlockChainsAppear)
        .Field("UI_ScreenlockChainsBreak", &RumbleDefs::UI_ScreenlockChainsBreak)
        .Field("UI_ScreenlockAccessoryEquip", &RumbleDefs::UI_ScreenlockAccessoryEquip)
        .Field("EnvExplode", &RumbleDefs::EnvExplode)
        .Field("EnvToySqueak", &RumbleDefs::EnvToySqueak);
}

} // namespace TVX
