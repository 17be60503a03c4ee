#pragma once

namespace TVX {

class EnemyEnitity;
class Player;

/// Walks and runs a fighter by its direction input.
class GroundControl {
public:
    explicit GroundControl(Player& player) : _player(&player) {}
    explicit GroundControl(EnemyEnitity& enemy) : _enemy(&enemy) {}

    /// Once a physics step, before AirControl.
    void Update();

    bool Enabled = false;

private:
    Player* _player = nullptr;
    EnemyEnitity* _enemy = nullptr;
};

} // namespace TVX
