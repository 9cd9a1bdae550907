#include "zip_writer.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include <zip.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/format/archive.h"

namespace Publishing {
namespace {

using namespace Engine;

bool IsCompressedAlready(std::string_view name) {
    constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg", ".mp3", ".ogg", ".mp4", ".webm"};
    return std::ranges::any_of(kExtensions, [name = ToLower(name)](auto ending) { return name.ends_with(ending); });
}

/// ZIP stores local time, so this is the same stamp in every time zone.
std::time_t FixedStamp() {
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

}  // namespace

Bytes MakeZip(const std::map<std::string, Bytes>& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!zip) throw IoError("Can't begin a bundle");
    zip_source_keep(memory.get());  // The archive drops its reference when it is closed.

    for (const auto& [name, bytes] : files) {
        if (bytes.size() > Archive::kMaxEntrySize) throw ContentError(Format("'{0}' is too large", name));
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw IoError(Format("Can't pack '{0}': {1}", name, zip_strerror(zip.get())));
        }
        zip_file_set_mtime(zip.get(), index, FixedStamp(), 0);
        zip_set_file_compression(zip.get(), index, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(zip.get()) != 0) throw IoError(Format("Can't write a bundle: {0}", zip_strerror(zip.get())));
    (void)zip.release();

    zip_stat_t written;
    if (zip_source_stat(memory.get(), &written) != 0 || zip_source_open(memory.get()) != 0) {
        throw IoError("Can't read a bundle back");
    }
    Bytes bytes(written.size);
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace Publishing
