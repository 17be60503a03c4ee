#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/serialization/SampleSave.h"

/// Any bytes give a table or a SaveError, and a table that was read survives being saved again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::sample::Table;
    Table table;
    try {
        table = Table::FromBytes({reinterpret_cast<const char*>(data), size});
    } catch (const engine::SaveError&) {
        return 0;
    }
    const std::string saved = table.ToBytes();
    if (Table::FromBytes(saved).ToBytes() != saved) std::abort();
    return 0;
}
