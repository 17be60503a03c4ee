/*
 * Turns draw lists into GL calls, one list after another. The vertices of a list are uploaded
 * once; its groups are then split into runs, drawn either straight to the screen or into a picture
 * of cells that is stretched onto it. Each batch of a run sets its program, texture, blending,
 * stencil and clip before its draw call. GL state carries over from step to step, so the order of
 * binding, clearing and masking matters.
 */
#include "engine/render/internal/GpuPainter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/base/Lists.h"

namespace engine {
namespace {

using Stencil = DrawList::Stencil;

/// The stencil's top bit marks sprite masks, and the others count nested masks.
constexpr GLuint kSpriteMaskBit = 0x80;
constexpr GLuint kDepthBits = 0x7f;

/// GL takes an offset into a buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reaches the shader as 1.0. The pointer refers to the array
    // buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void FillBuffer(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

bool WritesStencil(Stencil stencil) {
    return stencil == Stencil::Push || stencil == Stencil::Pop || stencil == Stencil::MarkSpriteMask;
}

void ApplyStencil(Stencil stencil, int depth) {
    const auto set = [](GLenum test, GLuint value, GLuint bits, GLenum onPass) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(test, static_cast<GLint>(value), bits);
        glStencilOp(GL_KEEP, GL_KEEP, onPass);
    };
    const bool isSeen = !WritesStencil(stencil);
    glColorMask(isSeen, isSeen, isSeen, isSeen);
    switch (stencil) {
        case Stencil::Ignore: return glDisable(GL_STENCIL_TEST);
        case Stencil::Inside: return set(GL_EQUAL, depth, kDepthBits, GL_KEEP);
        // A mask at depth 2 raises pixels from 1 to 2, and so only where mask 1 already holds. Pop
        // draws it again and lowers them from 2 to 1.
        case Stencil::Push: return set(GL_EQUAL, depth - 1, kDepthBits, GL_INCR);
        case Stencil::Pop: return set(GL_EQUAL, depth, kDepthBits, GL_DECR);
        // Replacing writes the whole byte, depth included, so these marks have to come before any
        // Push.
        case Stencil::MarkSpriteMask: return set(GL_ALWAYS, kSpriteMaskBit, kSpriteMaskBit, GL_REPLACE);
        case Stencil::InsideSpriteMask: return set(GL_EQUAL, kSpriteMaskBit, kSpriteMaskBit, GL_KEEP);
        case Stencil::OutsideSpriteMask: return set(GL_EQUAL, 0, kSpriteMaskBit, GL_KEEP);
    }
}

void ApplyBlend(Blend blend) {
    glEnable(GL_BLEND);
    if (blend == Blend::Additive) {
        // The target's alpha is kept, so light drawn over clear cells still adds to what is behind
        // them when the cells are blended onto the screen.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Colors arrive already multiplied by their alpha, so the source is taken whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// `area` and `size` are the target's.
void ApplyClip(const Rect& clip, const Rect& area, Vec2i size) {
    const Vec2 scale = Vec2(size) / area.Size();
    const Vec2i min = glm::round((clip.Min() - area.Min()) * scale);
    // With a scale of 0.4, an edge 60 pixels in gives 24, and the 0.01 keeps a rounding error from
    // making it 25. An edge at 61 gives 24.4 and still takes in the pixel that it cuts.
    const Vec2i max = glm::ceil((clip.Max() - area.Min()) * scale - 0.01f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

unsigned FeaturesOf(const DrawList::State& state) {
    unsigned features = 0;
    if (state.texture->Format() == TextureFormat::Indexed) features |= Programs::kIndexed;
    if (state.texture->Format() == TextureFormat::Distance) features |= Programs::kDistance;
    if (state.shader == Shader::PartTransparency) features |= Programs::kPartFill;
    if (state.shader == Shader::Greyscale) features |= Programs::kGreyscale;
    if (WritesStencil(state.stencil)) features |= Programs::kCutOut;
    return features;
}

void ClearColor(Color color) {
    // Clearing obeys the color mask, which a stencil mask drawn last would have left switched off.
    ApplyStencil(Stencil::Ignore, 0);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Cuts off and returns the groups at the front that pass the test.
std::span<const DrawList::Group> TakeWhile(std::span<const DrawList::Group>& groups, const auto& test) {
    const auto taken = groups.first(std::ranges::find_if_not(groups, test) - groups.begin());
    groups = groups.subspan(taken.size());
    return taken;
}

} // namespace

GpuPainter::GpuPainter() {
    for (const GLenum kind : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        // Both buffers stay bound, and FillBuffer and the draw calls count on it.
        glBindBuffer(kind, buffer);
    }
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, outlineColor));
    DescribeAttribute(4, 2, GL_FLOAT, offsetof(Vertex, edges));
    glDisable(GL_DITHER);
    glGenFramebuffers(1, &_cells.framebuffer);
    glGenRenderbuffers(1, &_cellsStencil);
    // Smooth filtering is what lets the stretching shader blend two neighboring cells. FitCells
    // gives the texture its size.
    _cellsTexture = CreateGlTexture(TextureFilter::Smooth, TextureWrap::Clamp);
}

int GpuPainter::Draw(std::span<const DrawList> lists, Vec2i screenSize) {
    _drawCalls = 0;
    _screen = {0, screenSize, Rect::FromCorners({}, screenSize)};
    // Black fills the screen first, unless the opaque background of the first view will cover all
    // of it.
    const bool isCovered =
        !lists.empty() && lists[0].View().viewport == _screen.area && lists[0].View().background.a >= 1;
    if (!isCovered) FillViewport({.viewport = _screen.area, .background = kBlack});
    for (const DrawList& list : lists) DrawOne(list);
    _textures.EndFrame();
    return _drawCalls;
}

void GpuPainter::FillViewport(const DrawView& view) {
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
    ApplyClip(view.viewport, _screen.area, _screen.size);
    ClearColor(view.background.WithAlpha(1));
}

void GpuPainter::DrawOne(const DrawList& list) {
    const DrawView& view = list.View();
    UploadVertices(list);
    Groups rest = list.Groups();
    // Relies on the sorted list having its sprite masks in front. They are set apart because each
    // run starts with a cleared stencil and needs them again.
    const Groups spriteMasks = TakeWhile(rest, [&](const DrawList::Group& group) {
        return list.Commands()[group.commands.begin].state.stencil == Stencil::MarkSpriteMask;
    });
    const auto isStretched = [&](const DrawList::Group& group) { return group.inWorld && view.cellSize != 1; };

    Color background = view.background.a > 0 ? view.background.WithAlpha(1) : kClear;
    // Any alpha above 0 counts as opaque here. If the first run is stretched, it takes the
    // background along in its cells instead.
    if (background.a > 0 && (rest.empty() || !isStretched(rest[0]))) {
        FillViewport(view);
        background = kClear;
    }
    while (!rest.empty()) {
        if (isStretched(rest[0])) {
            // Only the first stretched run can get the background; a later one starts clear and is
            // blended over what is there.
            DrawStretched(list, TakeWhile(rest, isStretched), spriteMasks, std::exchange(background, kClear));
        } else {
            DrawGroups(list, TakeWhile(rest, std::not_fn(isStretched)), _screen, spriteMasks);
        }
    }
}

void GpuPainter::UploadVertices(const DrawList& list) {
    // A copy, since the palette rows are known only now and can differ from frame to frame.
    _vertices.assign(list.Vertices().begin(), list.Vertices().end());
    for (const DrawList::Command& command : list.Commands()) {
        if (!command.palette) continue;
        // The shader cuts off the fraction, so row 3 is sent as 3.5 and small errors of
        // interpolation still give 3.
        const float row = static_cast<float>(_textures.PaletteRow(*command.palette)) + 0.5f;
        for (uint32_t i = command.vertices.begin; i < command.vertices.end; ++i) _vertices[i].edges.x = row;
    }

    // The last four are the strip that stretches the cells, whose rows run upward unlike a picture's.
    const DrawView& view = list.View();
    if (view.cellSize != 1) FitCells(view);
    // The vertex shader turns uv.y over once more, so the corner (0, 0) samples the first row of
    // the texture, the lowest that GL drew.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        _vertices.push_back({.position = _cells.area.Min() + corner * _cells.area.Size(),
                             .uv = {corner.x, 1 - corner.y},
                             .edges = Vec2(view.cellSize)});
    }
    FillBuffer<Vertex>(GL_ARRAY_BUFFER, _vertices);
}

