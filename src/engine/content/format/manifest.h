#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What one version of a package consists of; docs/publishing.md describes the files.
struct Manifest {
    static constexpr std::uint64_t kMaxBundleSize = std::uint64_t{4} << 30;

    struct Bundle {
        std::string hash;  ///< SHA-256, in lower-case hexadecimal.
        std::uint64_t size = 0;

        std::string FileName() const { return hash + ".bundle"; }
    };

    struct Entry {
        std::size_t bundle = 0;
        std::vector<std::size_t> needs;  ///< The other bundles that hold what it refers to, directly or not.
    };

    std::string package;
    std::string version;
    std::vector<Bundle> bundles;
    std::map<std::string, Entry, std::less<>> assets;  ///< By location.

    /// Every name in the result is safe to use in a path, and every index is in range. Throws `FormatError`.
    static Manifest Parse(std::string_view text);
    std::string Dump() const;
};

/// The names of a package's files. Both throw `FormatError` for a part that is not `IsPlainName`.
std::string VersionFileName(std::string_view package);
std::string ManifestFileName(std::string_view package, std::string_view version);

/// Whether a package name or a version can stand in a file name and an address as it is: up to 100 letters, digits and
/// "-_.+", not beginning with a dot.
bool IsPlainName(std::string_view text);
/// Whether a location is a relative path that stays below its root.
bool IsSafeLocation(std::string_view location);

}  // namespace Engine
