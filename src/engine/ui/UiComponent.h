#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// A component that works on its object's rectangle. If none is authored, the object fills its parent.
class UiComponent : public Component {
public:
    static void Describe(Type<UiComponent>& type);

    void Awake() override { GetRect(); }

    RectTransform& GetRect() const;

protected:
    /// Does nothing on a template's original or before Awake, where no layout has run yet.
    void MarkLayoutDirty() const;

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace engine
