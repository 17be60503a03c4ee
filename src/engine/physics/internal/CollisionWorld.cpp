#include "engine/physics/internal/CollisionWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/ShapeQueries.h"

namespace engine {

namespace {

constexpr int kSolverPasses = 4;
/// Past this many places moved on average, the volumes are sorted afresh.
constexpr size_t kShiftsPerEntry = 8;
/// Rounding leaves resting shapes this far apart or inside each other.
constexpr float kSlop = 1e-4f;
constexpr float kFloorNormalY = 0.5f;
constexpr float kUprightNormalY = 0.01f;
/// A wall whose normal has less of x than this is not to the left or right.
constexpr float kSideWallNormalX = 0.2f;

Vec3 TravelOf(const Volume& volume) {
    return volume.motion != nullptr ? volume.motion->travel : Vec3();
}

Vec3 YieldOf(const Volume& volume) {
    return volume.motion != nullptr && !volume.motion->isKinematic ? volume.motion->freedom : Vec3();
}

/// Changes one vector of both motions until they part by at least `least` along the normal.
bool PushApart(const VolumeTouch& pair, Vec3 Motion::*vector, float least) {
    Motion still;
    Vec3& first = (pair.first->motion != nullptr ? *pair.first->motion : still).*vector;
    Vec3& second = (pair.second->motion != nullptr ? *pair.second->motion : still).*vector;
    const Vec3 firstWay = YieldOf(*pair.first) * pair.normal;
    const Vec3 secondWay = YieldOf(*pair.second) * pair.normal;
    const float yield = glm::dot(firstWay + secondWay, pair.normal);
    const float lack = least - glm::dot(first - second, pair.normal);
    if (lack <= 0 || yield < kSlop) return false;
    first += firstWay * (lack / yield);
    second -= secondWay * (lack / yield);
    return true;
}

/// Whether Separate tries the world's axes for the two, with the spans of their bounds.
bool TriesWorldAxes(const Shape& a, const Shape& b) {
    return (a.IsAlignedBox() && (b.IsAlignedBox() || b.ConvexHull() != nullptr)) ||
           (b.IsAlignedBox() && a.ConvexHull() != nullptr);
}

/// Whether Separate would find a gap of more than `least`, told by the bounds alone where they suffice: the gap
/// between the bounds is never more than Separate's when it tries the world's axes.
bool AreApartBy(const Shape& a, const Shape& b, float least) {
    if (!TriesWorldAxes(a, b)) return false;
    const Bounds ofA = a.WorldBounds();
    const Bounds ofB = b.WorldBounds();
    const Vec3 apart = glm::max(ofA.min - ofB.max, ofB.min - ofA.max);
    return std::max({apart.x, apart.y, apart.z}) > least;
}

bool Resolve(VolumeTouch& pair) {
    const Shape& first = pair.first->shape;
    const Shape& second = pair.second->shape;
    // Shapes that are plainly apart need only the sweep, which gives the normal if they meet.
    const Separation apart =
        AreApartBy(first, second, kSlop) ? Separation{INFINITY, pair.normal} : Separate(first, second);
    float gap = apart.gap;
    pair.normal = apart.normal;
    if (gap > kSlop) {
        const Vec3 travel = TravelOf(*pair.first) - TravelOf(*pair.second);
        const Vec3 direction = Normalized(travel);
        const auto hit = Sweep(first, direction, glm::length(travel), second);
        if (!hit) return false;
        pair.normal = hit->normal;
        gap = -glm::dot(direction, hit->normal) * hit->distance;
    }
    if (!PushApart(pair, &Motion::travel, -gap)) return false;
    PushApart(pair, &Motion::velocity, 0);
    return true;
}

void NoteSupport(const VolumeTouch& touch) {
    Motion* upper = touch.normal.y > 0 ? touch.first->motion : touch.second->motion;
    if (touch.isSolid && upper != nullptr && std::abs(touch.normal.y) >= kFloorNormalY) upper->isSupported = true;
}

float WallReachOf(const Volume& volume, const Volume& wall) {
    const bool isFixed = wall.motion == nullptr || wall.motion->isKinematic;
    return volume.motion != nullptr && isFixed ? volume.motion->wallReach : 0;
}

/// A body's reach when the other of the pair is a fixed wall to it, and 0 otherwise.
float WallReachOf(const VolumeTouch& pair) {
    return std::max(WallReachOf(*pair.first, *pair.second), WallReachOf(*pair.second, *pair.first));
}

/// Beyond this gap the pair is not touching.
float FarthestTouch(const VolumeTouch& pair) {
    return pair.isSolid ? std::max(kSlop, WallReachOf(pair)) : 0;
}

/// For solid pairs: triggers touch only by overlapping.
bool IsTouching(const VolumeTouch& pair, float gap) {
    if (gap <= kSlop) return true;
    const float reach = WallReachOf(pair);
    const bool isSideways = std::abs(pair.normal.y) <= kUprightNormalY && std::abs(pair.normal.x) > kSideWallNormalX;
    // The sweep tells a wall from the edge of the next stretch of floor, which is as near but not in the way.
    return gap <= reach && isSideways && Sweep(pair.first->shape, -pair.normal, reach, pair.second->shape);
}

} // namespace

void CollisionWorld::Add(Volume& volume) {
    volume.id = ++_lastId;
    _entries.push_back({.volume = &volume});
}

void CollisionWorld::Remove(Volume& volume) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.volume == &volume; });
    std::erase_if(_touches,
                  [&](const VolumeTouch& touch) { return touch.first == &volume || touch.second == &volume; });
    std::erase_if(_ignored, [&](const auto& ids) { return ids.first == volume.id || ids.second == volume.id; });
    volume.id = 0;
}

