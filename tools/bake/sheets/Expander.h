#pragma once

#include <random>
#include <vector>

#include "bake/sheets/Element.h"
#include "bake/sheets/Formula.h"

namespace bake::sheets {

struct Kit;

/// Turns a drawing that uses parts, loops and formulas into plain SVG. The same drawing rolls the same dice.
class Expander {
public:
    explicit Expander(const Kit& kit) : _kit(kit) {}

    /// A group of what an element holds.
    Element Inside(const Element& parent, const Scope& outer);

private:
    /// The use of a part, whose children fill the part's <slot/>.
    struct Caller {
        const Element* element;
        const Scope* scope;
    };

    Element Draw(const Element& source, const Scope& scope);
    Element Repeat(const Element& source, const Scope& scope);
    Element UsePart(const Element& source, const Scope& scope);
    Element FillSlot(const Element& slot);
    Element Brush(const Element& source, const Scope& scope);
    Element Letters(const Element& source, const Scope& scope);
    Element Filled(const Element& source, const Scope& scope);
    Element Decorated(Element drawing, const Element& source, const Scope& scope);
    Element Clipped(Element drawing, Element region);

    const Kit& _kit;
    std::minstd_rand _dice;
    std::vector<Caller> _callers;
    int _clips = 0;
};

} // namespace bake::sheets
