/*
 * Stages the opening and the end of a boss fight: a VS screen, a KO, and a black wipe that leads
 * into the portrait conversation. CallAnnouncer starts the VS or KO routine, and both stop game
 * time and wait in real time. For the VS screen, FindFighters fills three slots, and DressVS
 * matches them by class name to materials and by object name to the effect's particle systems.
 * ForcePortraits plays the wipe first where it can; PlayOutro waits for it and calls
 * ForcePortraits again, which then shows the portraits.
 */
#include "game/hud/announcer/UI_BossFightAnnouncer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/CameraOffset_UIBossFightAnnouncer.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/hud/PostBossBattleSceneWithPortraits.h"
#include "game/hud/UI_HUDManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SortProxy.h"

namespace TVX {
namespace {

/// Over every fighter and effect of the scene.
constexpr int kOnTopPriority = 999;
/// How often the announcer looks for the camera that it shakes.
constexpr float kCameraSearchTime = 0.5f;
/// The announcer's state that wipes the screen black and clear again at the end of a fight.
constexpr std::string_view kOutroState = "Outro";
/// How long the KO stays after time has started again.
constexpr float kKOTailTime = 2;
/// The VS effect's child with the two heads of a pair of bosses, and its two portraits.
constexpr std::string_view kPairLayout = "Pair";
constexpr std::string_view kPairBoss = "Pair/Boss";
constexpr std::string_view kPairPartner = "Pair/Partner";

// These values index the fighters, their faces and both lists in VSSlots, so all of them must keep
// this order.
enum Slot { kFirstPlayer, kSecondPlayer, kBoss };

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

REGISTER_TYPE(UI_BossFightAnnouncer);

void VS_CharData::Describe(Type<VS_CharData>& type) {
    type.Field("name", &VS_CharData::name)
        .Field("material_Port", &VS_CharData::material_Port)
        .Field("material_Name", &VS_CharData::material_Name);
}

void UI_BossFightAnnouncer::Describe(Type<UI_BossFightAnnouncer>& type) {
    type.Field("mRectToShake", &UI_BossFightAnnouncer::mRectToShake)
        .Field("fTimeToPlay", &UI_BossFightAnnouncer::fTimeToPlay)
        .Field("mGo_Fight", &UI_BossFightAnnouncer::mGo_Fight)
        .Field("mSprite_Fight", &UI_BossFightAnnouncer::mSprite_Fight)
        .Field("mSprite_Finish", &UI_BossFightAnnouncer::mSprite_Finish)
        .Field("myRectTransform_VS", &UI_BossFightAnnouncer::myRectTransform_VS)
        .Field("myRectTransform", &UI_BossFightAnnouncer::myRectTransform)
        .Field("vfx_VS_Single", &UI_BossFightAnnouncer::vfx_VS_Single)
        .Field("vfx_VS_Multi", &UI_BossFightAnnouncer::vfx_VS_Multi)
        .Field("VS_TimeOnScreen", &UI_BossFightAnnouncer::VS_TimeOnScreen)
        .Field("VS_CharData", &UI_BossFightAnnouncer::VS_CharData)
        .Field("vfx_KO", &UI_BossFightAnnouncer::vfx_KO)
        .Field("KO_HowLongUntilTimeContinues", &UI_BossFightAnnouncer::KO_HowLongUntilTimeContinues)
        .Field("sfx_KO", &UI_BossFightAnnouncer::sfx_KO)
        .Method("_ANIMATION_OnOutroScreenFilledUp", &UI_BossFightAnnouncer::_ANIMATION_OnOutroScreenFilledUp)
        .Method("PlayOutro", &UI_BossFightAnnouncer::PlayOutro)
        .Method("DisplayMessage", &UI_BossFightAnnouncer::DisplayMessage);
}

void UI_BossFightAnnouncer::Awake() {
    mUI = GetComponent<Image>();
    mAnimator = GetComponent<Animator>();
    StartRoutine(LinkCamera());
}

// The time scale is shared by the whole game and must not stay at zero if the announcer goes while
// a VS or KO screen holds time. During a KO the scale saved at its start comes back, otherwise 1.
void UI_BossFightAnnouncer::OnDestroy() {
    Time::SetScale(PlayingKO ? OldTimeScale : 1);
}

// The camera's component may appear later than the announcer, so the search repeats until it is
// found. It waits in real time and goes on while the game is stopped.
Routine UI_BossFightAnnouncer::LinkCamera() {
    Ref<CameraOffset_UIBossFightAnnouncer> offset;
    while (!(offset = Scenes::Find<CameraOffset_UIBossFightAnnouncer>())) co_await RealSeconds(kCameraSearchTime);
    offset->BossFightAnnouncer = this;
}

void UI_BossFightAnnouncer::CallAnnouncer(enumAnnouncer announcement) {
    switch (announcement) {
        case enumAnnouncer::fight: StartRoutine(PlayVS()); break;
        case enumAnnouncer::finish: StartRoutine(PlayKO()); break;
    }
}

// Reached twice when there is a wipe: the first call starts it and returns, and the second, from
// PlayOutro, is refused a new wipe and goes on to the portraits. Without an announcer or a wipe
// the portraits come at once.
void UI_BossFightAnnouncer::ForcePortraits() {
    const Ref<UI_BossFightAnnouncer> announcer = FindInstance();
    if (announcer && announcer->StartOutroWipe()) return;
    ShowPortraits();
}

void UI_BossFightAnnouncer::ShowPortraits() {
    if (const Ref<PostBossBattleSceneWithPortraits> portraits = Scenes::Find<PostBossBattleSceneWithPortraits>()) {
        portraits->ForcePlay();
    } else {
        Log::Error("No Portraits");
    }
}

bool UI_BossFightAnnouncer::StartOutroWipe() {
    if (!mAnimator || !mAnimator->HasState(kOutroState)) return false;
    const Ref<PostBossBattleSceneWithPortraits> portraits = Scenes::Find<PostBossBattleSceneWithPortraits>();
    // Refuses a wipe when there is no conversation to lead into, when it has already played, or
    // when it has already had its wipe.
    if (!portraits || portraits->HasPlayed() || mOutroFor == portraits) return false;
    // Set before the routine starts, because PlayOutro ends in ForcePortraits and would otherwise
    // begin the wipe again in place of the portraits.
    mOutroFor = portraits;
    mAnimator->Play(kOutroState, 0, 0.0f);
    StartRoutine(PlayOutro());
    return true;
}

// Compares names without regard to case and returns the first match. The pointer leads into the
// announcer's own list, so it holds only while that list is unchanged; null means that no entry
// was found.
const VS_CharData* UI_BossFightAnnouncer::GetCharData(const std::string& name) const {
    const std::string wanted = Lower(name);
    // The TVX:: is needed because the member VS_CharData hides the type of the same name inside
    // this class.
    for (const TVX::VS_CharData& data : VS_CharData) {
        if (Lower(data.name) == wanted) return &data;
    }
    Log::Error("Cannot find {0}", wanted);
    return nullptr;
}

// Sorts the systems by object name: the prefix gives the owner and the ending tells portrait from
// name. Swap_Right_Boss_Base becomes the boss's portrait, while Swap_Left_Player_2_ with any other
// ending becomes the second player's name. A later match replaces an earlier one, and slots
// without a match stay empty.
UI_BossFightAnnouncer::VSSlots UI_BossFightAnnouncer::GetParticleSystem(const std::vector<Ref<ParticleSystem>>& all) {
    static constexpr std::array<std::pair<std::string_view, Slot>, 3> kOwners{
        {{"Swap_Right_Boss_", kBoss}, {"Swap_Left_Player_1_", kFirstPlayer}, {"Swap_Left_Player_2_", kSecondPlayer}}};
    VSSlots slots;
    for (const Ref<ParticleSystem>& system : all) {
        const std::string& name = system->GetObject().Name();
        for (const auto& [prefix, owner] : kOwners) {
            if (!name.starts_with(prefix)) continue;
            (name.ends_with("_Base") ? slots.portraits : slots.names)[owner] = system;
        }
    }
    return slots;
}

void UI_BossFightAnnouncer::ShowOnTop(SceneObject& effect) {
    effect.SetActive(true);
    for (const Ref<SortProxy>& proxy : effect.GetComponentsInChildren<SortProxy>(Inactive::Include)) {
        proxy->SetSortPriority(kOnTopPriority);
        proxy->updateTarget();
    }
}

Routine UI_BossFightAnnouncer::PlayVS() {
    OldTimeScale = Time::Scale();
    Time::SetScale(0);

    const Ref<SceneObject> effect =
        PlayerManager::Instance()->GetNumberOfAlivePlayers() < 2 ? vfx_VS_Single : vfx_VS_Multi;
    const std::array<Ref<CombatEntity>, 3> fighters = FindFighters();
    // Sets the materials before the effect is switched on, so no face from an earlier fight shows.
    if (effect) DressVS(*effect, fighters);

    const Ref<CombatEnitityMainManager> registry = Scenes::Find<CombatEnitityMainManager>();
    if (registry) registry->EnableControlsOnAllPlayers(false);
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::Instance()) hud->FadeOutHUD();

