#include "engine/modules/signature.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/format.h"

namespace Engine {
namespace {

constexpr std::size_t kSignatureSize = 64;
constexpr std::size_t kKeySize = 32;
/// Ends the part of a signed file that says for which name and key it was signed. Files signed before it existed have
/// no such part, and their code ends at the signature.
constexpr std::string_view kSignerMark = "kavelsig";
constexpr std::size_t kMaxNameSize = 255;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Key ReadKey(std::string_view pem, decltype(&PEM_read_bio_PUBKEY) read) {
    const Buffer buffer(BIO_new_mem_buf(pem.empty() ? "" : pem.data(), static_cast<int>(pem.size())), BIO_free);
    Key key(read(buffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    ERR_clear_error();
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) throw FormatError("The text is no Ed25519 key");
    return key;
}

Bytes RawPublicKey(const Key& key) {
    Bytes raw(kKeySize);
    std::size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &size) != 1 || size != kKeySize) {
        ERR_clear_error();
        throw FormatError("The key has no Ed25519 public key");
    }
    return raw;
}

template <class Write>
std::string WritePem(Write write) {
    const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
    if (write(buffer.get()) != 1) throw NotSupportedError("A key pair can't be made");
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

/// The name is signed with its length, so that no byte can move between it and the code.
Bytes SignedMessage(std::string_view name, ByteView code) {
    Bytes message = ToBytes(Format("kavel-module {0} {1}", name.size(), name));
    message.insert(message.end(), code.begin(), code.end());
    return message;
}

/// What a signed file says of its signer. Unchecked: it serves to tell the publisher why a file was refused.
struct Signer {
    std::string name;
    ByteView key;
    ByteView code;  ///< What comes before.
};

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
    });
}

std::optional<Signer> ReadSigner(ByteView signedPart) {
    const std::size_t fixed = kKeySize + 1 + kSignerMark.size();
    if (signedPart.size() < fixed || AsText(signedPart.last(kSignerMark.size())) != kSignerMark) return std::nullopt;
    const std::size_t nameSize = signedPart[signedPart.size() - kSignerMark.size() - 1];
    if (signedPart.size() < fixed + nameSize) return std::nullopt;
    const ByteView tail = signedPart.last(fixed + nameSize);
    const std::string name(AsText(tail.first(nameSize)));
    if (!IsPlainName(name)) return std::nullopt;
    return Signer{name, tail.subspan(nameSize, kKeySize), signedPart.first(signedPart.size() - tail.size())};
}

/// Why a file whose signature does not hold for `name` and `key` was refused.
std::string RefusalOf(std::string_view name, ByteView signedPart, const Bytes& key) {
    const auto signer = ReadSigner(signedPart);
    if (!signer) return "it carries no signature";
    if (!std::ranges::equal(signer->key, key)) return "it is signed with another key";
    if (signer->name != name) return Format("it was signed as {0}", signer->name);
    return "it was changed after it was signed";
}

}  // namespace

ModuleCheck SignedModule::Check(std::string_view name, ByteView file) {
    Key key(nullptr, EVP_PKEY_free);
    Bytes rawKey;
    try {
        const std::string path = JoinPath(Application::Host().streamingAssetsPath, kPublisherKeyFile);
        key = ReadKey(ReadTextFile(path), PEM_read_bio_PUBKEY);
        rawKey = RawPublicKey(key);
    } catch (const Error& error) {
        Console::Error(Format("No module can be checked without the key in {0}: {1}", kPublisherKeyFile, error.what()));
        return {std::nullopt, Format("there is no usable key in {0}", kPublisherKeyFile)};
    }
    if (file.size() <= kSignatureSize) return {std::nullopt, "it carries no signature"};
    const ByteView signedPart = file.first(file.size() - kSignatureSize);
    const Bytes message = SignedMessage(name, signedPart);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(context.get(), file.last(kSignatureSize).data(), kSignatureSize, message.data(),
                         message.size()) != 1) {
        ERR_clear_error();
        return {std::nullopt, RefusalOf(name, signedPart, rawKey)};
    }
    const auto signer = ReadSigner(signedPart);
    return {SignedModule(name, signer ? signer->code : signedPart), {}};
}

PublisherKeys PublisherKeys::Generate() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    return {
        WritePem(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
        WritePem([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key.get()); }),
    };
}

Bytes SignModule(std::string_view name, ByteView code, std::string_view privateKey) {
    if (name.size() > kMaxNameSize) throw ArgumentError("A module's name has at most 255 bytes", "name");
    const Key key = ReadKey(privateKey, PEM_read_bio_PrivateKey);
    Bytes file(code.begin(), code.end());
    file.insert(file.end(), name.begin(), name.end());
    const Bytes publicKey = RawPublicKey(key);
    file.insert(file.end(), publicKey.begin(), publicKey.end());
    file.push_back(static_cast<std::uint8_t>(name.size()));
    file.insert(file.end(), kSignerMark.begin(), kSignerMark.end());

    const Bytes message = SignedMessage(name, file);
    const std::size_t signedSize = file.size();
    file.resize(signedSize + kSignatureSize);
    std::size_t size = kSignatureSize;
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), file.data() + signedSize, &size, message.data(), message.size()) != 1) {
        throw NotSupportedError("The module can't be signed");
    }
    return file;
}

}  // namespace Engine
