/*
 * Each update compares the players' x with the avatar's and sets the avatar's local yaw to 0 for
 * left or 180 for right.
 */
#include "game/space/entity/BasicNPC_FacePlayer.h"

#include "engine/types/Type.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(BasicNPC_FacePlayer);

void BasicNPC_FacePlayer::Describe(Type<BasicNPC_FacePlayer>& type) {
    type.Field("_avatar", &BasicNPC_FacePlayer::_avatar);
}

void BasicNPC_FacePlayer::Start() {
    // An avatar that is already set takes precedence over the child of that name.
    if (!_avatar) _avatar = GetObject().FindChild("Avatar");
}

void BasicNPC_FacePlayer::Update() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!_avatar || !players) return;
    bool anyLeft = false;
    bool anyRight = false;
    for (const Ref<Player>& player : {players->PlayerOne(), players->PlayerTwo()}) {
        if (player) (player->Position().x < _avatar->Position().x ? anyLeft : anyRight) = true;
    }
    // Players on both sides, or no players, leave the flags equal, so the avatar keeps its last
    // turn.
    if (anyLeft != anyRight) _avatar->SetLocalRotation({0, anyLeft ? 0 : 180, 0});
}

} // namespace TVX
