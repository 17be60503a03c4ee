/*
 * Registers the kinds of bullet pattern with the type system and publishes their settings under
 * the names of the members that hold them. Each kind is registered with BulletHellPattern_base as
 * its parent and describes only its own fields, leaving the three shared ones to the base. No
 * pattern is fired from here: the code only ties names to members.
 */
#include "game/combat/projectiles/BulletHellPatterns.h"

#include "engine/types/Type.h"

namespace TVX {

// The base has no parent argument; the kinds below name it as theirs. A further kind takes the
// same pair: a registration here and a Describe for the fields it adds.
REGISTER_TYPE(BulletHellPattern_base);
REGISTER_TYPE(BulletHellPattern_blast, BulletHellPattern_base);
REGISTER_TYPE(BulletHellPattern_spiral, BulletHellPattern_base);
REGISTER_TYPE(BulletHellPattern_burst, BulletHellPattern_base);
REGISTER_TYPE(BulletHellPattern_flower, BulletHellPattern_base);
REGISTER_TYPE(BulletHellPattern_delayAimAtTarget, BulletHellPattern_base);

void BulletHellPattern_base::Describe(Type<BulletHellPattern_base>& type) {
    type.Field("HowManyBounceBeforeDestroy", &BulletHellPattern_base::HowManyBounceBeforeDestroy)
        .Field("bulletspeed", &BulletHellPattern_base::bulletspeed)
        .Field("m_EndDelay", &BulletHellPattern_base::m_EndDelay);
}

void BulletHellPattern_blast::Describe(Type<BulletHellPattern_blast>& type) {
    type.Field("shotNum", &BulletHellPattern_blast::shotNum)
        .Field("volly", &BulletHellPattern_blast::volly)
        .Field("spread", &BulletHellPattern_blast::spread)
        .Field("shotTime", &BulletHellPattern_blast::shotTime);
}

void BulletHellPattern_spiral::Describe(Type<BulletHellPattern_spiral>& type) {
    type.Field("shotNum", &BulletHellPattern_spiral::shotNum)
        .Field("volly", &BulletHellPattern_spiral::volly)
        .Field("shotTime", &BulletHellPattern_spiral::shotTime)
        .Field("clockwise", &BulletHellPattern_spiral::clockwise);
}

void BulletHellPattern_burst::Describe(Type<BulletHellPattern_burst>& type) {
    // The range is in degrees, with 0 straight down. The class defaults, 70 to 290, span right
    // (90), up (180) and left (270), which leaves the 140 degrees around straight down, from 290
    // through 0 to 70. The range goes with ignoreRange, which is off by default.
    type.Field("shotNum", &BulletHellPattern_burst::shotNum)
        .Field("volly", &BulletHellPattern_burst::volly)
        .Field("vollyTime", &BulletHellPattern_burst::vollyTime)
        .Field("ignoreRange", &BulletHellPattern_burst::ignoreRange)
        .Field("fIgnoreRangeMin", &BulletHellPattern_burst::fIgnoreRangeMin)
        .Field("fIgnoreRangeMax", &BulletHellPattern_burst::fIgnoreRangeMax);
}

void BulletHellPattern_flower::Describe(Type<BulletHellPattern_flower>& type) {
    // Two of these fields, m_AngleRangeToFire and m_nInnerGapBetweenBurst, are lists that start
    // empty; the others are single numbers with defaults.
    type.Field("directions", &BulletHellPattern_flower::directions)
        .Field("rotTime", &BulletHellPattern_flower::rotTime)
        .Field("waitTime", &BulletHellPattern_flower::waitTime)
        .Field("m_AngleRangeToFire", &BulletHellPattern_flower::m_AngleRangeToFire)
        .Field("m_nBulletPerBurst", &BulletHellPattern_flower::m_nBulletPerBurst)
        .Field("m_nAmountOfBurst", &BulletHellPattern_flower::m_nAmountOfBurst)
        .Field("m_nBulletGapBetweenBurst", &BulletHellPattern_flower::m_nBulletGapBetweenBurst)
        .Field("m_nInnerGapBetweenBurst", &BulletHellPattern_flower::m_nInnerGapBetweenBurst);
}

void BulletHellPattern_delayAimAtTarget::Describe(Type<BulletHellPattern_delayAimAtTarget>& type) {
    type.Field("shotNum", &BulletHellPattern_delayAimAtTarget::shotNum)
        .Field("m_AllShootDuration", &BulletHellPattern_delayAimAtTarget::m_AllShootDuration)
        .Field("delayTime", &BulletHellPattern_delayAimAtTarget::delayTime)
        .Field("m_fShowWarning", &BulletHellPattern_delayAimAtTarget::m_fShowWarning)
        .Field("m_bFollowTarget", &BulletHellPattern_delayAimAtTarget::m_bFollowTarget)
        .Field("m_bTurnOnMuzzleUntilFire", &BulletHellPattern_delayAimAtTarget::m_bTurnOnMuzzleUntilFire);
}

} // namespace TVX