void CollisionWorld::IgnorePair(const Volume& a, const Volume& b, bool isIgnored) {
    if (isIgnored) {
        _ignored.insert(std::minmax(a.id, b.id));
    } else {
        _ignored.erase(std::minmax(a.id, b.id));
    }
}

std::span<const VolumeTouch> CollisionWorld::Step() {
    FindPairs();
    Solve();
    for (const Entry& entry : _entries) entry.volume->shape.Move(TravelOf(*entry.volume));
    ReportTouches();
    return _report;
}

void CollisionWorld::FindPairs() {
    for (Entry& entry : _entries) {
        Volume& volume = *entry.volume;
        Vec3 margin(kSlop);
        if (const Motion* motion = volume.motion) {
            volume.shape.Move(-motion->shift);
            // On every axis, since a slanted wall turns the motion.
            margin += glm::length(motion->travel) + motion->wallReach;
        }
        const Bounds bounds = volume.shape.WorldBounds();
        entry.reach = {bounds.min - margin, bounds.max + margin};
        entry.motion = volume.motion;
        entry.layerBit = volume.layerBit;
        entry.touchedLayers = volume.touchedLayers;
    }
    SortAlongX();
    _moving.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].motion != nullptr) _moving.push_back(static_cast<uint32_t>(i));
    }

    // Each volume is tried against those after it in the order along x that begin within its reach. Two that do not
    // move never touch, so one that does not move skips ahead to those that do.
    _candidates.clear();
    auto nextMoving = _moving.begin();
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& a = _entries[i];
        if (a.motion != nullptr) {
            ++nextMoving;
            for (size_t j = i + 1; j < _entries.size() && _entries[j].reach.min.x <= a.reach.max.x; ++j) {
                if (a.IsNear(_entries[j])) AddPairIfAllowed(a, _entries[j]);
            }
        } else {
            for (auto j = nextMoving; j != _moving.end() && _entries[*j].reach.min.x <= a.reach.max.x; ++j) {
                if (a.IsNear(_entries[*j])) AddPairIfAllowed(a, _entries[*j]);
            }
        }
    }
    std::ranges::sort(_candidates, {}, &Candidate::order);
    _pairs.clear();
    for (const Candidate& pair : _candidates) {
        _pairs.push_back({pair.first,
                          pair.second,
                          {},
                          VolumeTouch::Phase::Begin,
                          !pair.first->isTrigger && !pair.second->isTrigger,
                          pair.order});
    }
}

