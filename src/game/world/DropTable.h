#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class Player;

/// What a broken prop or a beaten enemy may leave behind: a chance, scaled by the luck of the player who caused it,
/// and weighted candidates. It spawns nothing itself; whoever asks instantiates what it returns.
class DropTable : public Asset {
public:
    /// One candidate. Its name and probability are labels for authors, worked out by UpdateDropEntries.
    struct DropEntry {
        static void Describe(Type<DropEntry>& type);

        std::string name;
        Ref<Template> template_;
        /// Relative to the others; at least 0.
        float weight = 0;
        /// Percent of the total weight.
        float probability = 0;
    };

    static void Describe(Type<DropTable>& type);

    float CalculateTotalWeight() const;
    /// Whether anything drops at all. Ask it first, and GetDrop for each thing to spawn.
    bool IsDropProvided(const Player& _target) const;
    /// Empty when the draw lands on an entry without a template: nothing drops that time.
    Ref<Template> GetDrop(const Player& _target) const;
    /// The draw does not depend on the player, so one broken by nobody in particular may ask too.
    Ref<Template> GetDrop() const;
    void UpdateDropEntries();

    /// Percent.
    float m_chanceToDrop = 100;
    /// In authored order, which decides the draw.
    std::vector<DropEntry> m_dropEntries;
};

} // namespace TVX
