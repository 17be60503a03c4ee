/*
 * Decides by two separate random draws whether something drops and which template it is. The first
 * compares a percentage with the chance times the player's luck; the second walks the entries by
 * weight. The labels play no part in either draw.
 */
#include "game/world/DropTable.h"

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/player/Player.h"

namespace TVX {

REGISTER_TYPE(DropTable);

void DropTable::DropEntry::Describe(Type<DropEntry>& type) {
    type.Field("name", &DropEntry::name)
        .Field("template", &DropEntry::template_)
        .Field("weight", &DropEntry::weight)
        .Field("probability", &DropEntry::probability);
}

void DropTable::Describe(Type<DropTable>& type) {
    type.Field("m_chanceToDrop", &DropTable::m_chanceToDrop).Field("m_dropEntries", &DropTable::m_dropEntries);
}

float DropTable::CalculateTotalWeight() const {
    float total = 0;
    for (const DropEntry& entry : m_dropEntries) total += entry.weight;
    return total;
}

// A chance of 40 with a luck of 1.5 makes 60, so draws below 60 succeed.
bool DropTable::IsDropProvided(const Player& _target) const {
    return Random.Range(0.0f, 100.0f) < m_chanceToDrop * _target.LuckModifier;
}

Ref<Template> DropTable::GetDrop(const Player& /*_target*/) const {
    return GetDrop();
}

// With weights 1, 3 and 6, a draw of 3.5 passes the first entry, leaves 2.5 and takes the second.
// An empty table gives null.
Ref<Template> DropTable::GetDrop() const {
    float draw = Random.Range(0.0f, CalculateTotalWeight());
    for (const DropEntry& entry : m_dropEntries) {
        // At or below, so that a draw on a boundary goes to the earlier entry.
        if (draw <= entry.weight) return entry.template_;
        draw -= entry.weight;
    }
    return nullptr;
}

void DropTable::UpdateDropEntries() {
    const float total = CalculateTotalWeight();
    for (DropEntry& entry : m_dropEntries) {
        // Without the test for 0, a table with no weight would divide by zero.
        entry.probability = total == 0 ? 0 : entry.weight / total * 100;
        entry.name = entry.template_ ? fmt::format("{} <{:.2f}%>", entry.template_->Name(), entry.probability) : "";
    }
}

} // namespace TVX
