#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/errors.h"

namespace Engine {

/// What crosses to the channel's SDK and back. The first alternative is no result, or a null text.
using SdkValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

/// The alternatives of `SdkValue`, in its order.
enum class SdkType { Void, Bool, Int, Long, Float, Double, Text };

/// The SDK has no such method, or the method threw.
class SdkError : public Error {
public:
    using Error::Error;
};

/// A class of the SDK, as the host reaches it. Main thread only.
class SdkClass {
public:
    virtual ~SdkClass() = default;

    /// Calls the static method whose parameters and result have exactly these types. Throws `SdkError`.
    virtual SdkValue CallStatic(const std::string& method, const std::vector<SdkValue>& arguments, SdkType result) = 0;
};

/// Main thread only.
namespace NativeSdk {

/// Takes a class's full name with dots; gives null when there is no such class.
using ClassFinder = std::function<std::unique_ptr<SdkClass>(const std::string& name)>;

/// For the host, before the first frame. Without a finder every class is missing.
void SetClassFinder(ClassFinder finder);
std::unique_ptr<SdkClass> FindClass(const std::string& name);

}  // namespace NativeSdk
}  // namespace Engine
