#pragma once

#include "game/space/effects/VfxData.h"

namespace kqExternals {

/// Plays the effects that its object's animation events name.
class VfxAttachmentPlayer : public Component {
public:
    static void Describe(Type<VfxAttachmentPlayer>& type);

    void VfxAttachment(Ref<VfxData> data);
    void VfxAttachment2D(Ref<VfxData2D> data);

protected:
    VfxObject PlayFlat(const FlatVfxSettings& data) const;

private:
    bool m_setToParentLayer = false;
};

/// Also plays flat effects that sort with the actor's sprite, and may take its material.
class VfxAttachmentPlayerTVX : public VfxAttachmentPlayer {
public:
    static void Describe(Type<VfxAttachmentPlayerTVX>& type);

    void VfxAttachment2DTVX(Ref<VfxData2DTVX> data);
};

} // namespace kqExternals
