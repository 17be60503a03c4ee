/*
 * Reads a sheet file and sorts its top-level elements into the kit, leaving only sprites in the
 * root. Load and Include call each other, so included files add to the same kit, and their sprites
 * take the place of the include. Elements are handled in document order, so a `let` can use only
 * globals defined before it.
 */
#include "bake/sheets/Kit.h"

#include <array>
#include <random>
#include <utility>
#include <vector>

#include "bake/driver/Job.h"
#include "engine/base/Strings.h"

namespace bake::sheets {
namespace {

constexpr std::array kTopLevelNames{"include", "let", "part", "font", "defs", "sprite"};

/// Returns the sprites that the file brings.
std::vector<Element> Include(Kit& kit, Job& job, const Element& include) {
    const std::string& path = include.Require("href");
    if (!job.Exists(path)) include.Fail("there is no file '" + path + "'");
    // Load records a file before it handles its children, so files that include each other do not
    // recurse for ever.
    if (kit.files.contains(path)) return {};
    return kit.Load(job, path).children;
}

void DefineGlobals(Kit& kit, const Element& let) {
    std::minstd_rand dice;
    // Each value is stored at once and replaces an older one: after `a="2"`, a later `a="{a+1}"`
    // gives 3.
    for (const auto& [name, value] : let.attributes)
        kit.globals.values[name] = Formulas(let, kit.globals, dice).Fill(value);
}

void DefinePart(Kit& kit, const Element& part) {
    const std::string& id = part.Require("id");
    if (id.empty() || id.front() < 'A' || id.front() > 'Z') part.Fail("a part's id starts with a capital");
    if (!kit.parts.emplace(id, part).second) part.Fail("there is already a part '" + id + "'");
}

} // namespace

Element Kit::Load(Job& job, const std::string& path) {
    // Nodes of a std::set stay put, so the name given to Parse remains valid as more files are
    // added.
    Element root = Element::Parse(job.Read(path), *files.insert(path).first);
    for (Element& child : std::exchange(root.children, {})) {
        if (child.name == "include") {
            for (Element& sprite : Include(*this, job, child)) root.children.push_back(std::move(sprite));
        } else if (child.name == "let") {
            DefineGlobals(*this, child);
        } else if (child.name == "part") {
            DefinePart(*this, child);
        } else if (child.name == "font") {
            fonts.insert_or_assign(child.Require("id"), PixelFont(child));
        } else if (child.name == "defs") {
            defs.push_back(std::move(child));
        } else if (child.name == "sprite") {
            root.children.push_back(std::move(child));
        } else {
            child.Fail(engine::UnknownName("element", child.name, kTopLevelNames));
        }
    }
    return root;
}

} // namespace bake::sheets
