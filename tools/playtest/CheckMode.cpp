#include "playtest/CheckMode.h"

#include "engine/assets/ContentCheck.h"

namespace playtest {

void RunCheck(Playtest& game) {
    // Some checks ask the services, the localizer for one.
    game.RunFrames();
    const ContentCheck::Report found = ContentCheck::Run();
    game.report.update({{"assets", found.assets}, {"scenes", found.scenes}, {"unplaced", found.unplaced}});
}

} // namespace playtest
