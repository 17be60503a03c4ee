#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

constexpr uint32_t kDying = 1;
constexpr uint32_t kDead = 2;

/// Slot 0 is the empty reference's, and always reads as dead.
uint32_t emptySlot = kDead;

struct Slots {
    std::vector<uint32_t> generations{kDead};
    std::vector<uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed: static objects and references may be used until the process ends.
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

constinit uint32_t* ObjectId::_generations = &emptySlot;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        ObjectId::_generations = slots.generations.data();
    }
    _id.slot = slots.free.back();
    _id.generation = slots.generations[_id.slot];
    slots.free.pop_back();
}

Object::~Object() {
    MarkDead();
    TheSlots().free.push_back(_id.slot);
}

void Object::MarkDying() {
    if (_id.IsAlive()) ObjectId::_generations[_id.slot] = _id.generation + kDying;
}

void Object::MarkDead() {
    ObjectId::_generations[_id.slot] = _id.generation + kDead;
}

} // namespace engine
