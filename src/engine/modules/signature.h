#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace Engine {

/// The file in the shipped data that holds the publisher's public key.
inline constexpr std::string_view kPublisherKeyFile = "publisher.pub";

/// The code of a module whose signature has been checked. There is no other way to make one, and the loader takes
/// nothing else.
class SignedModule {
public:
    /// `file` is the code followed by an Ed25519 signature over `name` and the code. None unless the publisher whose
    /// key ships with the application made it. Without a usable key that is always so, and the console says why.
    static std::optional<SignedModule> Verify(std::string_view name, ByteView file);

    const std::string& Name() const { return name_; }
    ByteView Code() const { return code_; }

private:
    SignedModule(std::string_view name, ByteView code) : name_(name), code_(code.begin(), code.end()) {}

    std::string name_;
    Bytes code_;
};

/// The publisher's side. Keys are PEM texts.
struct PublisherKeys {
    std::string privateKey;
    std::string publicKey;

    static PublisherKeys Generate();
};

/// The file that `SignedModule::Verify` accepts. Throws `FormatError` for a text that is no Ed25519 private key.
Bytes SignModule(std::string_view name, ByteView code, std::string_view privateKey);

}  // namespace Engine
