/*
 * Hashes data in pieces through an OpenSSL digest context, and converts Base64 with OpenSSL's
 * block codec. `Of` and `OfFile` show the order of calls: construct, `Add` as often as needed,
 * then `Finish` once, because it finalises the context. The Base64 functions make up for the
 * codec's habits, a terminator after encoded text and zero bytes in place of padding.
 */
#include "engine/base/digest.h"

#include <algorithm>
#include <cstdio>

#include <openssl/evp.h>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/format.h"

namespace Engine {

Digest::Digest(Kind kind) : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context_ || EVP_DigestInit(context_.get(), kind == Kind::Md5 ? EVP_md5() : EVP_sha256()) != 1) {
        throw NotSupportedError("The hash function is not available");
    }
}

void Digest::Add(ByteView bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

std::string Digest::Finish() {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &size);
    std::string text;
    // Two digits a byte keep leading zeros, so 10 becomes "0a" and a SHA-256 result has 64
    // characters.
    for (unsigned i = 0; i < size; ++i) AppendText(text, digest[i], "x2");
    return text;
}

std::string Digest::Of(Kind kind, ByteView bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

std::string Digest::OfFile(Kind kind, const std::string& path) {
    // The "e" closes the file in a child process that executes another program.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) ThrowFileError("open", path);
    Digest digest(kind);
    Bytes piece(64 * 1024);
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        digest.Add({piece.data(), count});
    }
    // `fread` returns 0 both at the end and on an error; without this check a half-read file would
    // yield a plausible hash.
    if (std::ferror(file.get()) != 0) ThrowFileError("read", path);
    return digest.Finish();
}

std::string EncodeBase64(ByteView bytes) {
    // Four characters for each started group of three bytes, plus one for the terminator: 5 bytes
    // need (5 + 2) / 3 * 4 + 1 = 9, and the resize leaves 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library reads "=" anywhere as zero bits and counts padding as data.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet on: "QQ==" gives "==", while "QQ=A"
    // gives "=A" and is refused below. If there is none, the clamp to the size gives an empty
    // text.
    const std::string padding = packed.substr(std::min(packed.find_first_not_of(kAlphabet), packed.size()));
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw FormatError("The text is not valid Base64");
    }
    Bytes bytes(packed.size() / 4 * 3);
    if (!bytes.empty()) EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
    // Each padding character stands for one surplus byte: "QQ==" decodes to 3 bytes, of which 1
    // stays.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace Engine
