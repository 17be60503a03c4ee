#include "game/hud/KeepClearOfHud.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/types/Type.h"
#include "engine/ui/WorldText.h"
#include "game/hud/UI_HUDManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// The height that the interface is laid out at; the pixel sizes below are at that height.
constexpr float kLayoutHeight = 1080;
/// Kept between a panel's lower edge and the top of a sign below it.
constexpr float kClearance = 12;
/// Across the screen, a sign this far from a panel's side starts to drop, and is fully down when it reaches it.
constexpr float kApproach = 96;

Rect Around(const Rect& area, const Rect& more) {
    return Rect::FromCorners(glm::min(area.Min(), more.Min()), glm::max(area.Max(), more.Max()));
}

} // namespace

REGISTER_TYPE(KeepClearOfHud);

void KeepClearOfHud::Describe(Type<KeepClearOfHud>& /*type*/) {}

KeepClearOfHud& KeepClearOfHud::AddTo(SceneObject& owner) {
    const Ref<KeepClearOfHud> existing = owner.GetComponent<KeepClearOfHud>();
    return existing ? *existing : *owner.AddComponent<KeepClearOfHud>();
}

void KeepClearOfHud::Keep(SceneObject& sign) {
    _parts.push_back({sign, sign.LocalPosition()});
}

void KeepClearOfHud::OnEnable() {
    Rendering::OnPreCull().Add(this, &KeepClearOfHud::OnPreCull);
}

void KeepClearOfHud::OnDisable() {
    Rendering::OnPreCull().Remove(this, &KeepClearOfHud::OnPreCull);
}

void KeepClearOfHud::Start() {
    const auto take = [](auto& into, const auto& found) { into.insert(into.end(), found.begin(), found.end()); };
    for (const Part& part : _parts) {
        if (!part.object) continue;
        take(_sprites, part.object->GetComponentsInChildren<SpriteComponent>(Inactive::Include));
        take(_proxies, part.object->GetComponentsInChildren<SortProxy>(Inactive::Include));
        take(_texts, part.object->GetComponentsInChildren<WorldText>(Inactive::Include));
    }
}

void KeepClearOfHud::OnPreCull(Camera& camera) {
    if (Camera::Main().Get() == &camera) Place(camera);
}

void KeepClearOfHud::Place(const Camera& camera) {
    for (const Part& part : _parts) {
        if (part.object && part.object->LocalPosition() != part.restingPlace)
            part.object->SetLocalPosition(part.restingPlace);
    }
    const std::optional<Rect> resting = RestingScreenArea(camera);
    if (!resting) return;
    const float pixelsPerUnit = camera.PixelRect().height / (2 * camera.orthographicSize);
    const float drop = DropFrom(*resting, camera.PixelRect().Max().y) / pixelsPerUnit;
    if (drop <= 0) return;
    for (const Part& part : _parts) {
        if (part.object) part.object->SetPosition(part.object->Position() - Vec3(0, drop, 0));
    }
}

std::optional<Rect> KeepClearOfHud::RestingScreenArea(const Camera& camera) {
    std::optional<Rect> plane;
    const auto include = [&plane](const Rect& area) { plane = plane ? Around(*plane, area) : area; };
    // What they draw is put where the room's perspective places them before each camera draws; here it is put there
    // now, for the resting place.
    for (const Ref<SpriteComponent>& sprite : _sprites) {
        if (!sprite || !sprite->IsEnabled() || !sprite->GetObject().ActiveInHierarchy() || !sprite->sprite) continue;
        if (!sprite->spriteRenderer()) continue;
        sprite->updateRenderer();
        const Bounds bounds = sprite->spriteRenderer()->WorldBounds();
        include(Rect::FromCorners(Vec2(bounds.min), Vec2(bounds.max)));
    }
    for (const Ref<SortProxy>& proxy : _proxies) {
        if (proxy && proxy->IsEnabled() && proxy->GetObject().ActiveInHierarchy()) proxy->updateTarget();
    }
    for (const Ref<WorldText>& text : _texts) {
        if (!text || !text->IsEnabled() || !text->GetObject().ActiveInHierarchy() || text->GetText().empty()) continue;
        const Rect area = text->DrawnArea();
        const SceneObject& object = text->GetObject();
        const Vec2 one = Vec2(object.TransformPoint({area.Min(), 0}));
        const Vec2 other = Vec2(object.TransformPoint({area.Max(), 0}));
        include(Rect::FromCorners(glm::min(one, other), glm::max(one, other)));
    }
    if (!plane) return std::nullopt;
    const Vec2 low = Vec2(camera.WorldToScreenPoint({plane->Min(), 0}));
    const Vec2 high = Vec2(camera.WorldToScreenPoint({plane->Max(), 0}));
    return Rect::FromCorners(low, high);
}

float KeepClearOfHud::DropFrom(const Rect& resting, float viewTop) const {
    const float scale = static_cast<float>(Screen::Size().y) / kLayoutHeight;
    // Whoever stands in its reach must see it, in a room whose view cuts off the top of the doorways.
    float drop = std::max(resting.Max().y - (viewTop - kClearance * scale), 0.0f);
    const Ref<UI_HUDManager> hud = UI_HUDManager::Instance();
    if (!hud) return drop;
    for (const UI_HUDManager::ShownPanel& panel : hud->ShownPanels()) {
        if (panel.shown <= 0) continue;
        const float above = resting.Max().y - (panel.area.y - kClearance * scale);
        if (above <= 0) continue;
        const float apart = std::max(panel.area.x - resting.Max().x, resting.x - panel.area.Max().x);
        const float near = std::clamp(1 - apart / (kApproach * scale), 0.0f, 1.0f);
        drop = std::max(drop, above * near * panel.shown);
    }
    return drop;
}

} // namespace TVX
