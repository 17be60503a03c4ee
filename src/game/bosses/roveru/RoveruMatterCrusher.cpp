/*
 * Closes pairs of walls on players and gives each wall its damage. StartMatterCrusher raises the
 * walls to either side of where a player stands and leaves them waiting; SlamMatterCrusher then
 * arms them, and Update steps them together until they meet. The controller moves and destroys the
 * walls, while a handler holds the damage its wall offers to whatever it touches. m_bActive keeps
 * Update idle when no walls are in play, so a slam without a start moves nothing.
 */
#include "game/bosses/roveru/RoveruMatterCrusher.h"

#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/sorting/SortProxy.h"

namespace TVX {
namespace {

/// How long the impact where a pair meets stays.
constexpr float kImpactSeconds = 2;
constexpr std::string_view kControllerName = "RoveruMatterCrusher";

// Stamina serves as life here: at 0 a player counts as down, and so does a null reference.
bool Alive(const Ref<Player>& player) {
    return player && player->Stamina() > 0;
}

} // namespace

REGISTER_TYPE(RoveruMatterCrusherController);
REGISTER_TYPE(RoveruMatterCrusherHandler);

void RoveruMatterCrusherController::Describe(Type<RoveruMatterCrusherController>& type) {
    type.Field("MatterCrusherDistance", &RoveruMatterCrusherController::MatterCrusherDistance)
        .Field("MatterCrusherSlamSpeed", &RoveruMatterCrusherController::MatterCrusherSlamSpeed)
        .Field("MatterCrusherLeftTemplate", &RoveruMatterCrusherController::MatterCrusherLeftTemplate)
        .Field("MatterCrusherRightTemplate", &RoveruMatterCrusherController::MatterCrusherRightTemplate)
        .Field("MatterCrusherHitTemplate", &RoveruMatterCrusherController::MatterCrusherHitTemplate)
        .Method("StartMatterCrusher", &RoveruMatterCrusherController::StartMatterCrusher)
        .Method("SlamMatterCrusher", &RoveruMatterCrusherController::SlamMatterCrusher);
}

void RoveruMatterCrusherController::Check() {
    if (GetObject().Name() != kControllerName)
        GetObject().Source().Fail(
            "the matter crusher's object must be named RoveruMatterCrusher, as its walls look for it");
    if (!MatterCrusherLeftTemplate || !MatterCrusherRightTemplate || !MatterCrusherHitTemplate)
        GetObject().Source().Fail("the matter crusher needs its left, right and impact templates");
}

Ref<RoveruMatterCrusherHandler> RoveruMatterCrusherController::Wall(int pair, bool left) const {
    const Pair& which = pair == 0 ? _pair1 : _pair2;
    return left ? which.left : which.right;
}

void RoveruMatterCrusherController::StartMatterCrusher(int phase) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players || !players->PlayersLoaded()) return;
    // A new attack never leaves the walls of the last one behind.
    DestroyAllWalls();
    const Ref<Player> one = players->PlayerOne();
    const Ref<Player> two = players->PlayerTwo();
    const Ref<Player> first = Alive(one) ? one : two;
    // With nobody to close on, no wall appears.
    if (!first) return;
    CreatePair(_pair1, first);
    // When player one is down, the first pair has already gone to player two, so without
    // Alive(one) both pairs would close on the same player.
    if (phase == 2 && Alive(one) && two) CreatePair(_pair2, two);
    // A finished slam leaves the state at Slam, so without this reset Update would move the new
    // walls before their own slam begins.
    m_CrusherState = eCrusherState::Start;
    m_bActive = true;
}

// The meeting point is taken once, so a player who walks off is not followed. The walls take the
// controller's height rather than the player's, so a jump does not lift them. With the default
// distance of 2 and a player at x 5, they rise at x 3 and x 7 and meet at 5.
void RoveruMatterCrusherController::CreatePair(Pair& pair, Ref<Player> target) const {
    const Vec3 at = target->Position();
    const float height = Position().y;
    pair.target = target;
    pair.meeting = {at.x, height, at.z};
    const auto wall = [&](const Ref<Template>& from, float x) -> Ref<RoveruMatterCrusherHandler> {
        const Ref<SceneObject> created = from ? Instantiate(from, Vec3(x, height, at.z)) : nullptr;
        return created ? created->GetComponent<RoveruMatterCrusherHandler>() : nullptr;
    };
    pair.left = wall(MatterCrusherLeftTemplate, at.x - MatterCrusherDistance);
    pair.right = wall(MatterCrusherRightTemplate, at.x + MatterCrusherDistance);
}

void RoveruMatterCrusherController::SlamMatterCrusher() {
    for (const Pair* pair : {&_pair1, &_pair2}) {
        if (pair->left) pair->left->SetSlamDamage();
        if (pair->right) pair->right->SetSlamDamage();
    }
    m_fSlamSpeed = 0;
    m_CrusherState = eCrusherState::Slam;
}

void RoveruMatterCrusherController::DestroyPair(Pair& pair) {
    if (pair.left) pair.left->GetObject().Destroy();
    if (pair.right) pair.right->GetObject().Destroy();
    pair = {};
}

void RoveruMatterCrusherController::DestroyAllWalls() {
    DestroyPair(_pair1);
    DestroyPair(_pair2);
    m_bActive = false;
}