void GpuPainter::FitCells(const DrawView& view) {
    // A view 101 pixels wide with cells of 2.5 needs 41 of them, which cover 102.5; the clip cuts
    // off what sticks out.
    const Vec2i size = glm::ceil(view.viewport.Size() / view.cellSize - 0.01f);
    _cells.area = Rect::FromCorners(view.viewport.Min(), view.viewport.Min() + Vec2(size) * view.cellSize);
    // The area is set before this, since a view can move without changing size. All views share
    // the one picture, so views of different sizes make it anew in turn.
    if (std::exchange(_cells.size, size) == size) return;
    glBindTexture(GL_TEXTURE_2D, _cellsTexture);
    // Not glTexStorage2D, whose storage could not be resized.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, _cellsStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _cells.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _cellsTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _cellsStencil);
}

void GpuPainter::DrawStretched(const DrawList& list, Groups groups, Groups spriteMasks, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _cells.framebuffer);
    // A clip left from an earlier batch would keep old cells from being cleared.
    glDisable(GL_SCISSOR_TEST);
    ClearColor(background);
    DrawGroups(list, groups, _cells, spriteMasks);

    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
    glViewport(0, 0, _screen.size.x, _screen.size.y);
    ApplyClip(list.View().viewport, _screen.area, _screen.size);
    ApplyStencil(Stencil::Ignore, 0);
    ApplyBlend(Blend::Alpha);
    // Over an opaque background the cells keep an alpha of 1, so the picture can simply replace
    // what is there. This must follow ApplyBlend, which turns blending on.
    if (background.a >= 1) glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _cellsTexture);
    _programs.Use(Programs::kStretch, _screen.area);
    glDrawArrays(GL_TRIANGLE_STRIP, Count(_vertices) - 4, 4);
    ++_drawCalls;
}

