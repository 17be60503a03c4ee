#pragma once

namespace playtest {

class Gallery;

/// The shop, the dojo and the stall, open on their first rows and on a question, in each language.
void ShootStores(Gallery& gallery);

} // namespace playtest
