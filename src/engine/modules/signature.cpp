#include "engine/modules/signature.h"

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

}  // namespace

std::optional<SignedModule> SignedModule::Verify(std::string_view name, ByteView file) {
    Key key(nullptr, EVP_PKEY_free);
    try {
        const std::string path = JoinPath(Application::Host().streamingAssetsPath, kPublisherKeyFile);
        key = ReadKey(ReadTextFile(path), PEM_read_bio_PUBKEY);
    } catch (const Error& error) {
        Console::Error(Format("No module can be checked without the key in {0}: {1}", kPublisherKeyFile, error.what()));
        return std::nullopt;
    }
    if (file.size() <= kSignatureSize) return std::nullopt;
    const ByteView code = file.first(file.size() - kSignatureSize);
    const Bytes message = SignedMessage(name, code);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(context.get(), file.last(kSignatureSize).data(), kSignatureSize, message.data(),
                         message.size()) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    return SignedModule(name, code);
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
    const Key key = ReadKey(privateKey, PEM_read_bio_PrivateKey);
    const Bytes message = SignedMessage(name, code);
    Bytes file(code.begin(), code.end());
    file.resize(code.size() + kSignatureSize);
    std::size_t size = kSignatureSize;
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), file.data() + code.size(), &size, message.data(), message.size()) != 1) {
        throw NotSupportedError("The module can't be signed");
    }
    return file;
}

}  // namespace Engine
