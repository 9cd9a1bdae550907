/*
 * Turns failures into text, by rethrowing them where the type is not known, since a handler is
 * what tells a standard exception from any other.
 */
#include "engine/base/errors.h"

#include "engine/base/format.h"

namespace Engine {

std::string MessageOf(const std::exception_ptr& failure) {
    // Rethrowing a null pointer is undefined, so it ends here with an empty message.
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure";
    }
}

std::string DescribeCurrentFailure() {
    try {
        // With no exception being handled, this would terminate the program.
        throw;
    } catch (const std::exception& error) {
        return ToText(error);
    } catch (...) {
        return "Unknown failure";
    }
}

std::string StackTraceOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours != nullptr ? ours->Trace().ToString() : std::string();
}

}  // namespace Engine
