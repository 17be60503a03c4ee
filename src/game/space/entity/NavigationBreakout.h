#pragma once

namespace TVX {

class CombatEntity;

/// The window in which jumping or walking may cut an attack short.
class NavigationBreakout {
public:
    enum class BreakoutType { None, Jump, Direction };

    explicit NavigationBreakout(CombatEntity& owner) : _combatEntity(owner) {}

    /// Replaces whatever was allowed before.
    void AllowBreakout(BreakoutType type) { _breakoutAllowed = type; }
    void Reset() { _breakoutAllowed = BreakoutType::None; }
    /// The allowed breakout, if the owner's input asks for it now.
    BreakoutType GeBreakoutType() const;

private:
    CombatEntity& _combatEntity;
    BreakoutType _breakoutAllowed = BreakoutType::None;
};

} // namespace TVX
