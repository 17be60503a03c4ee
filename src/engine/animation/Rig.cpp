/*
 * Resolves written targets to fields of live objects and writes clip values into them. Bind turns
 * a target into a channel index, which stays valid because channels are only ever appended. Each
 * pose then takes two steps: Drive notes a track and a frame for a channel, and Apply does the
 * writing, which includes returning channels that are no longer driven to the value they had when
 * bound.
 */
#include "engine/animation/Rig.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Components keep no label, but those of one class stand in the order of their keys in the object's source.
Component* FindComponent(const SceneObject& object, std::string_view key) {
    const std::string_view className = key.substr(0, key.find(' '));
    const TypeInfo* type = TypeInfo::Find(className);
    if (!type) return nullptr;
    const bool isWritten = object.Source().Has(key);
    // A key that the source does not hold may still be a bare class name, and then finds the first
    // component of that class or of one derived from it.
    if (!isWritten && key != className) return nullptr;
    // With "Sprite" and "Sprite glow" in the source, in that order, "Sprite glow" counts one
    // before it and so takes the second Sprite.
    int before = 0;
    for (const NodeEntry& entry : object.Source().Entries()) {
        if (!isWritten || entry.Name() == key) break;
        if (entry.Name().substr(0, entry.Name().find(' ')) == className) ++before;
    }
    for (const auto& component : object.Components()) {
        const bool suits = isWritten ? &component->GetType() == type : component->GetType().DerivesFrom(*type);
        if (suits && before-- == 0) return component.get();
    }
    return nullptr;
}

DescribedObject& OwnerOf(std::string_view field, const std::vector<DescribedObject*>& members, const Node& where) {
    DescribedObject* owner = nullptr;
    for (DescribedObject* member : members) {
        if (!member->GetType().FindField(field)) continue;
        // Members puts the object first, so its own field wins before components can clash over
        // the name.
        if (dynamic_cast<SceneObject*>(member)) return *member;
        if (owner) where.Fail(fmt::format("several components have '{}'; name one with @", field));
        owner = member;
    }
    if (owner) return *owner;
    std::vector<std::string_view> names;
    for (const DescribedObject* member : members) {
        for (const Field& known : member->GetType().fields) names.push_back(known.name);
    }
    where.Fail(UnknownName("field", field, names));
}

} // namespace

std::vector<DescribedObject*> Rig::Members(SceneObject& root, std::string_view reference, const Node& where) {
    const size_t at = reference.find('@');
    const std::string_view path = reference.substr(0, at);
    SceneObject* object = path.empty() ? &root : root.FindChild(path).Get();
    if (!object) where.Fail(fmt::format("{} has no child '{}'", root.Path(), path));
    if (at != std::string_view::npos) {
        Component* component = FindComponent(*object, reference.substr(at + 1));
        if (!component) where.Fail(fmt::format("{} has no {}", object->Path(), reference.substr(at + 1)));
        return {component};
    }
    std::vector<DescribedObject*> members{object};
    for (const auto& component : object->Components()) members.push_back(component.get());
    return members;
}

int Rig::Bind(SceneObject& root, const Node& target) {
    const std::string_view text = target.Text();
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) target.Fail("expected 'Path.field'");
    const std::string_view name = text.substr(dot + 1);
    DescribedObject& owner = OwnerOf(name, Members(root, text.substr(0, dot), target), target);
    const Field* field = owner.GetType().FindField(name);
    // Tracks with the same target share a channel, so its rest value is taken once, before
    // anything is written through it.
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].field == field && _channels[i].owner.Get() == &owner) return static_cast<int>(i);
    }
    _channels.push_back({owner, field, field->Get(owner)});
    return static_cast<int>(_channels.size()) - 1;
}

void Rig::Drive(int channel, Track& track, float frame, const AnimationClip& clip) {
    Channel& driven = _channels[channel];
    track.Prepare(*driven.field->type, clip.SourceContext());
    // Only the address is kept, so the track has to stay where it is until Apply.
    driven.track = &track;
    driven.frame = frame;
}

void Rig::Apply() {
    // A write can run hooks. They may bind more channels, or apply a newer pose, which leaves nothing to do here.
    const unsigned pose = ++_poses;
    for (size_t i = 0; i < _channels.size() && pose == _poses; ++i) {
        Channel& channel = _channels[i];
        // Both marks are settled before the write, so that an Apply run from a hook finds them up
        // to date. A channel that is driven in one pose and not in the next gets its rest value in
        // that next one, and is skipped from then on.
        const Track* track = std::exchange(channel.track, nullptr);
        const bool owedRest = std::exchange(channel.owesRest, track != nullptr);
        // Most channels of a rig are keyed by states other than those that play, and have nothing to do.
        if ((!track && !owedRest) || !channel.owner) continue;
        if (track) {
            track->Write(channel.frame, *channel.field, *channel.owner);
        } else if (owedRest) {
            channel.field->Set(*channel.owner, channel.rest);
        }
    }
}

} // namespace engine
