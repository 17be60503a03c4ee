#pragma once

namespace TVX {

/// A design font and the style in which it is drawn.
enum class FontType {
    Skytree,
    Skytree_Blackoutline,
    Marker,
    Marker_Blackoutline,
    OhFourB,
    OhFourB_Blackoutline,
    OdinRounded,
    OdinRounded_Blackoutline,
    KOMTITA,
    KOMTITA_BlueOutline,
    KOMTITA_BlackOutline,
    KOMTITA_BlackShadowR,
    KOMTXTB,
    KOMTXTB_BlackOutline,
};

} // namespace TVX
