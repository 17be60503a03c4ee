/*
 * Copies another renderer's sorting order, plus an offset, to the object's own renderer in each
 * LateUpdate. Start finds both renderers, and SetRendererToSortWith matches the layer. LateUpdate
 * can also place the object by the followed sprite and clear its turn about y.
 */
#include "game/space/sorting/SortWithRenderer.h"

#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

REGISTER_TYPE(SortWithRenderer);

void SortWithRenderer::Describe(Type<SortWithRenderer>& type) {
    type.Field("_spriteComponentToSortWith", &SortWithRenderer::_spriteComponentToSortWith)
        .Field("_rendererToSortWith", &SortWithRenderer::_rendererToSortWith)
        .Field("sortOffset", &SortWithRenderer::sortOffset)
        .Field("_positionOffset", &SortWithRenderer::_positionOffset)
        .Field("_clearYRotation", &SortWithRenderer::_clearYRotation);
}

void SortWithRenderer::Start() {
    _myRenderer = GetComponent<Renderer>();
    // The sprite component wins over a renderer chosen earlier. If it has no renderer yet,
    // LateUpdate asks again.
    if (_spriteComponentToSortWith) _rendererToSortWith = _spriteComponentToSortWith->spriteRenderer();
    SetRendererToSortWith(_rendererToSortWith);
}

void SortWithRenderer::SetRendererToSortWith(Ref<Renderer> renderer) {
    if (!renderer) return;
    _rendererToSortWith = renderer;
    // Before Start there is no renderer of its own yet; Start comes back here.
    if (_myRenderer) _myRenderer->sortingLayer = renderer->sortingLayer;
}

void SortWithRenderer::LateUpdate() {
    if (!_rendererToSortWith && _spriteComponentToSortWith) {
        _rendererToSortWith = _spriteComponentToSortWith->spriteRenderer();
    }
    if (!_rendererToSortWith) return;
    _myRenderer->sortingOrder = _rendererToSortWith->sortingOrder + sortOffset;
    // A zero offset means that the position is left alone, not that it is put exactly on the
    // sprite.
    if (_spriteComponentToSortWith && !Approximately(_positionOffset, Vec3())) FollowSprite();
    if (_clearYRotation) {
        const Vec3 angles = GetObject().Rotation();
        GetObject().SetRotation({angles.x, 0, angles.z});
    }
}

void SortWithRenderer::FollowSprite() {
    const SceneObject& followed = _spriteComponentToSortWith->GetObject();
    // Under the followed object the offset counts in that parent's scale: an offset of 2 at scale
    // 0.5 moves it by 1.
    const Vec3 scale = GetObject().Parent() == &followed ? followed.Scale() : Vec3(1);
    SetPosition(Vec3(_spriteComponentToSortWith->RendererPosition(), 0) + _positionOffset * scale);
}

} // namespace TVX