    // Has to be real time: game time stands still here, and a wait on it would never end.
    co_await RealSeconds(VS_TimeOnScreen);

    Time::SetScale(1);
    for (const Ref<SceneObject>& vs : {vfx_VS_Single, vfx_VS_Multi}) {
        if (vs) vs->SetActive(false);
    }
    if (registry) registry->EnableControlsOnAllPlayers(true);
    // The HUD is looked up again because it may have changed during the wait.
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::Instance()) hud->FadeInHUD();
    if (currBoss) currBoss->PlayPhaseChangeAudio(0);
}

std::array<Ref<CombatEntity>, 3> UI_BossFightAnnouncer::FindFighters() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    std::array<Ref<CombatEntity>, 3> fighters;
    // A lone player takes the first slot even when it is player two. The second slot is filled
    // only if player one exists, so nobody appears twice.
    fighters[kFirstPlayer] = players->PlayerOne() ? players->PlayerOne() : players->PlayerTwo();
    if (!fighters[kFirstPlayer]) Log::Error("THERE ARE NO PLAYERS!");
    if (players->PlayerOne()) fighters[kSecondPlayer] = players->PlayerTwo();
    // Cleared first so that a boss from an earlier fight is not kept. If several enemies are
    // bosses, the last in the list is used.
    currBoss = nullptr;
    if (const Ref<CombatEnitityMainManager> registry = Scenes::Find<CombatEnitityMainManager>()) {
        for (const Ref<CombatEntity>& enemy : registry->GetListOfCombatEntity(TeamType::Enemy)) {
            if (const Ref<BossBaseEntity> boss = enemy.As<BossBaseEntity>()) currBoss = boss;
        }
    }
    if (!currBoss) Log::Error("THERE ARE NO BOSSES!");
    fighters[kBoss] = currBoss;
    return fighters;
}

