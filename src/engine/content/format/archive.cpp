/*
 * Opens a ZIP file read-only through libzip and reads whole entries into memory, turning the
 * library's error codes into ContentError.
 */
#include "engine/content/format/archive.h"

#include <algorithm>

#include <zip.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Engine {
namespace {

constexpr std::uint64_t kFirstRead = 4 << 20;

}  // namespace

Archive::Archive(std::string path) : path_(std::move(path)), zip_(nullptr, zip_discard) {
    int code = 0;
    zip_.reset(zip_open(path_.c_str(), ZIP_RDONLY, &code));
    if (zip_) return;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before zip_error_fini, which frees the text that zip_error_strerror may return.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ContentError(Format("Can't open the bundle '{0}': {1}", path_, reason));
}

std::optional<Bytes> Archive::Read(const std::string& name) {
    zip_stat_t entry;
    if (zip_stat(zip_.get(), name.c_str(), 0, &entry) != 0) return std::nullopt;
    const auto failure = [&](std::string_view reason) {
        return ContentError(Format("Can't read '{0}' in the bundle '{1}': {2}", name, path_, reason));
    };
    if (entry.size > kMaxEntrySize) throw failure(Format("it claims {0} bytes", entry.size));
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file) throw failure(zip_strerror(zip_.get()));

    // Memory follows the bytes that really come, not the claim. One byte more is asked for, because the checksum is
    // compared only when a read meets the end.
    Bytes bytes;
    std::size_t filled = 0;
    // The buffer starts at 4 MiB or less and grows fourfold up to the claimed size plus one. An
    // entry of 10 MiB gets 4 MiB, then 10 MiB and one byte; the last read gives 0 and leaves the
    // buffer unfilled, which ends the loop. An entry that yields more than it claims fills that
    // extra byte, which ends it too.
    while (filled == bytes.size() && filled <= entry.size) {
        bytes.resize(std::min<std::uint64_t>(entry.size + 1, std::max<std::uint64_t>(kFirstRead, filled * 4)));
        while (filled < bytes.size()) {
            const zip_int64_t count = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
            if (count < 0) throw failure(zip_file_strerror(file.get()));
            if (count == 0) break;
            filled += count;
        }
    }
    // Catches both an entry that ends early and one that filled the extra byte.
    if (filled != entry.size) throw failure("it does not have the size that it claims");
    bytes.resize(filled);
    return bytes;
}

}  // namespace Engine
