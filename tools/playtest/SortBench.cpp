/*
 * Times what the listeners of the pre-cull event do for a gym full of moving figures. BenchSorting
 * waits for the main menu and then measures twice, with 14 figures and with 98. Each measurement
 * builds its own room, camera and figures, and removes the room before it returns.
 */
#include "playtest/SortBench.h"

#include <cmath>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/space/sorting/SpriteComponent.h"
#include "playtest/Measuring.h"

namespace playtest {
namespace {

constexpr int kFrames = 500;

Ref<SceneObject> AddFigure(SceneObject& room, Vec3 place) {
    const Ref<SceneObject> figure = Instantiate(Assets::Load<Template>("rooms/scenery/Prop"));
    figure->GetComponentInChildren<TwoP5::SpriteComponent>()->sprite =
        Assets::Load<Sprite>("art/fighters/Ridoze/Idle_0");
    Instantiate(Assets::Load<Template>("rooms/scenery/Shadow"))->SetParent(figure, Keep::LocalPlacement);
    figure->SetParent(&room);
    // Placed after it has its parent, so that `place` has the last word on where it stands.
    figure->SetPosition(place);
    return figure;
}

double SortMicroseconds(Playtest& game, int fighters) {
    const Ref<SceneObject> room = Instantiate(Assets::Load<Template>("rooms/Gym"));
    const Ref<Camera> camera = room->AddComponent<Camera>();
    RandomStream dice;
    std::vector<Ref<SceneObject>> figures(fighters);
    // All within one screen, where they overlap most.
    for (auto& figure : figures) figure = AddFigure(*room, {dice.Range(-7.f, 7.f), 0.02f, dice.Range(-4.f, -2.f)});
    // A frame runs before the clock starts, which keeps the new objects' first frame out of the
    // figures.
    game.RunFrames();

    const double time = MedianMicroseconds(kFrames, [&](int frame) {
        float phase = static_cast<float>(frame) / 20;
        // Phase grows by one from figure to figure, so they do not move in step: in frame 20 the
        // first shifts by sin(2) / 20, about 0.045. The shifting is timed too.
        for (const auto& figure : figures) figure->Translate(kRight * (std::sin(++phase) / 20));
        Rendering::OnPreCull().Invoke(*camera);
    });
    // Gone before the next measurement, or the 98 would be sorted along with the 14.
    room->DestroyNow();
    return time;
}

} // namespace

void BenchSorting(Playtest& game) {
    game.RunUntil(
        "the main menu", [] { return Scenes::ActiveName() == "MainMenu"; }, 30);
    game.report["sort_us"] = SortMicroseconds(game, 14);
    game.report["sort_98_us"] = SortMicroseconds(game, 98);
}

} // namespace playtest
