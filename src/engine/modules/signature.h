#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace Engine {

/// The file in the shipped data that holds the publisher's public key.
inline constexpr std::string_view kPublisherKeyFile = "publisher.pub";

struct ModuleCheck;

/// The code of a module whose signature has been checked. There is no other way to make one, and the loader takes
/// nothing else.
class SignedModule {
public:
    /// `file` is what `SignModule` made for `name`. It passes only if the publisher whose key ships with the
    /// application signed it for that very name. Without a usable key nothing passes, and the console says why.
    static ModuleCheck Check(std::string_view name, ByteView file);

    const std::string& Name() const { return name_; }
    ByteView Code() const { return code_; }

private:
    SignedModule(std::string_view name, ByteView code) : name_(name), code_(code.begin(), code.end()) {}

    std::string name_;
    Bytes code_;
};

/// What `SignedModule::Check` made of a file: the module, or why there is none.
struct ModuleCheck {
    std::optional<SignedModule> module;
    std::string refusal;  ///< For the publisher, such as "it is signed with another key". Empty for a module.
};

/// The publisher's side. Keys are PEM texts.
struct PublisherKeys {
    std::string privateKey;
    std::string publicKey;

    static PublisherKeys Generate();
};

/// The file that `SignedModule::Check` accepts for `name`: the code, then the name and the public key that it is signed
/// for, then an Ed25519 signature over all of that and the name. Throws `FormatError` for a text that is no Ed25519
/// private key, and `ArgumentError` for a name longer than 255 bytes.
Bytes SignModule(std::string_view name, ByteView code, std::string_view privateKey);

}  // namespace Engine
