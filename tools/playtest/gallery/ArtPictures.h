#pragma once

namespace playtest {

class Gallery;

/// Each template in rooms/ with fighters standing in it: one screen, and the whole room.
void ShootRooms(Gallery& gallery);
/// A contact sheet of each fighter's frames.
void ShootFighters(Gallery& gallery);
void ShootEffects(Gallery& gallery);
/// Contact sheets of the things that fighters carry and shoot.
void ShootObjects(Gallery& gallery);
/// The parts that rooms are drawn from, by name.
void ShootKit(Gallery& gallery);

} // namespace playtest
