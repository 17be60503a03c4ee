/*
 * Shows money or an item that hops in place and is given to the player who collects it. OnEnable
 * starts the hop and Update advances it, then later runs the lift that follows a pickup. Interact
 * refuses while a delayed collect is pending or a lift is running; otherwise GiveContents hands
 * over the contents and starts the lift or switches the object off.
 */
#include "game/world/InteractEntity_LightDrop.h"

#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/DropGiving.h"

namespace TVX {

REGISTER_TYPE(InteractEntity_LightDrop, InteractEntity);

void InteractEntity_LightDrop::Describe(Type<InteractEntity_LightDrop>& type) {
    DropHop::DescribeFields(type);
    type.Field("_hasPickupAnim", &InteractEntity_LightDrop::_hasPickupAnim)
        .Field("_pickupAnimTime", &InteractEntity_LightDrop::_pickupAnimTime)
        .Field("_pickupAnimYFactor", &InteractEntity_LightDrop::_pickupAnimYFactor)
        .Field("_pickupAnimYCurve", &InteractEntity_LightDrop::_pickupAnimYCurve)
        .Field("_pickupAnimFadeCurve", &InteractEntity_LightDrop::_pickupAnimFadeCurve)
        .Method("DEBUGDoSpawnAnim", [](InteractEntity_LightDrop& drop) { drop.DEBUGDoSpawnAnim(); });
}

void InteractEntity_LightDrop::OnEnable() {
    _rigidBody = GetComponent<RigidBody>();
    BeginHop(GetObject(), _avatar);
    if (_dropType == DropTypes::Item) {
        // Not delayed by default; a spawner that wants the delay calls InitItem again with true.
        InitItem(_item, false);
    } else {
        InitMonies(1);
    }
}

void InteractEntity_LightDrop::InitMonies(float amount) {
    ShowMonies(amount, _avatarSprite);
}

void InteractEntity_LightDrop::InitItem(const Ref<Data_Item>& item, bool delayedCollect) {
    ShowItem(item, _avatarSprite);
    // Sets the hop's anchor again, since the object may have been moved since OnEnable. Update
    // holds x and z to this point.
    _spawnAnimStartPos = GetObject().Position();
    _delayedPickup = delayedCollect;
    // A quest's item brings its own pickup sound, which replaces the one set on the drop.
    if (const auto requirement = item.As<Data_QuestItemRequirement>()) _onInteractSound = requirement->OnPickupSound;
    if (delayedCollect) _canPickup = false;
}

void InteractEntity_LightDrop::Update() {
    InteractEntity::Update();
    if (_canDoSpawnAnim && _hasSpawnAnim) {
        // It hops in place: nothing pushes it aside meanwhile.
        const Vec3 at = GetObject().Position();
        // Only the height is left free. With a start at x 2 and z 5, a drop pushed to x 2.3 at
        // height 0.1 goes back to x 2, height 0.1, z 5.
        const Vec3 kept{_spawnAnimStartPos.x, at.y, _spawnAnimStartPos.z};
        GetObject().SetPosition(kept);
        if (_rigidBody) _rigidBody->MoveTo(kept);
        // The end of the hop releases a delayed item; until then Interact turns every player away.
        if (StepHop(Time::DeltaTime(), _avatar) && _delayedPickup) {
            _canPickup = true;
            _delayedPickup = false;
        }
    }
    if (!_canDoPickupAnim) return;
    const PickupLift lift{_pickupAnimYFactor, _pickupAnimYCurve, _pickupAnimFadeCurve};
    // The object stays active until the lift is over, as switching it off at the pickup would cut
    // the animation short.
    if (lift.Step(_pickupAnimTimer, _pickupAnimTime, Time::DeltaTime(), _pickupAnimStartPosition, _avatar,
                  _avatarSprite, _shadowSprite)) {
        _canDoPickupAnim = false;
        GetObject().SetActive(false);
    }
}

void InteractEntity_LightDrop::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    // Still hopping with a delayed collect, or already being lifted away: nothing more to give.
    if (_delayedPickup || _canDoPickupAnim) return;
    if (_canInteract) GiveContents(player, successfulInteract);
    // A refused giving ends here, and the drop stays for another try.
    if (!_canPickup) {
        successfulInteract = false;
        return;
    }
    InteractEntity::Interact(player, successfulInteract);
}

// Nothing is heard or recorded unless the giving succeeds. Without a pickup animation the object
// vanishes at once.
void InteractEntity_LightDrop::GiveContents(int player, bool& successfulInteract) {
    _canPickup = DropGiving::Give(player, _dropType, _item, _moniesValue);
    if (!_canPickup) return;
    successfulInteract = true;
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    if (_hasPickupAnim) {
        _canDoPickupAnim = true;
        // Timer and start are set afresh here, and Update then moves the picture relative to this
        // start.
        _pickupAnimTimer = 0;
        _pickupAnimStartPosition = _avatar ? _avatar->LocalPosition() : Vec3();
    } else {
        GetObject().SetActive(false);
    }
}

} // namespace TVX
