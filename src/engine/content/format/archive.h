#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

struct zip;

namespace Engine {

/// An open ZIP file. Nothing is ever unpacked to disk, so the names in it are only keys. One thread at a time.
class Archive {
public:
    static constexpr std::uint64_t kMaxEntrySize = std::uint64_t{1} << 30;

    /// Throws `ContentError` when the file is missing or malformed.
    explicit Archive(std::string path);

    /// None when there is no such entry. Throws `ContentError` for one that is damaged or claims an absurd size.
    std::optional<Bytes> Read(const std::string& name);

private:
    std::string path_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

}  // namespace Engine
