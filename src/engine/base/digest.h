#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

struct evp_md_ctx_st;

namespace Engine {

/// A hash that is fed piece by piece. Results are lower-case hexadecimal. Any thread.
class Digest {
public:
    enum class Kind { Md5, Sha256 };

    explicit Digest(Kind kind);
    void Add(ByteView bytes);
    std::string Finish();

    static std::string Of(Kind kind, ByteView bytes);
    /// Reads the file in pieces. Throws `IoError`.
    static std::string OfFile(Kind kind, const std::string& path);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

/// Standard Base64 with padding.
std::string EncodeBase64(ByteView bytes);
/// Skips white space; throws `FormatError` for anything else that is not standard Base64.
Bytes DecodeBase64(std::string_view text);

}  // namespace Engine
