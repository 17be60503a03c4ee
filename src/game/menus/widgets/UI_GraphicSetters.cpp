/*
 * Changes the look of graphics on request from scene events or code. The material setter collects
 * its graphics once, at Start or at the first request with a material, and then works from that
 * list. The sprite setter passes a sprite on to one assigned image.
 */
#include "game/menus/widgets/UI_GraphicSetters.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"

namespace TVX {

REGISTER_TYPE(UI_GraphicMaterialSetter);

void UI_GraphicMaterialSetter::Describe(Type<UI_GraphicMaterialSetter>& type) {
    type.Field("_defaultMaterial", &UI_GraphicMaterialSetter::_defaultMaterial)
        .Field("_selectedMaterial", &UI_GraphicMaterialSetter::_selectedMaterial)
        .Method("SetMaterial", &UI_GraphicMaterialSetter::SetMaterial)
        .Method("SetDefaultMaterial", &UI_GraphicMaterialSetter::SetDefaultMaterial)
        .Method("SetSelectedMaterial", &UI_GraphicMaterialSetter::SetSelectedMaterial);
}

void UI_GraphicMaterialSetter::GatherGraphics() {
    if (_gathered) return;
    // A flag of its own, not a test for an empty list, so that a setter with no graphics doesn't
    // search again each time.
    _gathered = true;
    // Inactive graphics are included so that they already have the right look when shown. Graphics
    // added after this search are not in the list.
    _graphics = GetComponentsInChildren<Graphic>(Inactive::Include);
    std::erase_if(_graphics, [](const Ref<Graphic>& graphic) {
        return graphic->GetComponentInParent<UI_GraphicMaterialSetter_Ignore>(Inactive::Include) != nullptr;
    });
}

void UI_GraphicMaterialSetter::SetMaterial(Ref<Material> material) {
    // An unassigned material leaves the present look alone.
    if (!material) return;
    // A button hovered as its screen opens is asked before its first frame.
    GatherGraphics();
    for (const Ref<Graphic>& graphic : _graphics) {
        if (const Ref<TextField> text = graphic.As<TextField>()) {
            // A text keeps its own material and takes only the colour.
            text->SetColor(material->color);
        } else {
            graphic->SetMaterial(material);
        }
    }
}

REGISTER_TYPE(UI_GraphicMaterialSetter_Ignore);

void UI_GraphicMaterialSetter_Ignore::Describe(Type<UI_GraphicMaterialSetter_Ignore>& /*type*/) {}

REGISTER_TYPE(UI_Image_SpriteSetter);

void UI_Image_SpriteSetter::Describe(Type<UI_Image_SpriteSetter>& type) {
    type.Field("_image", &UI_Image_SpriteSetter::_image).Method("SetSprite", &UI_Image_SpriteSetter::SetSprite);
}

void UI_Image_SpriteSetter::SetSprite(Ref<Sprite> sprite) {
    if (_image) _image->SetSprite(sprite);
}

} // namespace TVX
