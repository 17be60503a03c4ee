/*
 * Sets up game art on the gallery's stage and photographs it, either as rooms with fighters
 * standing in them or as flat contact sheets. Each picture starts by clearing the stage, since
 * whatever was shown before would otherwise still be in view. For a sheet, the entries are grouped
 * into sequences, packed into rows from y = 0 downwards and shot as one area as tall as the rows
 * turned out. Measuring and drawing use the same gaps, and must go on doing so for the rows to fit
 * the sheet.
 */
#include "playtest/gallery/ArtPictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/space/sorting/SpriteComponent.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

constexpr int kZoom = 2;
constexpr float kSheetWidth = 48;
constexpr float kFrameGap = 0.125f;
constexpr float kSequenceGap = 0.75f;
constexpr float kLetterGap = 1.0f / 32;
// The place of a character here is the number of its sprite, so the order must match the art: A is
// Letter_0, Z is Letter_25 and the digit 0 is Letter_26.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// These must equal the file names in art/fighters, or a player would also turn up among the
// others.
constexpr std::array kPlayers{"Ridoze", "Zodir", "Tobiru", "Vadi"};
/// Where fighters stand in a room's picture, as x and z.
const Vec2 kPlayerMarks[] = {{-1.5f, -3.25f}, {-3.25f, -2.25f}};
const Vec2 kOtherMarks[] = {{1.25f, -3.25f}, {3, -2}, {4.5f, -3.5f}};

// The name has lost its `_0`, and the frames stand in the order of their numbers.
struct Sequence {
    std::string name;
    std::vector<Ref<Sprite>> frames;
};

/// The names of the files directly in a folder that begin with a capital, without their extension.
std::vector<std::string> NamesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const std::filesystem::path file : DataFolder::Get().List(folder.string())) {
        const std::string name = file.stem();
        // The parent check drops files that lie in deeper folders.
        if (file.parent_path() == folder && file.extension() == extension && std::isupper(name.front()))
            names.push_back(name);
    }
    return names;
}

