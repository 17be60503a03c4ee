/*
 * Places the group's object by two passes over its members. The first finds the weighted mean and
 * the greatest weight; the second boxes the members, each drawn toward that mean by its relative
 * weight.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include "engine/types/Type.h"

namespace engine {
namespace {

bool Counts(const TargetGroup::Member& member) {
    return member.target && member.weight > 0;
}

} // namespace

REGISTER_TYPE(TargetGroup);

void TargetGroup::Member::Describe(Type<Member>& type) {
    type.Field("target", &Member::target).Field("weight", &Member::weight).Field("radius", &Member::radius);
}

void TargetGroup::Describe(Type<TargetGroup>& type) {
    type.Order(kCameraRigOrder).Field("members", &TargetGroup::members);
}

bool TargetGroup::IsEmpty() const {
    return std::ranges::none_of(members, Counts);
}

void TargetGroup::LateUpdate() {
    Vec3 sum;
    float total = 0;
    float heaviest = 0;
    for (const Member& member : members) {
        if (!Counts(member)) continue;
        sum += member.target->Position() * member.weight;
        total += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }
    // Nothing counts, so there is no mean to divide out, and the object stays put.
    if (total == 0) return;

    const Vec3 mean = sum / total;
    Bounds box{mean, mean};
    for (const Member& member : members) {
        if (!Counts(member)) continue;
        // The heaviest member keeps its full radius and true place. With weights 1 at x = 0 and 2
        // at x = 3, the mean is 2 and the lighter one moves to 1.
        const float share = member.weight / heaviest;
        const Vec3 position = Lerp(mean, member.target->Position(), share);
        box.Include(position - member.radius * share);
        box.Include(position + member.radius * share);
    }
    SetPosition(box.Center());
}

} // namespace engine
