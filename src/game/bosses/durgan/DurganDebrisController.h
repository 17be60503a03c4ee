#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/space/camera/CameraShake.h"

namespace TVX {

class DurganRock;
class DurganStage_SmallRockObject;

/// A drop site of the foreman's yard: where a big rock may land, and from which sides the foreman may lift it.
class DurganRockFallLocation : public Component {
public:
    static void Describe(Type<DurganRockFallLocation>& type);

    bool CanBeGrabFromLeft() const { return mDurganGrab_Left; }
    bool CanBeGrabFromRight() const { return mDurganGrab_Right; }
    void SetCanBeDropOnStart() { mCanBeDropOn = mCanBeDropOn_Start; }
    Vec3 Position() const { return GetObject().Position(); }

    bool mCanBeDropOn_Start = true;
    bool mDurganGrab_Left = true;
    bool mDurganGrab_Right = true;
    bool mCanBeDropOn = true;
};

/// The yard's rocks: the grid of drop sites and the pool of big rocks that a slam drops on it, never two on one row
/// or column and never beside the foreman; the rain of small rocks; and the clearing of it all.
class DurganDebrisController : public Component {
public:
    /// One depth lane of the grid, its sites in column order.
    struct ArrayDurganRockFallLocation {
        static void Describe(Type<ArrayDurganRockFallLocation>& type);

        std::vector<Ref<DurganRockFallLocation>> m_RockFallLocation;
    };

    /// What a search for a floor point answers when it finds none.
    static constexpr Vec3 kNoPoint{-99999, -99999, -99999};
    static bool IsNoPoint(Vec3 point) { return point.x <= kNoPointBelow; }

    static void Describe(Type<DurganDebrisController>& type);

    /// The nearest grab spot of a rock on the ground, by the sum of the distances in x and z; none when no rock lies.
    Ref<SceneObject> GetClosestLocation(Vec3 positionCloseTo) const;
    void Durgan_DropRocks_Version1();
    void Durgan_DropRocks_Version2();
    void Durgan_DropRocks_Version3();
    void DropRocks(Vec3 inPosToIgnore, int nAmountToDrop, bool diagonally, bool resetCanBeDropOnStart);
    void DropRocks_NonSmallRock(Vec3 inPosToIgnore, int nAmountToDrop, bool diagonally, bool resetCanBeDropOnStart);
    void Enable_FallSmallDebris(bool bEnable, bool bAlongWithBigRock);
    /// A small rock over a free floor point away from the foreman; none when no point was found.
    Ref<DurganStage_SmallRockObject> RandomSmallRock();
    Ref<DurganStage_SmallRockObject> CreateAndFireSmallRock(Vec3 vec3DropLocation);
    Vec3 FindLocationAroundPlayer() const;
    Vec3 FindLocationOutsideOfDurgan() const;
    std::vector<Ref<DurganRockFallLocation>> GetPlaceToDrop(int nAmountToDrop, bool diagonally);
    Ref<DurganRockFallLocation> GetPositionToDropAndTurnOffAjacent(bool diagonally);
    void SetRockFallCanBeDropOn(int row, int col, bool bCanBeDropOn);
    Ref<DurganRockFallLocation> GetRockFallLocation(int row, int col) const;
    int GetNumberOfRocksOnGround() const;
    bool AnyRockInUse() const { return GetNumberOfRocksOnGround() > 0; }
    void RemoveAllRocksOnGround();
    void OnBigRockLanded(DurganRock& rock);
    void OnOutroScreenFilledUpCallback();

    const std::vector<Ref<DurganRock>>& Rocks() const { return m_AllRockToDrop; }
    const std::vector<ArrayDurganRockFallLocation>& Grid() const { return m_AllDropLocation; }

    float m_IgnorInRangeOfX = 3.5f;
    std::vector<ArrayDurganRockFallLocation> m_AllDropLocation;
    std::vector<Ref<DurganRock>> m_AllRockToDrop;
    Ref<SceneObject> mTransformToIgnoreDrop;
    float _waitTime = 0.1f;
    Ref<Template> mTemplate_SmallRockThrowObject;
    Vec2 mMinMaxDropInterval{0.75f, 1.5f};
    float mPercentageDropNearPlayer = 0.2f;
    Vec2 mWhereNotToDropNearDurgan{2, 1};
    Vec2 mWhereToDropNearPlayer{2, 1};
    /// Lowest x, highest x, lowest z, highest z.
    Vec4 mWhereNotToDropFarFromPlayer_RoomArea_Min{0, 0, 0, 0};
    float mDropHeight = 10.5f;
    float mHoldBeforeDropping = 1;
    float mHoldBeforeDropping_AlongWithBigRock = 0.5f;
    float mToUse_HoldBeforeDropping = 1;
    CameraShakeDesc mCameraShakeDesc;
    bool bFallSmallDebris = false;

protected:
    void Check() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kNoPointBelow = -99995;

    Routine HookOutro();
    Routine RainSmallDebris();
    Routine HoverThenFall(Ref<DurganStage_SmallRockObject> rock);
    /// Up to eleven random points of that window that lie clear of the foreman and on the floor.
    Vec3 FindLocationIn(Vec2 minCorner, Vec2 maxCorner) const;
    Ref<DurganStage_SmallRockObject> SpawnSmallRock(Vec3 at);
    void CloseSite(int row, int col);

    RoutineHandle mCorutine_SmallDebris;
    int _rainGeneration = 0;
    bool _hooked = false;
};

} // namespace TVX
