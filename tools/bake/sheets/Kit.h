#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/sheets/Element.h"
#include "bake/sheets/Formula.h"
#include "bake/sheets/PixelShapes.h"

namespace bake {
class Job;
}

namespace bake::sheets {

/// What a sheet and the files that it includes define for its sprites to use.
struct Kit {
    std::map<std::string, Element> parts;
    std::map<std::string, PixelFont> fonts;
    std::vector<Element> defs;
    Scope globals;
    /// Also keeps alive the names that elements point to.
    std::set<std::string> files;

    /// Takes in a file's definitions and returns its root, with only the sprites left inside.
    Element Load(Job& job, const std::string& path);
};

} // namespace bake::sheets
