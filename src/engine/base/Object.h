#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace engine {

/// Names one object for the whole run, even after it is gone. Use it, not a Ref, as a map key.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    /// False from the moment the object's own destruction hook begins.
    bool IsAlive() const { return Age() == 0; }
    /// Also true while the destruction hooks of the object and its neighbours run.
    bool IsReachable() const { return Age() <= 1; }

    auto operator<=>(const ObjectId&) const = default;

private:
    friend class Object;

    /// A slot's generation goes up by one when its object starts dying and by one more when it is dead.
    uint32_t Age() const { return _generations[slot] - generation; }

    static uint32_t* _generations;
};

/// Anything that a Ref can point to or that can own a listener: scene objects, components, assets, and any plain
/// class that derives from this. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

protected:
    void MarkDying();
    void MarkDead();

private:
    ObjectId _id;
};

} // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(engine::ObjectId id) const { return size_t{id.generation} << 32 | id.slot; }
};
