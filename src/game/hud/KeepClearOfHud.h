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

/// Lowers the signs of a thing in the room, with the prompts and lettering under them, out from under the players'
/// panels and into the view. The drop grows as what shows comes near a panel across the screen, so a view that scrolls
/// slides it down and back up rather than making it jump. It lives on the thing itself, which stays up while its signs
/// come and go.
class KeepClearOfHud : public Component {
public:
    static void Describe(Type<KeepClearOfHud>& type);

    /// Gives the object one, unless it has one already.
    static KeepClearOfHud& AddTo(SceneObject& owner);
    /// A sign that it lowers. All its signs are lowered together, by what of them shows.
    void Keep(SceneObject& sign);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    /// Once the view and the interface are laid out for the frame, as it is drawn.
    void OnPreCull(Camera& camera);
    void Place(const Camera& camera);

    /// Where all that it draws would lie on the screen at its resting place, in pixels.
    std::optional<Rect> RestingScreenArea(const Camera& camera);
    /// In pixels, for the panels as they show now and the top of the view.
    float DropFrom(const Rect& resting, float viewTop) const;

    struct Part {
        Ref<SceneObject> object;
        Vec3 restingPlace;
    };

    std::vector<Part> _parts;
    std::vector<Ref<TwoP5::SpriteComponent>> _sprites;
    std::vector<Ref<TwoP5::SortProxy>> _proxies;
    std::vector<Ref<WorldText>> _texts;
};

} // namespace TVX
