/*
 * Goes through the content files other than the engine settings, loads what is not abstract, then
 * runs Check on what was loaded. Loading and checking go through Attempt, so a fault is logged and
 * the run carries on. The order matters: the checks walk the loaded list, and the search for
 * unplaced classes comes last because loading marks classes as placed.
 */
#include "engine/assets/ContentCheck.h"

#include <set>

#include "engine/assets/internal/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Layer.h"
#include "engine/scene/internal/ObjectBuilder.h"

namespace engine {
namespace {

/// These hold no assets; whoever reads them checks them.
const std::set<std::string_view> kEngineSettings{Layer::kSettingsFile, "settings/input"};

bool running = false;

class Checker {
public:
    ContentCheck::Report Run() {
        for (const std::string_view file : Documents::AllFiles()) {
            if (!kEngineSettings.contains(file)) Attempt([&] { LoadFile(file); });
        }
        // Checking a template loads more assets, so the list grows meanwhile.
        for (size_t i = 0; i < _library.Loaded().size(); ++i) Attempt([&] { _library.Loaded()[i]->Check(); });
        _report.assets = static_cast<int>(_library.Loaded().size());
        for (const TypeInfo* type : TypeInfo::All()) {
            if (type->base && type->create && !IsPlaced(*type)) _report.unplaced.push_back(type->name);
        }
        return _report;
    }

private:
    void LoadFile(std::string_view file) {
        const Documents::Entry whole = *_documents.Find(file);
        // Load refuses an abstract asset, so without this it would be logged as a fault.
        if (_documents.IsAbstract(whole)) return;
        const Node root = _documents.Root(file);
        if (root.Has("objects")) {
            ++_report.scenes;
            ObjectBuilder::Check(*ObjectBuilder::BuildScene(file));
        } else if (!root.Has("assets")) {
            _library.Load(whole);
        }
        // A scene can hold assets too, so this also runs after the first branch. Find gives
        // nothing for an entry tagged !remove, which Documents leaves out of its index.
        for (const NodeEntry& written : root["assets"].Entries()) {
            const auto entry = _documents.Find(std::string(file) + "/" + written.Name());
            // Its own Attempt keeps one faulty entry from ending the loop over the rest.
            if (entry && !_documents.IsAbstract(*entry)) Attempt([&] { _library.Load(*entry); });
        }
    }

    /// A fault in a shared file is met once for each of its users, and logged once.
    void Attempt(const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            if (_logged.insert(error.what()).second) Log::Write(LogLevel::Error, error.what());
        }
    }

    AssetLibrary& _library = AssetLibrary::Get();
    // Initialised from _library, so it must stay declared after it.
    Documents& _documents = _library.GetDocuments();
    std::set<std::string> _logged;
    ContentCheck::Report _report;
};

} // namespace

ContentCheck::Report ContentCheck::Run() {
    running = true;
    const ScopeExit finish([] { running = false; });
    return Checker().Run();
}

bool ContentCheck::IsRunning() {
    return running;
}

} // namespace engine
