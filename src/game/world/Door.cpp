#include "game/world/Door.h"

#include "engine/types/Type.h"

namespace TVX {

void DoorData::Describe(Type<DoorData>& type) {
    type.Field("ToScene", &DoorData::ToScene)
        .Field("ToDoor", &DoorData::ToDoor)
        .Field("SpawnPoint1", &DoorData::SpawnPoint1)
        .Field("SpawnPoint2", &DoorData::SpawnPoint2)
        .Field("FaceRight", &DoorData::FaceRight)
        .Field("DisableDoorAfterPositioning", &DoorData::DisableDoorAfterPositioning)
        .Field("RemoveWeapon", &DoorData::RemoveWeapon);
}

REGISTER_TYPE(Door);

void Door::Describe(Type<Door>& type) {
    type.Field("_doorData", &Door::_doorData);
}

} // namespace TVX
