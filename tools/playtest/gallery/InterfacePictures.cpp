/*
 * Shoots each sample screen once, then one picture for each portrait file, made by filling the
 * "Portrait" sample with the faces that exist under that file's name. Both paths go through
 * ShowSample, which clears the stage first so that one screen does not linger in the next picture.
 */
#include "playtest/gallery/InterfacePictures.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

constexpr std::array kSamples{"Title", "Widgets"};
// Each mood is both a child's name in the "Portrait" sample and the end of a sprite's name, so a
// new one needs a child to match.
constexpr std::array kMoods{"Neutral", "Happy", "Angry", "Shocked", "Hurt"};

Ref<SceneObject> ShowSample(Gallery& gallery, const std::string& name) {
    gallery.ClearStage();
    return Instantiate(Assets::Load<Template>("ui/samples/" + name));
}

void ShootPortrait(Gallery& gallery, const std::string& name) {
    const Ref<SceneObject> screen = ShowSample(gallery, "Portrait");
    for (const std::string mood : kMoods) {
        // For the mood Happy, the kind "Head" gives a path ending in "/HeadHappy". A picture
        // without a sprite is hidden, or it would show whatever the sample holds.
        const auto show = [&](Ref<SceneObject> picture, const char* kind) {
            // A speaker who is only ever heard, such as the intercom, has fewer faces than the cast.
            const std::string sprite = fmt::format("art/portraits/{}/{}{}", name, kind, mood);
            picture->SetActive(Assets::Exists(sprite));
            if (Assets::Exists(sprite)) picture->GetComponent<Image>()->SetSprite(Assets::Load<Sprite>(sprite));
        };
        show(screen->FindChild(mood), "Bust");
        // A badge is optional, unlike the mood's own child, which is used unchecked.
        if (const Ref<SceneObject> badge = screen->FindChild(mood + "Badge")) show(badge->FindChild("Head"), "Head");
    }
    gallery.Shoot("portrait-" + name);
}

} // namespace

void ShootInterface(Gallery& gallery) {
    for (const std::string name : kSamples) {
        ShowSample(gallery, name);
        gallery.Shoot("interface-" + name);
    }
    for (const std::filesystem::path file : DataFolder::Get().List("art/portraits")) {
        // The stem serves as the sprites' folder and in the picture's name.
        if (file.extension() == ".assets") ShootPortrait(gallery, file.stem());
    }
}

} // namespace playtest
