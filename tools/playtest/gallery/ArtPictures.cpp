#include "playtest/gallery/ArtPictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

constexpr int kZoom = 2;
constexpr float kSheetWidth = 32;
constexpr float kFrameGap = 0.125f;
constexpr float kSequenceGap = 0.75f;

/// Where fighters stand in a room's picture, as x and z.
const Vec2 kMarks[] = {{-3.5f, -2.25f}, {-1.75f, -3.5f}, {1.25f, -3.25f}, {3, -2}, {4.75f, -3.625f}};

struct Sequence {
    std::string name;
    std::vector<Ref<Sprite>> frames;
};

/// The names of the files directly in a folder that begin with a capital, without their extension.
std::vector<std::string> NamesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const std::filesystem::path file : DataFolder::Get().List(folder.string())) {
        const std::string name = file.stem();
        if (file.parent_path() == folder && file.extension() == extension && std::isupper(name.front()))
            names.push_back(name);
    }
    return names;
}

std::vector<Sequence> SequencesOf(const std::string& sheet) {
    std::vector<Sequence> sequences;
    for (const std::string& entry : Assets::EntriesOf(sheet)) {
        if (!entry.ends_with("_0")) continue;
        Sequence& sequence = sequences.emplace_back(Sequence{entry.substr(0, entry.size() - 2), {}});
        const auto next = [&] { return fmt::format("{}/{}_{}", sheet, sequence.name, sequence.frames.size()); };
        while (Assets::Exists(next())) sequence.frames.push_back(Assets::Load<Sprite>(next()));
    }
    return sequences;
}

Ref<SpriteRenderer> Show(Ref<Sprite> sprite, Vec3 position) {
    const Ref<SceneObject> object = SceneObject::Create("Picture");
    object->SetPosition(position);
    const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    return renderer;
}

void StandFighter(const std::string& name, Vec2 mark) {
    const Vec3 place{mark.x, mark.y, mark.y};
    Show(Assets::Load<Sprite>("art/effects/Shadow"), place)->sortingLayer = SortingLayer::Background;
    Show(Assets::Load<Sprite>("art/fighters/" + name + "/Idle_0"), place)->flipX = mark.x > 0;
}

float WidthOf(const Sequence& sequence) {
    float width = 0;
    for (const Ref<Sprite>& frame : sequence.frames) width += frame->Area().width + kFrameGap;
    return width;
}

/// Lays sequences side by side on one baseline, below `top`. Returns where the next row begins.
float LayRow(std::span<const Sequence> row, float top) {
    float above = 0;
    float below = 0;
    for (const Sequence& sequence : row) {
        for (const Ref<Sprite>& frame : sequence.frames) {
            above = std::max(above, frame->Area().Max().y);
            below = std::max(below, -frame->Area().y);
        }
    }
    const float baseline = top - kSequenceGap - above;
    float x = kSequenceGap;
    for (const Sequence& sequence : row) {
        for (const Ref<Sprite>& frame : sequence.frames) {
            Show(frame, {x - frame->Area().x, baseline, 0});
            x += frame->Area().width + kFrameGap;
        }
        x += kSequenceGap;
    }
    return baseline - below;
}

void ShootContactSheet(Gallery& gallery, const std::string& sheet, const std::string& name) {
    gallery.ClearStage();
    float bottom = 0;
    float width = kSequenceGap;
    std::vector<Sequence> row;
    for (const Sequence& sequence : SequencesOf(sheet)) {
        if (width + WidthOf(sequence) > kSheetWidth) {
            bottom = LayRow(std::exchange(row, {}), bottom);
            width = kSequenceGap;
        }
        row.push_back(sequence);
        width += WidthOf(sequence) + kSequenceGap;
    }
    bottom = LayRow(row, bottom) - kSequenceGap;
    gallery.ShootArea(name, Rect::FromCorners({0, bottom}, {kSheetWidth, 0}), kZoom);
}

} // namespace

void ShootRooms(Gallery& gallery) {
    const std::vector<std::string> fighters = NamesIn("art/fighters", ".assets");
    size_t turn = 0;
    for (const std::string& name : NamesIn("rooms", ".yaml")) {
        gallery.ClearStage();
        const Ref<SceneObject> room = Instantiate(Assets::Load<Template>("rooms/" + name));
        for (const Vec2& mark : kMarks) {
            if (!fighters.empty()) StandFighter(fighters[turn++ % fighters.size()], mark);
        }
        gallery.Shoot("room-" + name);
        const Bounds whole = room->FindChild("Backdrop")->GetComponent<SpriteRenderer>()->WorldBounds();
        gallery.ShootArea("room-" + name + "-whole", Rect::FromCorners(whole.min, whole.max), kZoom);
    }
}

void ShootFighters(Gallery& gallery) {
    for (const std::string& name : NamesIn("art/fighters", ".assets")) {
        ShootContactSheet(gallery, "art/fighters/" + name, "fighter-" + name);
    }
}

void ShootEffects(Gallery& gallery) {
    ShootContactSheet(gallery, "art/effects", "effects");
}

void ShootKit(Gallery& gallery) {
    gallery.ClearStage();
    gallery.ShootArea("kit", Show(Assets::Load<Sprite>("art/sampler/Parts"), {})->sprite->Area(), kZoom);
}

} // namespace playtest