/// Each run of frames `Name_0`, `Name_1`, ... and, with `stills`, each picture that is no frame of one.
std::vector<Sequence> SequencesOf(const std::string& sheet, bool stills = false) {
    std::vector<Sequence> sequences;
    for (const std::string& entry : Assets::EntriesOf(sheet)) {
        const size_t mark = entry.rfind('_');
        // Digits must follow the last underscore, so a name that merely ends in one is no frame.
        const bool isFrame = mark != std::string::npos && mark + 1 < entry.size() &&
                             std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(mark) + 1, entry.end(), ::isdigit);
        // A sheet also lists the pages that its pictures are cut from.
        const bool isPage = entry.starts_with("Page");
        if (stills && !isFrame && !isPage) sequences.push_back({entry, {Assets::Load<Sprite>(sheet + "/" + entry)}});
        if (!entry.ends_with("_0")) continue;
        Sequence& sequence = sequences.emplace_back(Sequence{entry.substr(0, entry.size() - 2), {}});
        // The number of frames loaded so far is also the number of the next one, so a run ends at
        // the first gap: with Walk_0, Walk_1 and Walk_3 it has two frames.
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

// The shadow and the fighter are separate props on the same mark. The mark's second number is the
// depth z, and figures right of the middle are mirrored.
void StandFighter(const std::string& name, Vec2 mark) {
    for (const std::string& picture : {std::string("art/effects/Shadow"), "art/fighters/" + name + "/Idle_0"}) {
        const Ref<SceneObject> figure = Instantiate(Assets::Load<Template>("rooms/scenery/Prop"));
        figure->SetPosition({mark.x, 0, mark.y});
        const auto sprite = figure->GetComponentInChildren<TwoP5::SpriteComponent>();
        sprite->sprite = Assets::Load<Sprite>(picture);
        sprite->flipX = mark.x > 0;
    }
}

std::vector<Ref<Sprite>> Spell(std::string_view name) {
    std::vector<Ref<Sprite>> letters;
    for (const char letter : ToUpperAscii(name)) {
        const size_t index = kLetters.find(letter);
        // A character without a sprite, such as an underscore, is left out and takes no space.
        if (index == std::string_view::npos) continue;
        letters.push_back(Assets::Load<Sprite>(fmt::format("art/sampler/Letter_{}", index)));
    }
    return letters;
}

// Counts a gap after the last sprite too, just as LineUp advances: two sprites of width 1 with a
// gap of 0.125 make 2.25.
float WidthOf(std::span<const Ref<Sprite>> sprites, float gap) {
    float width = 0;
    for (const Ref<Sprite>& sprite : sprites) width += sprite->Area().width + gap;
    return width;
}

// The caption may be wider than the frames, and must not run into the next sequence.
float WidthOf(const Sequence& sequence) {
    return std::max(WidthOf(sequence.frames, kFrameGap), WidthOf(Spell(sequence.name), kLetterGap));
}

void LineUp(std::span<const Ref<Sprite>> sprites, Vec2 start, float gap) {
    for (const Ref<Sprite>& sprite : sprites) {
        // Taking off the area's own x puts the sprite's left edge at the start wherever its origin
        // lies, while y stays untouched so that all origins share the baseline.
        Show(sprite, {start.x - sprite->Area().x, start.y, 0});
        start.x += sprite->Area().width + gap;
    }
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
    // With top 0, a tallest frame of 2 and a deepest reach of 0.5 below the origin, the baseline
    // is -2.75 and the next row begins at -3.25. The captions start at -0.625, within the gap
    // above the frames.
    const float baseline = top - kSequenceGap - above;
    float x = kSequenceGap;
    for (const Sequence& sequence : row) {
        LineUp(Spell(sequence.name), {x, baseline + above + kFrameGap}, kLetterGap);
        LineUp(sequence.frames, {x, baseline}, kFrameGap);
        x += WidthOf(sequence) + kSequenceGap;
    }
    return baseline - below;
}

void ShootContactSheet(Gallery& gallery, const std::string& sheet, const std::string& name, bool stills = false) {
    gallery.ClearStage();
    float bottom = 0;
    float width = kSequenceGap;
    std::vector<Sequence> row;
    for (const Sequence& sequence : SequencesOf(sheet, stills)) {
        // Sequences of width 20, 20 and 10 bring the width from 0.75 to 21.5 and 42.25; the third
        // would reach 52.25, past 48, so it opens a new row.
        if (width + WidthOf(sequence) > kSheetWidth) {
            bottom = LayRow(std::exchange(row, {}), bottom);
            width = kSequenceGap;
        }
        row.push_back(sequence);
        width += WidthOf(sequence) + kSequenceGap;
    }
    // The loop lays a row only when the next sequence does not fit, so the last one is still
    // waiting here.
    bottom = LayRow(row, bottom) - kSequenceGap;
    gallery.ShootArea(name, Rect::FromCorners({0, bottom}, {kSheetWidth, 0}), kZoom);
}

} // namespace

void ShootRooms(Gallery& gallery) {
    std::vector<std::string> others = NamesIn("art/fighters", ".assets");
    for (const char* player : kPlayers) std::erase(others, player);
    // Both counters run on from room to room, so the cast changes: the first room gets players 0
    // and 1, the second 2 and 3, the third 0 and 1 again. There must be at least one other fighter
    // for the remainder to be defined.
    size_t nextPlayer = 0;
    size_t nextOther = 0;
    for (const std::string& name : NamesIn("rooms", ".yaml")) {
        gallery.ClearStage();
        const Ref<SceneObject> room = Instantiate(Assets::Load<Template>("rooms/" + name));
        for (const Vec2& mark : kPlayerMarks) StandFighter(kPlayers[nextPlayer++ % kPlayers.size()], mark);
        for (const Vec2& mark : kOtherMarks) StandFighter(others[nextOther++ % others.size()], mark);
        gallery.Shoot("room-" + name);
        // Each room template needs a child of this name with a sprite renderer, as its bounds set
        // the extent of the second picture.
        const Bounds whole = room->FindChild("GameplayBackground")->GetComponent<SpriteRenderer>()->WorldBounds();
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

void ShootObjects(Gallery& gallery) {
    // With stills on, pictures that belong to no numbered run get a place on the sheet as well.
    ShootContactSheet(gallery, "art/objects/weapons", "objects-weapons", true);
    ShootContactSheet(gallery, "art/objects/projectiles", "objects-projectiles", true);
    ShootContactSheet(gallery, "art/items/icons", "objects-item-icons", true);
}

void ShootKit(Gallery& gallery) {
    gallery.ClearStage();
    // Shown at the origin, the sprite covers exactly its own area, which can therefore serve as
    // the area to shoot.
    gallery.ShootArea("kit", Show(Assets::Load<Sprite>("art/sampler/Parts"), {})->sprite->Area(), kZoom);
}

} // namespace playtest