void GpuPainter::DrawGroups(const DrawList& list, Groups groups, const Target& target, Groups spriteMasks) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    if (list.UsesStencil()) {
        // Masks of an earlier run or list must not remain anywhere on the target.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    if (!spriteMasks.empty()) DrawBatches(list, spriteMasks, target);
    DrawBatches(list, groups, target);
}

void GpuPainter::DrawBatches(const DrawList& list, Groups groups, const Target& target) {
    _batcher.Build(list, groups);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _batcher.Indices());
    for (const auto& [state, bounds, indices] : _batcher.Batches()) {
        _programs.Use(FeaturesOf(state), target.area);
        _textures.Bind(*state.texture);
        ApplyBlend(state.blend);
        ApplyStencil(state.stencil, state.maskDepth);
        ApplyClip(state.clip, target.area, target.size);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.Size()), GL_UNSIGNED_INT,
                       BufferOffset(indices.begin * sizeof(uint32_t)));
        ++_drawCalls;
    }
}

Screenshot GpuPainter::ReadBack() const {
    const int width = _screen.size.x;
    const int height = _screen.size.y;
    Screenshot shot{_screen.size, std::vector<Color32>(static_cast<size_t>(width) * height)};
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    const auto row = [&](ptrdiff_t y) { return shot.pixels.begin() + y * shot.size.x; };
    // GL gives the lowest row first. With a height of 5, rows 0 and 4 trade places, then rows 1
    // and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (Color32& pixel : shot.pixels) pixel.a = 255;
    return shot;
}

} // namespace engine