bool RoveruMatterCrusherController::StepPair(Pair& pair) const {
    if (!pair.left && !pair.right) return false;
    // Walls whose player has gone would stand in the arena for ever, hurting whoever passes.
    if (!pair.target) {
        DestroyPair(pair);
        return false;
    }
    // The speed starts at 0 and grows after each update. At 60 frames a second with the default
    // gain of 1, the steps are 0, 1/60, 2/60 and so on, which covers the default distance of 2 in
    // about 16 updates.
    const float step = m_fSlamSpeed * Time::DeltaTime();
    bool met = false;
    if (pair.left) {
        Vec3 at = pair.left->Position();
        // The clamp stops a long frame from carrying the wall past the meeting point: from x 4.9
        // with a step of 0.3 and a meeting at 5, it lands on 5 and counts as met. One wall
        // arriving is enough, so a lone wall can finish too.
        at.x = std::min(at.x + step, pair.meeting.x);
        pair.left->SetPosition(at);
        met = met || at.x >= pair.meeting.x;
    }
    if (pair.right) {
        Vec3 at = pair.right->Position();
        at.x = std::max(at.x - step, pair.meeting.x);
        pair.right->SetPosition(at);
        met = met || at.x <= pair.meeting.x;
    }
    if (!met) return false;
    // Copied first because DestroyPair resets the whole pair, and the impact still needs this
    // position.
    const Vec3 meeting = pair.meeting;
    DestroyPair(pair);
    if (MatterCrusherHitTemplate) {
        if (const Ref<SceneObject> impact = Instantiate(MatterCrusherHitTemplate, meeting))
            impact->DestroyAfter(kImpactSeconds);
    }
    return true;
}

void RoveruMatterCrusherController::Update() {
    if (!m_bActive || m_CrusherState != eCrusherState::Slam) return;
    const bool firstMet = StepPair(_pair1);
    // The second pair steps even when the first has just met, so pairs that arrive in the same
    // update both leave an impact before the cleanup below.
    StepPair(_pair2);
    m_fSlamSpeed += MatterCrusherSlamSpeed;
    // Once the first pair has met, or nothing is left to close, no wall stays behind.
    const bool anyLeft = _pair1.left || _pair1.right || _pair2.left || _pair2.right;
    if (firstMet || !anyLeft) DestroyAllWalls();
}

// One wall

void RoveruMatterCrusherHandler::Describe(Type<RoveruMatterCrusherHandler>& type) {
    type.Field("MatterCrusherSide", &RoveruMatterCrusherHandler::MatterCrusherSide)
        .Field("_MatterCrusherTemplate", &RoveruMatterCrusherHandler::_MatterCrusherTemplate)
        .Field("SlamDamage", &RoveruMatterCrusherHandler::SlamDamage)
        .Field("StandHitReaction", &RoveruMatterCrusherHandler::StandHitReaction)
        .Field("AirHitReaction", &RoveruMatterCrusherHandler::AirHitReaction)
        .Field("GroundedHitReaction", &RoveruMatterCrusherHandler::GroundedHitReaction)
        .Field("m_DamageInfo", &RoveruMatterCrusherHandler::m_DamageInfo);
}

// Puts the wall in its waiting form: no damage, a normal reaction and a push of kWaitingPush.
// These overwrite whatever the damage info already held; the slam values stay in their own fields
// until SetSlamDamage copies them in.
void RoveruMatterCrusherHandler::Awake() {
    HitId = UniqueHitId::GetId();
    if (const Ref<SceneObject> controller = Scenes::FindObject(kControllerName))
        m_MatterCrusherController = controller->GetComponent<RoveruMatterCrusherController>();
    if (_MatterCrusherTemplate) {
        m_MatterCrusherObject = Instantiate(_MatterCrusherTemplate, Position(), {}, &GetObject());
        if (m_MatterCrusherObject) {
            if (const Ref<SortProxy> proxy = m_MatterCrusherObject->GetComponentInChildren<SortProxy>())
                proxy->sortWithObj = GetObject();
            // Half a turn about the vertical axis faces the right wall the other way, so both
            // sides can use the same template.
            if (MatterCrusherSide == eMatterCrusherSide::Right) m_MatterCrusherObject->SetLocalRotation({0, 180, 0});
        }
    }
    if (!m_DamageInfo) m_DamageInfo = std::make_shared<DamageInfo>();
    m_DamageInfo->DamageAmount = 0;
    for (AttackReaction* reaction :
         {&m_DamageInfo->StandReaction, &m_DamageInfo->InAirReaction, &m_DamageInfo->GroundedReaction}) {
        reaction->ReactionType = ReactionType::Normal;
        reaction->PushImpulse = {kWaitingPush, 0};
    }
    m_vOrigin = Position();
}

// Rewrites the damage info that Awake prepared, so Awake must have run first. The sideways push
// goes to 0, leaving the slam to its reaction types.
void RoveruMatterCrusherHandler::SetSlamDamage() {
    m_DamageInfo->DamageAmount = SlamDamage;
    m_DamageInfo->StandReaction.ReactionType = StandHitReaction;
    m_DamageInfo->InAirReaction.ReactionType = AirHitReaction;
    m_DamageInfo->GroundedReaction.ReactionType = GroundedHitReaction;
    for (AttackReaction* reaction :
         {&m_DamageInfo->StandReaction, &m_DamageInfo->InAirReaction, &m_DamageInfo->GroundedReaction})
        reaction->PushImpulse.x = 0;
}

SharedDamageInfo RoveruMatterCrusherHandler::GetDamageInfo(SceneObject& /*victim*/) {
    return Offer(m_DamageInfo);
}

void RoveruMatterCrusherHandler::OnDestroy() {
    if (m_MatterCrusherObject) m_MatterCrusherObject->Destroy();
}

} // namespace TVX