void UI_BossFightAnnouncer::DressVS(SceneObject& effect, const std::array<Ref<CombatEntity>, 3>& fighters) const {
    // Inactive children are included because the effect is switched off between fights, and
    // DressPair may have hidden the boss's own portrait.
    const VSSlots slots = GetParticleSystem(effect.GetComponentsInChildren<ParticleSystem>(Inactive::Include));
    std::array<const TVX::VS_CharData*, 3> faces{};
    for (size_t slot = 0; slot < fighters.size(); ++slot) {
        // An empty slot, or a fighter without an entry, keeps the materials it had, and its face
        // stays null for DressPair.
        if (!fighters[slot]) continue;
        const TVX::VS_CharData* data = GetCharData(fighters[slot]->ClassName);
        if (!data) continue;
        faces[slot] = data;
        if (slots.portraits[slot]) slots.portraits[slot]->SetMaterial(data->material_Port);
        if (slots.names[slot]) slots.names[slot]->SetMaterial(data->material_Name);
    }
    DressPair(effect, slots, faces[kBoss]);
    ShowOnTop(effect);
}

// Uses the two-headed layout only if the boss and its partner both have an entry; otherwise the
// single portrait is shown. An effect without a Pair child is left alone.
void UI_BossFightAnnouncer::DressPair(SceneObject& effect, const VSSlots& slots, const TVX::VS_CharData* boss) const {
    const Ref<SceneObject> pair = effect.FindChild(kPairLayout);
    if (!pair) return;
    const Ref<CombatEntity> partner = currBoss ? currBoss->Partner() : Ref<CombatEntity>();
    const TVX::VS_CharData* second = boss && partner ? GetCharData(partner->ClassName) : nullptr;
    // The screens are kept from fight to fight: a boss alone must get its own head back.
    pair->SetActive(second != nullptr);
    if (slots.portraits[kBoss]) slots.portraits[kBoss]->GetObject().SetActive(second == nullptr);
    if (!second) return;
    // An effect that has a Pair child must also have both portrait children, each with a particle
    // system, since they are used here without a check.
    effect.FindChild(kPairBoss)->GetComponent<ParticleSystem>()->SetMaterial(boss->material_Port);
    effect.FindChild(kPairPartner)->GetComponent<ParticleSystem>()->SetMaterial(second->material_Port);
}

// Time stands still for the first wait and runs again during the tail, with the effect still on
// screen. With a hold of 1.5 seconds, the KO goes away after 3.5 seconds of real time.
Routine UI_BossFightAnnouncer::PlayKO() {
    PlayingKO = true;
    OldTimeScale = Time::Scale();
    Time::SetScale(0);
    if (vfx_KO) ShowOnTop(*vfx_KO);
    TVXAudio::PlayOneShot(sfx_KO);

    co_await RealSeconds(KO_HowLongUntilTimeContinues);
    Time::SetScale(1);
    co_await RealSeconds(kKOTailTime);
    if (vfx_KO) vfx_KO->SetActive(false);
    PlayingKO = false;
}

Routine UI_BossFightAnnouncer::PlayOutro() {
    Log::Info("PlayOutroStart");
    // A normalized time of 1 is one full pass of the state, so this waits until the wipe has
    // played through. The loop also ends if the animator is gone, and the portraits still follow.
    while (mAnimator && mAnimator->NormalizedTime() <= 1) {
        Log::Info("PlayOutro = {}", mAnimator->NormalizedTime());
        co_await NextFrame();
    }
    Log::Info("PlayOutroFinish");
    ForcePortraits();
}

Routine UI_BossFightAnnouncer::DisplayMessage() {
    float elapsed = 0;
    while (elapsed < fTimeToPlay) {
        // Counts real time, but only while the game is running: slow motion does not stretch the
        // message, and a full stop holds it. With fTimeToPlay at 2 and a stop of 1.5 seconds, it
        // goes after 3.5 seconds.
        if (Time::Scale() > 0) elapsed += Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    if (mGo_Fight) mGo_Fight->SetActive(false);
}

} // namespace TVX
