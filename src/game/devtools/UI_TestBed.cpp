#include "game/devtools/UI_TestBed.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(UI_TestBed);

Ref<UI_TestBed> UI_TestBed::Instance() { // UNBUILT
    static Ref<UI_TestBed> overlay;
    if (!overlay) overlay = SceneObject::Create("TestBedCanvas")->AddComponent<UI_TestBed>();
    return overlay;
}

} // namespace TVX
