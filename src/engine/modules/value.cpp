/*
 * Tells whether two values are the same or equal, numbers the copies that values hold, and words
 * the error for a failed conversion.
 */
#include "engine/modules/value.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Engine {

bool Value::IsSame(const Value& other) const {
    return serial_ == other.serial_ && whole_.address == other.whole_.address &&
           engineObject_.Id() == other.engineObject_.Id();
}

bool Value::Equals(const Value& other) const {
    if (IsSame(other)) return true;
    if (!*this || !other || equal_ == nullptr || HasObject() != other.HasObject()) return false;
    // The given types must match first, because `equal_` casts both sides without a check of its
    // own.
    return GivenType() == other.GivenType() && equal_(*this, other);
}

std::uint64_t Value::NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

void Value::ThrowIsNo(const std::type_info& wanted) const {
    throw ArgumentError(Format("Expected a {0}, got {1}", FullTypeName(wanted), *this ? FullTypeName(Type()) : "none"));
}

}  // namespace Engine
