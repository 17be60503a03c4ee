/*
 * Fills freshly created data before a Value takes it as const, so that copies can share it.
 */
#include "engine/types/ValueType.h"

namespace engine {

Value Value::Read(const ValueType& type, const Node& node, const ReadContext& context) {
    auto data = type.create();
    type.read(data.get(), node, context);
    return {type, std::move(data)};
}

Value Value::Rebound(const CopyMap& copies) const {
    // Without references to rebind, sharing the same data will do.
    if (!_type || !_type->rebind) return *this;
    auto data = _type->create();
    _type->assign(data.get(), _data.get());
    _type->rebind(data.get(), copies);
    return {*_type, std::move(data)};
}

} // namespace engine
