#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// One group of a bullet pattern: which kind it is, and that kind's numbers. Angles are in degrees, 0 straight down,
/// 90 right, 180 up and 270 left.
class BulletHellPattern_base : public Component {
public:
    static void Describe(Type<BulletHellPattern_base>& type);

    /// Arena-wall contacts that each bullet of the group survives.
    int HowManyBounceBeforeDestroy = 0;
    float bulletspeed = 1;
    /// Seconds from the group's last shot to its end.
    float m_EndDelay = 3;
};

/// A fan of shots about the shooter's facing.
class BulletHellPattern_blast : public BulletHellPattern_base {
public:
    static void Describe(Type<BulletHellPattern_blast>& type);

    int shotNum = 20;
    int volly = 1;
    float spread = 120;
    float shotTime = 0.1f;
};

/// Shots that turn round the shooter one after another.
class BulletHellPattern_spiral : public BulletHellPattern_base {
public:
    static void Describe(Type<BulletHellPattern_spiral>& type);

    int shotNum = 20;
    int volly = 1;
    float shotTime = 0.1f;
    bool clockwise = true;
};

/// Rings of shots at once, which may leave out a range of directions.
class BulletHellPattern_burst : public BulletHellPattern_base {
public:
    static void Describe(Type<BulletHellPattern_burst>& type);

    int shotNum = 20;
    int volly = 1;
    float vollyTime = 1;
    bool ignoreRange = false;
    float fIgnoreRangeMin = 70;
    float fIgnoreRangeMax = 290;
};

/// A turning star of shots, fired in bursts with gaps between them.
class BulletHellPattern_flower : public BulletHellPattern_base {
public:
    static void Describe(Type<BulletHellPattern_flower>& type);

    int directions = 6;
    float rotTime = 5;
    float waitTime = 0.1f;
    std::vector<Vec2> m_AngleRangeToFire;
    int m_nBulletPerBurst = 10;
    int m_nAmountOfBurst = 3;
    int m_nBulletGapBetweenBurst = 5;
    /// Steps of every burst that stay silent.
    std::vector<int> m_nInnerGapBetweenBurst;
};

/// Shots that wait, then fly at the players.
class BulletHellPattern_delayAimAtTarget : public BulletHellPattern_base {
public:
    static void Describe(Type<BulletHellPattern_delayAimAtTarget>& type);

    int shotNum = 5;
    float m_AllShootDuration = 2;
    float delayTime = 3;
    float m_fShowWarning = 3;
    bool m_bFollowTarget = true;
    bool m_bTurnOnMuzzleUntilFire = false;
};

} // namespace TVX
