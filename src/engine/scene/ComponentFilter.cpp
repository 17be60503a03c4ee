/*
 * Answers whether a component passes a type test from a table indexed by class, which grows on
 * demand and runs the test once per class.
 */
#include "engine/scene/ComponentFilter.h"

#include "engine/scene/Component.h"

namespace engine {

bool ComponentFilter::Matches(Component& component) {
    const size_t index = component.GetType().index;
    if (index >= _answersByClass.size()) [[unlikely]]
        _answersByClass.resize(index + 1);
    Answer& answer = _answersByClass[index];
    if (answer == Answer::Unknown) [[unlikely]]
        answer = _test(&component) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes;
}

} // namespace engine
