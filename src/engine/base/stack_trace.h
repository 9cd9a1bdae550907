#pragma once

#include <array>
#include <string>
#include <typeinfo>

namespace Engine {

/// The calls that led to a place. Taking one is cheap; names are looked up only when it is printed. Any thread.
class StackTrace {
public:
    static StackTrace Capture();

    /// One function on each line, innermost first.
    std::string ToString() const;

private:
    std::array<void*, 24> frames_{};
    int count_ = 0;
};

/// A type's name with its namespaces, as written in code.
std::string FullTypeName(const std::type_info& type);
/// A type's name without namespaces, enclosing classes or template arguments.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
