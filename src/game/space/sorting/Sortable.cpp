/*
 * Keeps the registry of living sort entries, as a list in order of construction and a map from
 * scene object to entry. Each entry passes the sorter's questions and results on to its owner. A
 * pass starts with detail_beginSort, which pulls fresh parameters, and detail_endSort clears the
 * scratch state.
 */
#include "game/space/sorting/Sortable.h"

#include <unordered_map>

#include "game/space/sorting/SortedComponent.h"

namespace TwoP5 {
namespace {

std::vector<Sortable*> s_allInstances;
std::unordered_map<const SceneObject*, Sortable*> s_byObject;

} // namespace

Sortable::Sortable(SortedComponent& owner, SpriteComponent* sprite) : _owner(owner), _SpriteComponent(sprite) {
    // Leaves an existing entry alone, so a second component on the same object does not replace
    // the first.
    s_byObject.try_emplace(&owner.GetObject(), this);
    s_allInstances.push_back(this);
}

Sortable::~Sortable() {
    RemoveFirst(s_allInstances, this);
    // The map may hold another entry for this object, which must stay.
    if (Find(&_owner.GetObject()) == this) s_byObject.erase(&_owner.GetObject());
}

const std::vector<Sortable*>& Sortable::allInstances() {
    return s_allInstances;
}

Sortable* Sortable::Find(const SceneObject* object) {
    if (!object) return nullptr;
    const auto found = s_byObject.find(object);
    return found == s_byObject.end() ? nullptr : found->second;
}

const std::string& Sortable::debug_name() const {
    return _owner.Name();
}

void Sortable::updateSortParams() {
    const SortParams params = _owner.sortable_getSortParams();
    m_forceSort = params.forceSort;
    if (m_forceSort) m_forceSortPriority = params.forceSortPriority;
    // Looked up afresh for each pass, because this plain pointer would dangle once the other entry
    // is destroyed.
    m_sortWith = Find(params.sortWithObj);
    m_sortWithPriority = params.sortWithPriority;
}

Sortable::NodeProperties Sortable::calcNodeProperties() const {
    return _owner.sortable_calcNodeProperties();
}

void Sortable::SetPriority(int priority) {
    _owner.SetSortPriority(priority);
    m_priority = priority;
}

void Sortable::detail_beginSort() {
    updateSortParams();
    detail_dependents.clear();
    detail_ordering = m_sortWithPriority;
}

void Sortable::detail_endSort() {
    detail_dependents.clear();
    detail_ordering = 0;
}

} // namespace TwoP5