void CollisionWorld::SortAlongX() {
    // By insertion, which costs next to nothing when little has changed places since the last step, as is usual.
    const auto isBefore = [](const Entry& a, const Entry& b) { return a.reach.min.x < b.reach.min.x; };
    const size_t mostShifts = kShiftsPerEntry * _entries.size();
    size_t shifts = 0;
    for (size_t i = 1; i < _entries.size(); ++i) {
        if (!isBefore(_entries[i], _entries[i - 1])) continue;
        const Entry moved = _entries[i];
        size_t j = i;
        for (; j > 0 && isBefore(moved, _entries[j - 1]); --j) _entries[j] = _entries[j - 1];
        _entries[j] = moved;
        shifts += i - j;
        if (shifts > mostShifts) {
            std::ranges::sort(_entries, isBefore);
            return;
        }
    }
}

void CollisionWorld::AddPairIfAllowed(const Entry& a, const Entry& b) {
    if (IsIgnored(*a.volume, *b.volume)) return;
    const auto [first, second] = std::ranges::minmax(a.volume, b.volume, {}, &Volume::id);
    _candidates.push_back({VolumeTouch::OrderOf(*first, *second), first, second});
}

bool CollisionWorld::MayTouch(const Volume& a, const Volume& b) const {
    return MayMeet(a, b) && !IsIgnored(a, b);
}

bool CollisionWorld::IsIgnored(const Volume& a, const Volume& b) const {
    return !_ignored.empty() && _ignored.contains(std::minmax(a.id, b.id));
}

void CollisionWorld::Solve() {
    // The shapes stay where they are while the travels change, and a pair that pushes nothing changes nothing. So
    // such a pair comes out the same again, until a push changes the travel of either of its motions.
    _triedAt.assign(_pairs.size(), 0);
    const auto isPushedSince = [](const Volume& volume, uint64_t count) {
        return volume.motion != nullptr && volume.motion->pushedAt >= count;
    };
    bool isSettled = false;
    for (int pass = 0; pass < kSolverPasses && !isSettled; ++pass) {
        isSettled = true;
        for (size_t i = 0; i < _pairs.size(); ++i) {
            VolumeTouch& pair = _pairs[i];
            if (!pair.isSolid) continue;
            if (pass > 0 && !isPushedSince(*pair.first, _triedAt[i]) && !isPushedSince(*pair.second, _triedAt[i])) {
                continue;
            }
            if (!Resolve(pair)) {
                _triedAt[i] = _pushes + 1;
                continue;
            }
            isSettled = false;
            ++_pushes;
            for (Motion* motion : {pair.first->motion, pair.second->motion}) {
                if (motion != nullptr) motion->pushedAt = _pushes;
            }
            _triedAt[i] = 0;
        }
    }
}

void CollisionWorld::ReportTouches() {
    for (VolumeTouch& pair : _pairs) {
        const Shape& first = pair.first->shape;
        const Shape& second = pair.second->shape;
        if (AreApartBy(first, second, FarthestTouch(pair))) {
            pair.phase = VolumeTouch::Phase::End;
            continue;
        }
        // A trigger's touch has no normal, so whether the two overlap is all there is to know.
        if (!pair.isSolid) {
            if (!Overlap(first, second)) pair.phase = VolumeTouch::Phase::End;
            continue;
        }
        const Separation apart = Separate(first, second);
        pair.normal = apart.normal;
        if (IsTouching(pair, apart.gap)) {
            NoteSupport(pair);
        } else {
            pair.phase = VolumeTouch::Phase::End;
        }
    }
    std::erase_if(_pairs, [](const VolumeTouch& pair) { return pair.phase == VolumeTouch::Phase::End; });

    _report.clear();
    auto current = _pairs.begin();
    for (VolumeTouch& old : _touches) {
        while (current != _pairs.end() && current->order < old.order) ++current;
        if (current != _pairs.end() && current->Continues(old)) {
            current->phase = VolumeTouch::Phase::Stay;
        } else {
            old.phase = VolumeTouch::Phase::End;
            _report.push_back(old);
        }
    }
    _report.insert(_report.end(), _pairs.begin(), _pairs.end());
    _touches.swap(_pairs);
}

} // namespace engine
