/*
 * Passes each text change on to the graphic, and to the layout only if the size may differ.
 */
#include "engine/ui/Text.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Text, Graphic);

void Text::Describe(Type<Text>& type) {
    DescribeText(type);
}

void Text::OnTextChanged(bool mayResize) {
    MarkDirty();
    if (mayResize) MarkLayoutDirty();
}

} // namespace engine
