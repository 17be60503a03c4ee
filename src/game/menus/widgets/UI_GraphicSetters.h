#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class Graphic;
class Image;
class Material;
class Sprite;
} // namespace engine

namespace TVX {

/// Puts one material on every graphic below it but those marked to be ignored; texts take its colour.
class UI_GraphicMaterialSetter : public Component {
public:
    static void Describe(Type<UI_GraphicMaterialSetter>& type);

    void SetMaterial(Ref<Material> material);
    void SetDefaultMaterial() { SetMaterial(_defaultMaterial); }
    void SetSelectedMaterial() { SetMaterial(_selectedMaterial); }

private:
    void Start() override { GatherGraphics(); }
    void GatherGraphics();

    Ref<Material> _defaultMaterial;
    Ref<Material> _selectedMaterial;
    std::vector<Ref<Graphic>> _graphics;
    bool _gathered = false;
};

/// Keeps the graphics of its object and those below out of a material setter's reach.
class UI_GraphicMaterialSetter_Ignore : public Component {
public:
    static void Describe(Type<UI_GraphicMaterialSetter_Ignore>& type);
};

/// Lets a scene event change an image's sprite.
class UI_Image_SpriteSetter : public Component {
public:
    static void Describe(Type<UI_Image_SpriteSetter>& type);

    void SetSprite(Ref<Sprite> sprite);

private:
    Ref<Image> _image;
};

} // namespace TVX
