#pragma once

#include <string>

namespace Engine {

/// Says where the files of a package are served. The fallback is asked when the main address fails, unless it is the
/// same. Main thread only.
class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;

    virtual std::string GetRemoteMainURL(const std::string& fileName) const = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) const = 0;
};

}  // namespace Engine
