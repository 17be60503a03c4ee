#pragma once

namespace playtest {

class Gallery;

/// The touch overlay at rest on screens of three shapes, and then under two thumbs, beside a floating text.
void ShootTouchControls(Gallery& gallery);

} // namespace playtest
