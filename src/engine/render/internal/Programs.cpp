/*
 * Builds and switches GL programs that share one vertex and one fragment shader text. Use looks up
 * the program for a set of feature bits, builds it if it is new, makes it current and sends the
 * area if that has changed. Build puts a definition for each feature in front of the text, where
 * #if keeps or drops the code; of STRETCH, INDEXED and DISTANCE, the first that is set decides how
 * the texture is read.
 */
#include "engine/render/internal/Programs.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

/// In the order of the Feature bits.
constexpr std::array kFeatureNames{"INDEXED", "DISTANCE", "PART_FILL", "GREYSCALE", "CUT_OUT", "STRETCH"};

// Positions come in screen pixels: with an area that starts at x 100 and is 400 wide, 300 lands at
// (300 - 100) / 400 * 2 - 1 = 0, the middle. Colors are multiplied by their alpha here, as
// ApplyBlend expects.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec2 aEdges;
uniform vec4 uArea;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutlineColor;
out vec2 vEdges;

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

void main() {
    gl_Position = vec4((aPosition - uArea.xy) / uArea.zw * 2.0 - 1.0, 0.0, 1.0);
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = Premultiplied(aColor);
    vOutlineColor = Premultiplied(aOutlineColor);
    vEdges = aEdges;
}
)";

// Beyond glyphs, vEdges.x carries the palette's row or the size of a stretched cell, and vEdges.y the height above
// the level of a part fill.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uPicture;
uniform sampler2D uPalettes;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutlineColor;
in vec2 vEdges;
out vec4 color;

const float kDistancePerTexel = 1.0 / 16.0;
const float kUnfilledOpacity = 0.35;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main() {
#if STRETCH
    // Only the screen pixel that straddles two cells blends them.
    vec2 size = vec2(textureSize(uPicture, 0));
    vec2 cell = vUv * size;
    vec2 border = floor(cell + 0.5);
    color = texture(uPicture, (border + clamp((cell - border) * vEdges.x, -0.5, 0.5)) / size);
#elif INDEXED
    color = texelFetch(uPalettes, ivec2(texture(uPicture, vUv).r * 255.0 + 0.5, vEdges.x), 0) * vColor;
#elif DISTANCE
    float inside = texture(uPicture, vUv).r;
    // Measured on the texture, since the field's own slope vanishes along a thin stroke. Capped, or the blank around
    // a tiny glyph would show.
    float texels = length(dFdx(vUv) * vec2(textureSize(uPicture, 0)));
    vec2 pixel = clamp(vec2(texels * kDistancePerTexel), vec2(0.001), 2.0 * vEdges);
    vec2 coverage = clamp((inside - vEdges) / pixel + 0.5, 0.0, 1.0);
    color = vColor * coverage.x + vOutlineColor * max(coverage.y - coverage.x, 0.0);
#else
    color = texture(uPicture, vUv) * vColor;
#endif
#if PART_FILL
    color *= vEdges.y > 0.0 ? kUnfilledOpacity : 1.0;
#endif
#if GREYSCALE
    color.rgb = vec3(dot(color.rgb, kLuminance));
#endif
#if CUT_OUT
    if (color.a < 0.5) discard;
#endif
}
)";

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not asked for here: a shader that fails to compile makes the linking fail,
    // which Link reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion; GL keeps the shader for as long as the program holds it.
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("This machine's OpenGL ES refuses the game's shader ({}).", log.data()));
}

} // namespace

Programs::Program Programs::Build(unsigned features) {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        // Each name is defined, as 0 or 1, because GLSL ES rejects an undefined name in #if.
        // Features of 8 give GREYSCALE 1 and the rest 0.
        preamble += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    }
    const GLuint id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, preamble + kVertexShader);
    AttachShader(id, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
    Link(id);
    glUseProgram(id);
    // Uniforms go to the current program, hence the call above. The picture's sampler keeps its
    // initial unit, 0.
    glUniform1i(glGetUniformLocation(id, "uPalettes"), 1);
    return {id, glGetUniformLocation(id, "uArea"), {}};
}

void Programs::Use(unsigned features, const Rect& area) {
    Program& program = _programs[features];
    // An id of 0 marks a new entry; if Build throws, it stays 0 and the next use tries again.
    if (program.id == 0) program = Build(features);
    glUseProgram(program.id);
    // A program keeps its uniforms while others are in use, so the area is remembered for each
    // one.
    if (program.area == area) return;
    program.area = area;
    glUniform4f(program.areaLocation, area.x, area.y, area.width, area.height);
}

} // namespace engine
