#pragma once

#include <string_view>

#include "game/core/Game.h"

namespace engine {
class TextField;
} // namespace engine

namespace TVX {

/// A developer's note that floats above a fighter for a second.
class DamageText : public Component {
public:
    static void Describe(Type<DamageText>& type);

    void SetText(std::string_view text) const;
    Ref<TextField> GetRichText() const { return _textMesh; }

private:
    void Awake() override { GetObject().DestroyAfter(1); }

    Ref<TextField> _textMesh;
};

} // namespace TVX
