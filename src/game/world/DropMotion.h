#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/space/entity/Sprites.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class Data_AllInventoryDatabases;
class Data_Item;

/// Whether a drop holds money or an item.
enum class DropTypes { Monies, Item };

/// How a drop shows one money value: its picture, its animations, how it falls and what it leaves when collected.
struct MoniesDisplay {
    static void Describe(Type<MoniesDisplay>& type);

    float Value = 0;
    Ref<Sprite> Sprite;
    /// Its states end in "_InAir" and "_OnGround".
    std::string _AnimationNamePrefix;
    float _GravityScale = 1;
    /// A bounce slower than this settles it.
    float _StopVelocity = 1;
    /// The fastest it falls; 0 or less for no limit.
    float _MaxDropVelocity = 0;
    Ref<Template> _VFXOnPickup;
};

/// The first row for that value, allowing for rounding; null when there is none.
const MoniesDisplay* FindMoniesRow(const std::vector<MoniesDisplay>& rows, float amount);

/// The lift-and-fade of a drop being collected, at t from 0 to 1: the avatar rises from where it started, and the
/// body and shadow fade by the curve, keeping their colours.
struct PickupLift {
    float yFactor = 0.75f;
    const Curve& yCurve;
    const Curve& fadeCurve;

    void Apply(float t, Vec3 start, const Ref<SceneObject>& avatar, const Ref<SpriteComponent>& body,
               const Ref<SpriteComponent>& shadow) const;
    /// Advances the timer by a step, up to the lift's time in seconds, and shows the lift there; true once it is over.
    bool Step(float& timer, float time, float deltaTime, Vec3 start, const Ref<SceneObject>& avatar,
              const Ref<SpriteComponent>& body, const Ref<SpriteComponent>& shadow) const;
};

/// How a falling drop meets what it touches.
namespace DropBounce {

/// What a contact did to a drop's velocity.
struct Result {
    Vec3 velocity;
    bool hitFloor = false;
};

/// A face that points up, met while falling, is a floor: the velocity bounces with the factors. An upright face is a
/// wall, and reflects the velocity. Anything else leaves it.
Result Apply(Vec3 velocity, Vec3 normal, Vec3 bounceFactors);

/// The floor below a point, on the floors' layer, within the usual reach; empty when there is none.
std::optional<Vec3> FloorBelow(Vec3 from);

} // namespace DropBounce

/// What a drop holds: money of a value, shown by the row for that value, or an item, which may be looked up by name.
struct DropContents {
    template <class T>
    static void DescribeFields(Type<T>& type) {
        type.Field("_dropType", &DropContents::_dropType)
            .Field("_moniesValue", &DropContents::_moniesValue)
            .Field("_moniesSprites", &DropContents::_moniesSprites)
            .Field("_forcePickTemplateItem", &DropContents::_forcePickTemplateItem)
            .Field("_allItems", &DropContents::_allItems)
            .Field("_itemName", &DropContents::_itemName)
            .Field("_item", &DropContents::_item);
    }

    DropTypes DropType() const { return _dropType; }
    /// The picture of the row for that value, or none.
    Ref<Sprite> GetMoniesSprite() const;
    /// Holds that much money, shown on the picture by its row's sprite.
    void ShowMonies(float amount, const Ref<SpriteComponent>& picture);
    /// Holds the item, shown on the picture by its own sprite.
    void ShowItem(const Ref<Data_Item>& item, const Ref<SpriteComponent>& picture);
    /// Resolves the item by its name, when the drop is asked to.
    void TakeTemplateItem();

    DropTypes _dropType = DropTypes::Monies;
    float _moniesValue = 1;
    std::vector<MoniesDisplay> _moniesSprites;
    bool _forcePickTemplateItem = false;
    Ref<Data_AllInventoryDatabases> _allItems;
    std::string _itemName;
    Ref<Data_Item> _item;
};

/// What the light and heavy drops hold, and the hop on the spot that they play when they appear: the body rises and
/// falls along a curve while the drop itself stays where it is, and the shadow shrinks and grows with it.
struct DropHop : DropContents {
    template <class T>
    static void DescribeFields(Type<T>& type) {
        DropContents::DescribeFields(type);
        type.Field("_hasSpawnAnim", &DropHop::_hasSpawnAnim)
            .Field("_spawnAnimShadowTransform", &DropHop::_spawnAnimShadowTransform)
            .Field("_spawnAnimTime", &DropHop::_spawnAnimTime)
            .Field("_spawnAnimYFactor", &DropHop::_spawnAnimYFactor)
            .Field("_spawnAnimYCurve", &DropHop::_spawnAnimYCurve)
            .Field("_spawnAnimShadowScaleFactor", &DropHop::_spawnAnimShadowScaleFactor)
            .Field("_spawnAnimShadowScaleMin", &DropHop::_spawnAnimShadowScaleMin);
    }

    /// Remembers where the hop starts, and resolves the item by name when asked to.
    void BeginHop(const SceneObject& drop, const Ref<SceneObject>& avatar);
    /// One frame of the hop; true on the frame that ends it.
    bool StepHop(float deltaTime, const Ref<SceneObject>& avatar);
    void DEBUGDoSpawnAnim() { _spawnAnimTimer = 0; }

    bool _hasSpawnAnim = true;
    Ref<SceneObject> _spawnAnimShadowTransform;
    /// Seconds.
    float _spawnAnimTime = 0.5f;
    float _spawnAnimYFactor = 0.8f;
    Curve _spawnAnimYCurve{{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}};
    /// The shadow's scale is its start times factor minus the hop's height, within min and 1.
    float _spawnAnimShadowScaleFactor = 1;
    float _spawnAnimShadowScaleMin = 0.4f;

    float _spawnAnimTimer = 0;
    Vec3 _spawnAnimStartPos;
    Vec3 _spawnAnimStartBouncePos;
    Vec3 _spawnAnimStartShadowScale{1, 1, 1};
    bool _canDoSpawnAnim = true;
};

} // namespace TVX
