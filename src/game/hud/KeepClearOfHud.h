#pragma once

#include <optional>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Camera;
class WorldText;
} // namespace engine

namespace TwoP5 {
class SortProxy;
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

/// Lowers a sign that stands in the room, with the prompt and lettering under it, out from under the players'
/// panels. The drop grows as the sign comes near a panel across the screen, so a view that scrolls slides the sign
/// down and back up rather than making it jump.
class KeepClearOfHud : public Component {
public:
    static void Describe(Type<KeepClearOfHud>& type);

    /// Gives the object one, unless it has one already.
    static KeepClearOfHud& AddTo(SceneObject& sign);
    /// Another object that stands by the sign, such as its lettering, keeps clear with it by the same drop.
    void AlsoMove(SceneObject& other);

    /// In world units, below where it was placed.
    float Drop() const { return _drop; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    /// Once the view and the interface are laid out for the frame, as it is drawn.
    void OnPreCull(Camera& camera);
    void Place(const Camera& camera);

    /// Where all that it draws would lie on the screen at its resting place, in pixels.
    std::optional<Rect> RestingScreenArea(const Camera& camera);
    /// In pixels, for the panels as they show now.
    float DropFrom(const Rect& resting) const;

    struct Part {
        Ref<SceneObject> object;
        Vec3 restingPlace;
    };

    /// Its own object first.
    std::vector<Part> _parts;
    float _drop = 0;
    std::vector<Ref<TwoP5::SpriteComponent>> _sprites;
    std::vector<Ref<TwoP5::SortProxy>> _proxies;
    std::vector<Ref<WorldText>> _texts;
};

} // namespace TVX
