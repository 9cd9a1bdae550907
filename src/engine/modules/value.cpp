#include "engine/modules/value.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Engine {

void Value::ThrowIsNo(const std::type_info& wanted) const {
    throw ArgumentError(Format("Expected a {0}, got {1}", FullTypeName(wanted), *this ? FullTypeName(Type()) : "none"));
}

}  // namespace Engine
