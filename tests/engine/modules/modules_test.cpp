/*
 * Signs, checks, loads and calls native code modules built beforehand as shared libraries in two
 * builds. The fixture makes a key pair, and its helpers pass code through signing and checking
 * before loading it, as loading takes a checked module. The logic library needs the protocol
 * library, so protocol has to be loaded first, and logic then binds to the copy loaded last. The
 * tests reach into a module by looking up types, methods and properties by name.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/modules/abi.h"
#include "engine/modules/loader.h"
#include "engine/modules/metadata.h"
#include "engine/net/message_fields.h"
#include "engine/net/proto.h"
#include "publishing.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

/// A bare Ed25519 signature, as the publisher's tool made them before signed files named their key.
Bytes SignDetached(ByteView message, const std::string& privateKey) {
    // The buffer only points at the key's text and does not copy it, so the string must live until
    // the BIO is freed.
    BIO* buffer = BIO_new_mem_buf(privateKey.data(), static_cast<int>(privateKey.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(buffer, nullptr, nullptr, nullptr);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // An Ed25519 signature is always 64 bytes long.
    Bytes signature(64);
    std::size_t size = signature.size();
    // No digest is named because Ed25519 hashes the message itself, which is also why it is signed
    // in one call.
    EXPECT_EQ(EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key), 1);
    EXPECT_EQ(EVP_DigestSign(context, signature.data(), &size, message.data(), message.size()), 1);
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    BIO_free(buffer);
    return signature;
}

class ModulesTest : public World {
protected:
    // The private key goes to the home folder and only the public one to the data folder. The path
    // in secret is ready by now, since members are initialized before the constructor's body runs.
    ModulesTest() { Publishing::MakeKeys(secret, data.Path(kPublisherKeyFile)); }

    static std::string Library(const std::string& name, int build = 1) {
        return Format("{0}/{1}/libtest_{2}.so", MODULE_FOLDER, build, name);
    }
    // Signs and checks under the same name, so the signature passes and a failure in a test comes
    // from loading itself.
    const Module& LoadCode(ByteView code) {
        return Modules::Load(SignedModule::Check("x", SignModule("x", code, ReadTextFile(secret))).module.value());
    }
    const Module& Load(const std::string& name, int build = 1) { return LoadCode(ReadFile(Library(name, build))); }
    const ModuleType& LoadGame(int build = 1) {
        Load("protocol", build);
        return *Load("logic", build).FindType("Game");
    }

    const std::string secret = home.Path("keys/publisher.key");
};

TEST_F(ModulesTest, LoadedAgainBothModulesRunTheirNewCode) {
    const ModuleType& before = LoadGame(1);
    const ModuleType& after = LoadGame(2);

    EXPECT_EQ(after.FindMethod("Builds")->Invoke().As<std::string>(), "logic 2, protocol 2");
    // Types of the first build stay usable after the second is loaded, and the old logic still
    // calls the old protocol.
    EXPECT_EQ(before.FindMethod("Builds")->Invoke().As<std::string>(), "logic 1, protocol 1");
    for (const auto& [game, build] : {std::pair(&before, 1), std::pair(&after, 2)}) {
        const Value sounds = game->FindProperty("Sounds")->Get();
        // The type is found from the value itself, so each object must lead back to the build that
        // made it.
        EXPECT_EQ(Modules::TypeOf(sounds)->FindProperty("Build")->Get(sounds).As<int>(), build);
    }
}

TEST_F(ModulesTest, MessagesOfAModuleLoadedAgainAreStillReadByName) {
    std::vector<int> levels;
    const auto sample = [&](int build) {
        const Module& protocol = Load("protocol", build);
        // Each copy extends its own message: the extension is added again with it, and is its own.
        levels.push_back(protocol.FindType("Pb.Login")->FindMethod("Level")->Invoke().As<int>());
        return protocol.FindType("Pb.Login")->FindMethod("Sample")->Invoke().As<std::shared_ptr<ProtoMessage>>();
    };
    const auto before = sample(1);
    const auto after = sample(2);
    EXPECT_THAT(levels, testing::ElementsAre(10, 20));

    for (const auto& [message, build] : {std::pair(before, 1), std::pair(after, 2)}) {
        const auto fields = Proto::ReadFields(*message);
        // Both copies define a message with this name, yet each sample is read with the definition
        // of its own build.
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->typeName, "Login");
        ASSERT_EQ(fields->fields.size(), 1u);
        EXPECT_EQ(fields->fields[0].first, "build");
        EXPECT_EQ(std::get<std::int64_t>(fields->fields[0].second.value), build);
    }
}

TEST_F(ModulesTest, OnlyThePublishersSignatureOverNameAndBytesPasses) {
    Publishing::SignModuleFile(Library("protocol"), secret, home.Path("PBStruct_dll.bytes"));
    const Bytes file = ReadFile(home.Path("PBStruct_dll.bytes"));
    const Bytes code = ReadFile(Library("protocol"));
    Bytes changed = file;
    // One flipped bit within the code is enough to break the signature.
    changed[1000] ^= 1;
    const std::pair<Bytes, std::string> refused[] = {
        {changed, "it was changed after it was signed"},
        {code, "it carries no signature"},
        {Bytes(), "it carries no signature"},
        {SignModule("PBStruct_dll", code, PublisherKeys::Generate().privateKey), "it is signed with another key"},
        {SignModule("Hotfix_dll", code, ReadTextFile(secret)), "it was signed as Hotfix_dll"},
    };
    // The file is checked under the name PBStruct_dll, so even a good signature by the right key
    // fails when it was made for another name.
    for (const auto& [bad, refusal] : refused) {
        const ModuleCheck checked = SignedModule::Check("PBStruct_dll", bad);
        EXPECT_FALSE(checked.module);
        EXPECT_EQ(checked.refusal, refusal);
    }
    const auto accepted = SignedModule::Check("PBStruct_dll", file).module;
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(std::ranges::equal(accepted->Code(), code));
    // Checking runs none of the module's code; loading does.
    EXPECT_FALSE(log.Has("protocol runs"));
    EXPECT_EQ(Modules::Load(*accepted).name, "PBStruct");
    EXPECT_TRUE(log.Has("protocol runs"));

    // The check that follows fails for a file that has just passed, so the key file is consulted
    // again and not remembered.
    data.Write(kPublisherKeyFile, "");
    EXPECT_EQ(SignedModule::Check("PBStruct_dll", file).refusal, "there is no usable key in publisher.pub");
    EXPECT_TRUE(log.Has("No module can be checked without the key in publisher.pub"));
}

TEST_F(ModulesTest, AFileSignedBeforeSignaturesNamedTheirKeyStillPasses) {
    // Such a file is the code and a signature over the name and the code, with nothing between them.
    const Bytes code = ReadFile(Library("protocol"));
    // 12 is the length of the name, which fixes where the name ends and the code begins. This
    // prefix is signed but not stored in the file.
    Bytes message = ToBytes("kavel-module 12 PBStruct_dll");
    message.insert(message.end(), code.begin(), code.end());
    Bytes earlier = code;
    const Bytes signature = SignDetached(message, ReadTextFile(secret));
    earlier.insert(earlier.end(), signature.begin(), signature.end());

    const auto accepted = SignedModule::Check("PBStruct_dll", earlier).module;
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(std::ranges::equal(accepted->Code(), code));
}

TEST_F(ModulesTest, ThePrivateKeyIsKeptSecretAndNeverReplaced) {
    struct stat status{};
    stat(secret.c_str(), &status);
    // Only the owner may read or write the key; the mask drops the bits that tell the kind of
    // file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const std::string publicKey = data.Read(kPublisherKeyFile);
    EXPECT_THROW(Publishing::MakeKeys(secret, data.Path(kPublisherKeyFile)), IoError);
    // The refusal must come before anything is written: a new public key would no longer match the
    // private key that was kept.
    EXPECT_EQ(data.Read(kPublisherKeyFile), publicKey);
}

TEST_F(ModulesTest, RefusesCodeThatCannotRunHereBeforeAnyOfItRuns) {
    std::string otherAbi = ReadTextFile(Library("protocol"));
    // The size of the mark counts its closing null, so one less leads to the first character after
    // the mark, where the ABI value starts.
    otherAbi[otherAbi.find(KAVEL_ABI_MARK) + std::size(KAVEL_ABI_MARK) - 1] = 'X';

    EXPECT_THAT(FailureOf([&] { LoadCode(AsBytes(otherAbi)); }), HasSubstr("built for ABI X"));
    EXPECT_THAT(FailureOf([&] { LoadCode(AsBytes("some text")); }), HasSubstr("no Kavel module"));
    // The library that it needs lies beside it on disk, where it is not signed.
    EXPECT_THAT(FailureOf([&] { Load("logic"); }), HasSubstr("libtest_protocol-"));
    EXPECT_FALSE(log.Has("protocol runs"));
    EXPECT_TRUE(Modules::Loaded().empty());
    // The refused attempts leave nothing that hinders a proper load.
    EXPECT_EQ(LoadGame().FindMethod("Builds")->Invoke().As<std::string>(), "logic 1, protocol 1");
}

TEST_F(ModulesTest, LookupsSeeWhatTheirBindingNames) {
    const Module& protocol = Load("protocol");
    EXPECT_EQ(protocol.Types().size(), 2u);
    EXPECT_THAT(protocol.ExportedTypes(), testing::ElementsAre(protocol.FindType("Pb.Login")));
    EXPECT_EQ(protocol.FindType("pb.login"), nullptr);

    const Module& logic = Load("logic");
    const ModuleType& game = *logic.FindType("Game");
    const ModuleType& sounds = *logic.FindType("Audio.Sounds");
    // Says nothing about static or instance, so the lookups below add one of the two.
    constexpr Binding kAnyAccess = Binding::Public | Binding::NonPublic;
    // Rename is static but not public, so a lookup without a binding passes it over.
    EXPECT_EQ(game.FindMethod("Rename"), nullptr);
    EXPECT_NE(game.FindMethod("Rename", kAnyAccess | Binding::Static), nullptr);
    EXPECT_EQ(game.FindMethod("Rename", kAnyAccess | Binding::Instance), nullptr);
    EXPECT_EQ(sounds.FindMethod("PlayEffect", kAnyAccess | Binding::Static), nullptr);
    // PlayEffect has overloads, so its name alone does not settle which is meant.
    EXPECT_THAT(FailureOf([&] { sounds.FindMethod("PlayEffect"); }), HasSubstr("ambiguous"));
}

TEST_F(ModulesTest, CallsCarryObjectsTextsAndTasks) {
    const ModuleType& game = LoadGame();
    const Value sounds = game.FindProperty("Sounds")->Get();
    const ModuleType& type = *Modules::TypeOf(sounds);
    // The arguments choose the overload: one text here, a text and a flag below.
    EXPECT_EQ(type.InvokeMember("PlayEffect", sounds, {"click"}).As<std::string>(), "click once");
    type.InvokeMember("PlayEffect", game.FindProperty("Sounds")->Get(), {"click", true});
    // The 2 includes the call made through a second read of Sounds, so both values refer to one
    // object and not to copies.
    EXPECT_EQ(type.InvokeMember("PlayEffect", sounds, {"click", false}).As<std::string>(), "click False 2");
    EXPECT_FALSE(game.FindProperty("Nothing")->Get());

    const auto object = SceneObject::Create("plain");
    const ModuleMethod& rename = *game.FindMethod("Rename", Binding::NonPublic | Binding::Static);
    // A static method takes an empty target, and one that returns nothing gives an empty value.
    EXPECT_FALSE(rename.Invoke({}, {object}));
    EXPECT_EQ(object->Name(), "built");

    const Value later = game.FindMethod("Later")->Invoke({}, {7});
    // A task is only given out as the exact type it was made with; int is not converted to float.
    EXPECT_FALSE(later.TryAs<Task<float>>());
    EXPECT_EQ(Await(later.As<Task<int>>()), 7);

    EXPECT_THAT(FailureOf([&] { rename.Invoke({}, {3}); }), HasSubstr("Rename does not take (int)"));
    EXPECT_THROW(rename.Invoke(), ArgumentError);
    // No overload takes two numbers, which counts as a member not found; a missing or foreign
    // target is an argument error instead.
    EXPECT_THROW(type.InvokeMember("PlayEffect", sounds, {1, 2}), KeyNotFoundError);
    EXPECT_THROW(type.InvokeMember("PlayEffect", {}, {"click"}), ArgumentError);
    EXPECT_THROW(type.InvokeMember("PlayEffect", object, {"click"}), ArgumentError);
    // An exception thrown inside the module reaches the caller with its type intact.
    EXPECT_THROW(game.FindMethod("Throw")->Invoke(), InvalidOperationError);
}

TEST_F(ModulesTest, MetadataGetsTheFittingCode) {
    using enum LoadImageErrorCode;
    Load("protocol");
    const std::string record = Modules::MetadataRecord("Framework.dll");
    // The order matters: the same record is accepted once and then reported as loaded.
    // PBStruct.dll is refused because it names the protocol module loaded above.
    const std::pair<std::string, LoadImageErrorCode> cases[] = {
        {"", BAD_IMAGE},
        {R"({"module": "Framework.dll", "abi": "0"})", BAD_IMAGE},
        {Modules::MetadataRecord("Other.dll"), AOT_ASSEMBLY_NOT_FIND},
        {Modules::MetadataRecord("PBStruct.dll"), HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY},
        {record, OK},
        {record, HOMOLOGOUS_ASSEMBLY_HAS_LOADED},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(Modules::LoadMetadata(AsBytes(text), MetadataMode::Consistent), code) << text;
    }
    // The mode is judged before the record, which would otherwise be reported as already loaded.
    EXPECT_EQ(Modules::LoadMetadata(AsBytes(record), MetadataMode{1}), NOT_IMPLEMENT);
}

}  // namespace
