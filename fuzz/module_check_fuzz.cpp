#include <cstdlib>
#include <filesystem>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/modules/signature.h"
#include "fuzz.h"

using namespace Engine;

namespace {

constexpr std::string_view kName = "Hotfix_dll";

/// A publisher of its own, whose public key ships in a folder that is removed at the end.
struct Publisher {
    Publisher() {
        char folder[] = "/tmp/kavel-module-check-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        shipped = folder;
        WriteFile(JoinPath(shipped, kPublisherKeyFile), keys.publicKey);
        Application::Host().streamingAssetsPath = shipped;
    }
    ~Publisher() { std::filesystem::remove_all(shipped); }

    PublisherKeys keys = PublisherKeys::Generate();
    std::string shipped;
};

const Publisher publisher;

/// The module, or a reason: never both, never neither. A module's code comes from the start of the file.
void RequireOneAnswer(const ModuleCheck& check, ByteView file) {
    Require(check.module.has_value() == check.refusal.empty());
    if (!check.module) return;
    const ByteView code = check.module->Code();
    Require(check.module->Name() == kName && code.size() < file.size() &&
            std::equal(code.begin(), code.end(), file.begin()));
}

}  // namespace

/// The first byte says what the rest is: a file as it came over the network, the code of a module that the publisher
/// signs, or such a file with one byte changed, where the first byte also says which.
void Fuzz(std::string_view input) {
    if (input.empty()) return;
    const auto choice = static_cast<std::uint8_t>(input[0]);
    const ByteView rest = AsBytes(input.substr(1));
    if (choice % 3 == 0) return RequireOneAnswer(SignedModule::Check(kName, rest), rest);

    Bytes file = SignModule(kName, rest, publisher.keys.privateKey);
    if (choice % 3 == 1) {
        const ModuleCheck check = SignedModule::Check(kName, file);
        Require(check.module && std::ranges::equal(check.module->Code(), rest));
        Require(SignedModule::Check("Database_dll", file).refusal == "it was signed as Hotfix_dll");
        return;
    }
    file[(choice / 3 * 131 + rest.size()) % file.size()] ^= 1 << (choice % 8);
    const ModuleCheck check = SignedModule::Check(kName, file);
    RequireOneAnswer(check, file);
    Require(!check.module);
}
