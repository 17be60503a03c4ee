/*
 * Ties materials to their content form and to the renderer's default. Describe pairs each content
 * name with a member, and the shader alone goes through a getter and setter, because content
 * writes it as a name while the material keeps an enum value. Read lets the base class go first
 * and then checks the members it relies on.
 */
#include "engine/render/Material.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/internal/RenderSystem.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

/// In the order of Shader.
const std::vector<std::string_view> kShaderNames{"Default", "Custom/PartTransparency", "Custom/BlobShadow",
                                                 "Custom/Greyscale"};

/// A Shader as content writes it.
struct NamedShader {
    static NamedShader FromContent(const Node& node) {
        // The place of the name in the list is cast straight to Shader, so both must keep the same
        // order. "Custom/BlobShadow" is found at place 2, which is Shader::BlobShadow. An unknown
        // name fails at its own node, with the list of names at hand for the message.
        const auto found = std::ranges::find(kShaderNames, node.Text());
        if (found == kShaderNames.end()) node.Fail(UnknownName("shader", node.Text(), kShaderNames));
        return {static_cast<Shader>(found - kShaderNames.begin())};
    }

    Shader shader = Shader::Default;
};

NamedShader GetShader(Material& material) {
    return {material.shader};
}

void SetShader(Material& material, NamedShader named) {
    material.shader = named.shader;
}

} // namespace

REGISTER_TYPE(Material);

void Material::Describe(Type<Material>& type) {
    type.Property("shader", &GetShader, &SetShader)
        .Field("blend", &Material::blend)
        .Field("_Color", &Material::color)
        .Field("_MainTex", &Material::mainTexture)
        .Field("sprite", &Material::sprite)
        .Field("_PaletteTex", &Material::palette)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("_TVXDoorFill", &Material::doorFill)
        .Field("_Rect", &Material::rect)
        .Field("_WorldSpaceOrigin", &Material::worldSpaceOrigin)
        .Field("blobRadius", &Material::blobRadius);
}

void Material::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    // Palettes go one level deep: the texture used as a palette must hold colours itself, not
    // indices into yet another one.
    if (palette && palette->Palette()) node["_PaletteTex"].Fail("a palette cannot have a palette itself");
    if (blobRadius.x <= 0 || blobRadius.y <= 0) node["blobRadius"].Fail("a radius must be above 0");
}

Ref<Material> Material::Default() {
    return RenderSystem::Get().defaultMaterial;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
    if (property == "_MainTex") {
        mainTexture = texture;
    } else if (property == "_PaletteTex") {
        palette = texture;
    } else {
        Log::Error("The material '{}' has no texture '{}'", Name(), property);
    }
}

} // namespace engine
