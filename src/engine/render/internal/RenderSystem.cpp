/*
 * Collects a frame in draw lists and paints them in a separate step. BuildFrame fills one list for
 * each camera, by rising depth, and a last one for the overlay. DrawFrame only paints the lists in
 * use, so it can run again without a new build, as it does for Capture. The lists are reused from
 * frame to frame, and _listsInUse tells how many of them count.
 */
#include "engine/render/internal/RenderSystem.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/platform/internal/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/GpuPainter.h"

namespace engine {
namespace {

std::unique_ptr<Texture> MakeWhite(int side, TextureFilter filter) {
    auto texture = Texture::Create({side, side}, TextureFormat::Rgba, filter);
    std::ranges::fill(texture->Edit(), 255);
    return texture;
}

std::unique_ptr<Texture> MakeSoftDisc() {
    constexpr int kSide = 32;
    constexpr float kSolidRadius = 0.55f;
    auto texture = MakeWhite(kSide, TextureFilter::Smooth);
    const std::span<uint8_t> bytes = texture->Edit();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // An x of 0 becomes -1 and one of 31 becomes 1, so the disc reaches the edges, and the
            // corners lie outside it at a radius of about 1.41.
            const float radius = glm::length(Vec2(x, y) * (2.0f / (kSide - 1)) - 1.0f);
            const float opacity = SmoothStep(1, 0, InverseLerp(kSolidRadius, 1, radius));
            bytes[(y * kSide + x) * 4 + 3] = static_cast<uint8_t>(opacity * 255);
        }
    }
    return texture;
}

void DrawNearPlane(Texture& picture, DrawList& list) {
    const Rect& viewport = list.View().viewport;
    const Vec2 fit = viewport.Size() / Vec2(picture.Size());
    // A picture of 200 by 100 in a view of 400 by 300 fits 2 and 3 times; the smaller gives 400 by
    // 200, with black above and below.
    const Vec2 half = Vec2(picture.Size()) * std::min(fit.x, fit.y) / 2.0f;
    const Rect area = Rect::FromCorners(viewport.Center() - half, viewport.Center() + half);
    list.BeginScreen({SortingLayer::Interface, INT_MAX});
    if (area != viewport) list.AddPatch({}, {viewport, {}}, {}, kBlack);
    list.AddPatch({picture}, {area, kWholeTexture}, {}, kWhite);
}

} // namespace

RenderSystem::RenderSystem() : _white(MakeWhite(1, TextureFilter::Nearest)), _softDisc(MakeSoftDisc()) {
    defaultMaterial.SetName("Default");
}

RenderSystem::~RenderSystem() = default;

int RenderSystem::DrawFrame() {
    Window::Get().PrepareToDraw();
    // Made here and not in the constructor, since GpuPainter calls GL as soon as it is made, which
    // needs a context.
    if (!_painter) _painter = std::make_unique<GpuPainter>();
    return _painter->Draw(std::span(_lists).first(_listsInUse), Screen::Size());
}

Screenshot RenderSystem::Capture() {
    DrawFrame();
    return _painter->ReadBack();
}

void RenderSystem::BuildFrame() {
    _listsInUse = 0;
    OrderCameras();
    for (const Ref<Camera>& camera : _camerasByDepth) {
        if (camera) camera->Guard("pre-cull", [&] { onPreCull.Invoke(*camera); });
        // Asked again, since a handler of onPreCull may have destroyed the camera.
        if (camera) DrawCamera(*camera);
    }

    DrawList& overlay = NextList({Rect::FromCorners({}, Screen::Size())});
    try {
        onDrawOverlay.Invoke(overlay);
    } catch (const std::exception& error) {
        Log::Error("While drawing the overlay: {}", error.what());
    }
    overlay.Sort();
}

void RenderSystem::OrderCameras() {
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
    // A depth can change while the list of cameras stays the same, so the depths of the last
    // ordering are compared too.
    if (_orderedCameras == cameras && std::ranges::equal(cameras, _orderedDepths, {}, depthOf)) return;
    _orderedCameras = cameras;
    _orderedDepths.clear();
    _camerasByDepth.clear();
    for (const Ref<Camera>& camera : cameras) {
        _orderedDepths.push_back(camera->depth);
        // Equal depths keep their order: depths of 0, -1 and 0 give the second camera, then the
        // first, then the third.
        _camerasByDepth.insert(std::ranges::upper_bound(_camerasByDepth, camera->depth, {}, depthOf), camera);
    }
}

DrawList& RenderSystem::NextList(const DrawView& view) {
    // Growing can move all the lists, so a reference from an earlier call ends here. Each list is
    // therefore finished before the next is asked for.
    if (_listsInUse == _lists.size()) _lists.emplace_back();
    DrawList& list = _lists[_listsInUse++];
    list.Reset(view);
    return list;
}

void RenderSystem::DrawCamera(Camera& camera) {
    DrawList& list = NextList(camera.View());
    renderers.ForEach([&](Renderer& renderer) {
        if (renderer.drawnByCanvas || !camera.cullingMask.Contains(renderer.GetObject().GetLayer())) return;
        list.BeginWorld({renderer.sortingLayer, renderer.sortingOrder, -renderer.Position().z},
                        renderer.maskInteraction);
        renderer.Guard("Draw", [&] { renderer.Draw(list); });
    });
    camera.Guard("drawing", [&] { onDrawCamera.Invoke(camera, list); });
    if (camera.nearPlaneTexture) DrawNearPlane(*camera.nearPlaneTexture, list);
    // Sorting waits until everything has been added; GpuPainter then expects the sprite masks in
    // front.
    list.Sort();
}

} // namespace engine
