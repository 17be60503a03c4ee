/*
 * Forwards the drawing events, captures and immediate frames to the one RenderSystem, and encodes
 * a captured frame as a PNG.
 */
#include "engine/render/Rendering.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/base/Files.h"
#include "engine/render/internal/RenderSystem.h"

namespace engine {

void Screenshot::SavePng(const std::filesystem::path& file) const {
    std::string png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through `to`.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means tightly packed rows, which is how `pixels` holds them, top row first as
    // PNG wants.
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, sizeof(Color32), pixels.data(), 0)) {
        throw std::runtime_error("The picture for " + file.string() + " could not be encoded");
    }
    // The file is touched only after encoding has succeeded.
    WriteFileAtomically(file, png);
}

Event<Camera&>& Rendering::OnPreCull() {
    return RenderSystem::Get().onPreCull;
}

Event<Camera&, DrawList&>& Rendering::OnDrawCamera() {
    return RenderSystem::Get().onDrawCamera;
}

Event<DrawList&>& Rendering::OnDrawOverlay() {
    return RenderSystem::Get().onDrawOverlay;
}

Screenshot Rendering::Capture() {
    return RenderSystem::Get().Capture();
}

int Rendering::DrawNow() {
    const int drawCalls = RenderSystem::Get().DrawFrame();
    // Without this the call could return while the GPU is still working, and a measured time would
    // be too short.
    glFinish();
    return drawCalls;
}

} // namespace engine
