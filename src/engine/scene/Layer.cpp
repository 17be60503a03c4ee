/*
 * Gives each layer name a small index in order of first use, and reads layers and masks from
 * content. The names live in one list for the whole program, with "Default" at 0.
 */
#include "engine/scene/Layer.h"

#include <deque>

#include "engine/assets/internal/AssetLibrary.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultName = "Default";

// A deque, because appending leaves its strings where they are, so the views that Name() returned
// stay valid.
std::deque<std::string>& KnownNames() {
    static std::deque<std::string> names{std::string(kDefaultName)};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = KnownNames();
    // For an unknown name this is the size of the list, which is the index it is about to get:
    // with "Default" alone, "Attack" becomes 1.
    _index = static_cast<uint8_t>(std::ranges::find(names, name) - names.begin());
    if (_index == kMost) throw std::length_error("No room for the layer " + std::string(name));
    if (_index == names.size()) names.emplace_back(name);
}

Layer Layer::FromContent(const Node& node) {
    std::vector<std::string_view> declared{kDefaultName};
    const Node settings = AssetLibrary::Get().GetDocuments().Root(kSettingsFile);
    for (const Node& name : settings["names"].Items()) declared.push_back(name.Text());
    // Checked against the settings before a Layer is made, since the constructor would register an
    // unknown name.
    if (std::ranges::find(declared, node.Text()) == declared.end())
        node.Fail(UnknownName("layer", node.Text(), declared));
    return Layer(node.Text());
}

std::string_view Layer::Name() const {
    return KnownNames()[_index];
}

LayerMask LayerMask::FromContent(const Node& node) {
    if (node.IsScalar()) return node.Text() == "all" ? All() : Layer::FromContent(node);
    LayerMask mask;
    for (const Node& name : node.Items()) mask = mask | Layer::FromContent(name);
    return mask;
}

} // namespace engine
