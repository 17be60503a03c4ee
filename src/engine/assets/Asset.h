#pragma once

#include <string>
#include <string_view>

#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/types/TypeInfo.h"

namespace engine {

template <class T>
class Type;

/// Authored data with a name and one shared identity. It stays loaded for the whole run, and changes made to it
/// stay in memory.
class Asset : public DescribedObject {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// What the asset was read from, with all that it extends merged in. Null for one made by code, and only the place
    /// where it was written for a kind that does not keep its source.
    const Node& Source() const { return _source; }
    /// What references in its source are relative to.
    ReadContext SourceContext() const { return {.file = _file}; }

    /// Called by the content check alone, for faults that loading does not show. Report them by Source().Fail.
    virtual void Check() {}

    /// An asset that is written inside this one, and that content names as "path/of/this/Name". Null if there is none.
    virtual Asset* FindPart(std::string_view /*name*/) { return nullptr; }

protected:
    /// Reads the described fields. Override it to validate or prepare them, or for a notation of your own; `node`
    /// holds neither `type` nor `name`.
    virtual void Read(const Node& node, const ReadContext& context);
    /// False for a kind that is loaded by the hundred and has taken all it needs from its source by the end of Read:
    /// once loaded by its path, it keeps only the place where it was written, for the messages of later faults.
    virtual bool KeepsSource() const { return true; }

private:
    friend class AssetLibrary;

    std::string _name;
    std::string_view _file;
    Node _source;
};

} // namespace engine
