#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/input/InteractEntityType.h"
#include "game/space/entity/Sprites.h"

namespace TVX {

class CombatEntity;
class TVX_Event;

/// The base of everything that a player can use: it shows a symbol while usable, and fires its events when used.
class InteractEntity : public Component {
public:
    static void Describe(Type<InteractEntity>& type);

    virtual InteractEntityType InteractType() const { return InteractEntityType::Generic; }
    /// Fighters use things through their own kinds; the base refuses them.
    virtual void Interact(CombatEntity& /*fighter*/, bool& success) { success = false; }
    virtual void Interact(int playerIndex, bool& success);
    /// Lets it be used again.
    void ResetInteract();

    /// Alpha 0 hides the symbol.
    void SetInteractSymbolColor(Color color) const;

    bool CanInteract = true;

protected:
    void Awake() override;
    void Update() override;

    std::vector<Ref<TVX_Event>> _onInteractEvents;
    std::string _onInteractSound;
    Ref<SceneObject> _avatar;
    Ref<SpriteComponent> _interactSymbol;
    bool _noInteract = false;
    bool _singleInteract = false;
    /// The symbol fades in and out with the distance of the nearest player.
    bool _fadeInteractSymbol = true;
};

} // namespace TVX
