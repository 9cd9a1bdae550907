#pragma once

#include <exception>
#include <string_view>

namespace Engine {

/// Where the package system writes its own messages. It calls on the main thread.
class PackageLogger {
public:
    virtual ~PackageLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Exception(const std::exception& error) = 0;
};

}  // namespace Engine
