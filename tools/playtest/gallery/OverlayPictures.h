#pragma once

namespace playtest {

class Gallery;

/// The loading screen, the saving sign and the corrupt-save notice in each language. Text that does not fit fails.
void ShootOverlays(Gallery& gallery);

} // namespace playtest
