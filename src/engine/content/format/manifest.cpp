/*
 * Turns the JSON text of a package manifest into a Manifest and back, and derives the names of a
 * package's files. Parse checks as it reads and throws at the first value that breaks a rule, so
 * no partly read manifest gets out. PlainName guards the parts that go into file names, and both
 * Parse and the file name functions rely on it.
 */
#include "engine/content/format/manifest.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr int kFormat = 1;
constexpr std::size_t kMaxNameLength = 100;

std::string PlainName(std::string_view text, std::string_view what) {
    if (!IsPlainName(text)) {
        // The cut can fall inside a multi-byte character, so the text is made valid UTF-8 after
        // it, not before.
        throw FormatError(Format("'{0}' is no valid {1}", ValidUtf8(text.substr(0, kMaxNameLength)), what));
    }
    return std::string(text);
}

Manifest::Bundle ParseBundle(const Json& json) {
    Manifest::Bundle bundle{json.At("sha256").AsString(), json.At("size").AsInteger<std::uint64_t>()};
    // The hash becomes the bundle's file name, so exactly 64 lower-case digits are accepted. Upper
    // case is refused, not converted.
    if (bundle.hash.size() != 64 || bundle.hash.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw FormatError(Format("'{0}' is no SHA-256", bundle.hash));
    }
    if (bundle.size > Manifest::kMaxBundleSize) throw FormatError(Format("No bundle has {0} bytes", bundle.size));
    return bundle;
}

}  // namespace

bool IsPlainName(std::string_view text) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.+";
    // As a slash is not among the allowed characters, a plain name is always a single path
    // component.
    return !text.empty() && text.size() <= kMaxNameLength && text.front() != '.' &&
           text.find_first_not_of(kAllowed) == text.npos;
}

bool IsSafeLocation(std::string_view location) {
    // The character is unsigned, so the bytes of non-ASCII UTF-8 count as 128 and above and are
    // not taken for control characters. A step such as the ".." in "a/../b" is refused even where
    // the path as a whole would stay below its root.
    return std::ranges::none_of(location, [](unsigned char c) { return c < ' ' || c == '\\'; }) &&
           std::ranges::none_of(Split(location, '/'), [](const auto& s) { return s.empty() || s == "." || s == ".."; });
}

std::string VersionFileName(std::string_view package) { return PlainName(package, "package name") + ".version"; }

std::string ManifestFileName(std::string_view package, std::string_view version) {
    return Format("{0}_{1}.manifest", PlainName(package, "package name"), PlainName(version, "version"));
}

Manifest Manifest::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    if (json.At("format").AsInteger() != kFormat) throw FormatError("The manifest has a format that is not known");
    Manifest manifest{PlainName(json.At("package").AsString(), "package name"),
                      PlainName(json.At("version").AsString(), "version")};
    // The bundles must be read before the assets, whose indices are checked against the finished
    // list.
    for (const Json& bundle : json.At("bundles").Items()) manifest.bundles.push_back(ParseBundle(bundle));

    const auto bundleIndex = [&](const Json& value) {
        const auto index = value.AsInteger<std::size_t>();
        // With three bundles, 0 to 2 pass and 3 is refused.
        if (index >= manifest.bundles.size()) throw FormatError(Format("There is no bundle {0}", index));
        return index;
    };
    for (const Json& asset : json.At("assets").Items()) {
        const std::string& location = asset.At("location").AsString();
        if (!IsSafeLocation(location)) throw FormatError(Format("'{0}' is no valid location", location));
        Entry entry{bundleIndex(asset.At("bundle"))};
        // The key may be absent, which means the same as an empty list; Dump leaves it out in that
        // case.
        if (const Json* needs = asset.Find("needs")) {
            for (const Json& need : needs->Items()) entry.needs.push_back(bundleIndex(need));
        }
        // emplace keeps the first entry and reports false for a second one of the same location.
        if (!manifest.assets.emplace(location, std::move(entry)).second) {
            throw FormatError(Format("'{0}' is listed twice", location));
        }
    }
    return manifest;
}

std::string Manifest::Dump() const {
    Json::Array bundleList;
    for (const Bundle& bundle : bundles) {
        bundleList.emplace_back(Json::Object{{"sha256", bundle.hash}, {"size", bundle.size}});
    }
    Json::Array assetList;
    // The map yields the assets sorted by location, whatever order they were parsed in.
    for (const auto& [location, entry] : assets) {
        Json& asset = assetList.emplace_back(Json::Object{{"location", location}, {"bundle", entry.bundle}});
        if (!entry.needs.empty()) asset.Set("needs", Json::Array(entry.needs.begin(), entry.needs.end()));
    }
    const Json json = Json::Object{{"format", kFormat},
                                   {"package", package},
                                   {"version", version},
                                   {"bundles", std::move(bundleList)},
                                   {"assets", std::move(assetList)}};
    return json.Dump() + "\n";
}

}  // namespace Engine
