#pragma once

namespace playtest {

class Gallery;

/// Both pause phones on every page, and the unfolded world map, in three languages.
void ShootPhones(Gallery& gallery);

} // namespace playtest
