/*
 * Feeds the package client bad versions, manifests, bundles and local files, a disk that refuses
 * to write and a sudden kill, and checks that it reports an error or recovers. A test publishes
 * good files first, then overrides a server answer or damages a file on disk, and reads an asset
 * with Text. Many also check that the cache holds nothing broken and that the next load or start
 * succeeds.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/digest.h"
#include "engine/base/text.h"
#include "package_fixture.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const std::string kLarge(100'000, 'x');

TEST_F(PackageThread, AVersionTextCannotNameAPath) {
    Initialize(HostParameters{remote});
    for (const std::string version : {"../../evil", "a/b", "..", "", "1?x=", "1\n2"}) {
        // The version becomes part of a file name, so it is refused both when the server offers it
        // and when the caller passes it. No manifest may be requested in either case.
        server.On("/main.version", {.body = version});
        EXPECT_THAT(Await(package->RequestVersion()).error, HasSubstr("no valid version")) << version;
        EXPECT_THAT(Await(package->UpdateManifest(version)).error, HasSubstr("no valid version")) << version;
    }
    EXPECT_THAT(server.Requests(".manifest"), IsEmpty());

    server.On("/main.version", {.body = "\xEF\xBB\xBF 2026-12-26.1\r\n"});
    EXPECT_EQ(Await(package->RequestVersion()).version, "2026-12-26.1");
}

TEST_F(PackageThread, ABadManifestFailsTheUpdateAndLeavesTheOldOne) {
    Publish({{"A/a.txt", "a"}});
    Start();
    // Starts from a valid manifest for version 2, so that each case fails for its own change and
    // not for the version.
    const std::string good = Replace(served.Read("main_1.manifest"), R"("version":"1")", R"("version":"2")");
    const struct {
        // The six characters "../../" replace six of the hash, keeping its length. The size
        // prefixes land before the old digits, turning 200 into 99999999999200 or -200. The last
        // case removes a closing "]}" and accepts any message, because every text contains an
        // empty one.
        std::string from, to, error;
    } cases[] = {
        {manifest.bundles[0].hash, "../../" + manifest.bundles[0].hash.substr(6), "no SHA-256"},
        {"A/a.txt", "../a.txt", "no valid location"},
        {"A/a.txt", "/etc/passwd", "no valid location"},
        {R"("size":)", R"("size":99999999999)", "No bundle has"},
        {R"("size":)", R"("size":-)", "whole number"},
        {R"("bundle":0)", R"("bundle":1)", "no bundle 1"},
        {R"("bundle":0)", R"("bundle":0,"needs":[7])", "no bundle 7"},
        {R"("package":"main")", R"("package":"db")", "that of 'db'"},
        {R"("format":1)", R"("format":2)", "format"},
        {"]}", "", ""},
    };
    for (const auto& [from, to, error] : cases) {
        server.On("/main_2.manifest", {.body = Replace(good, from, to)});
        const PackageResult result = Await(package->UpdateManifest("2"));
        EXPECT_FALSE(result.Succeeded()) << to;
        EXPECT_THAT(result.error, HasSubstr(error));
    }
    // After the failed updates the client must still be on the first manifest and able to load
    // from it.
    EXPECT_EQ(package->Version(), "1");
    EXPECT_EQ(Text("A/a.txt"), "a");
}

TEST_F(PackageThread, ABundleWithTheWrongSizeOrHashIsNotKept) {
    Publish({{"A/a.png", "genuine"}});
    Start();
    const std::string name = BundleOf("A/a.png");
    const std::string good = served.Read(name);
    // "forgery" is as long as "genuine", so only the hash can tell; the other two bodies are one
    // byte too short and one too long. The swap needs the content to stand uncompressed in the
    // bundle.
    const std::pair<std::string, std::string> cases[] = {
        {Replace(good, "genuine", "forgery"), "SHA-256"}, {good.substr(1), "in place of"}, {good + "x", "longer than"}};
    for (const auto& [body, error] : cases) {
        server.On("/" + name, {.body = body});
        EXPECT_THAT(Text("A/a.png"), HasSubstr(error));
        EXPECT_THAT(Cached(), IsEmpty());
    }
    // Without the override the server gives out the published file again.
    server.Forget("/" + name);
    EXPECT_EQ(Text("A/a.png"), "genuine");
}

TEST_F(PackageThread, DamagedLocalFilesAreFetchedAgain) {
    Publish({{"A/a.png", "genuine"}, {"A/b.png", "second"}});
    const std::string name = BundleOf("A/a.png");
    // Same length as the original, so a check of the size alone would accept it. The copy that
    // comes with the application, the cached copy and the kept manifest are all damaged before the
    // start.
    const std::string damaged = Replace(served.Read(name), "genuine", "genuinE");
    data.Write("packages/" + name, damaged);
    WriteFile(JoinPath(cache, name), damaged);
    WriteFile(JoinPath(cache, "current.manifest"), "{\"form");
    Start();
    EXPECT_EQ(Text("A/a.png"), "genuine");

    // Damage after the check costs one load.
    WriteFile(JoinPath(cache, name), Replace(served.Read(name), "second", "secont"));
    EXPECT_THAT(Text("A/b.png"), HasSubstr("CRC"));
    EXPECT_EQ(Text("A/b.png"), "second");
}

TEST_F(PackageThread, AMalformedArchiveWithTheRightHashFailsItsLoad) {
    Publish({{"A/a.txt", kLarge}});
    const std::string good = served.Read(BundleOf("A/a.txt"));
    const auto claiming = [&](std::uint32_t size) {
        constexpr std::size_t kSizeField = 24;
        // The last "PK\1\2" begins the entry's header in the ZIP central directory, and the
        // uncompressed size lies 24 bytes into it. The claims range from about 4 GB down to 10
        // bytes, for 100,000 real ones.
        return std::string(good).replace(good.rfind("PK\1\2") + kSizeField, 4, reinterpret_cast<char*>(&size), 4);
    };
    for (const std::string& archive : {good.substr(0, 60), claiming(0xF0000000), claiming(0x30000000), claiming(10)}) {
        // Size and hash are those of the broken archive, so the download passes its checks and the
        // fault reaches the archive reader. The new hash also renames the bundle, so BundleOf is
        // asked again below.
        manifest.bundles[0] = {Digest::Of(Digest::Kind::Sha256, AsBytes(archive)), archive.size()};
        served.Write(BundleOf("A/a.txt"), archive);
        served.Write("main_1.manifest", manifest.Dump());
        Start();
        EXPECT_THAT(Text("A/a.txt").substr(0, 300), testing::ContainsRegex("^failed.*the bundle"));
    }
}

TEST_F(PackageThread, AFullDiskFailsTheLoadAndNotTheNextStart) {
    Publish({{"A/a.png", kLarge}});
    // A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers only the soft limit, to 10 bytes. A process without privileges could not raise the
    // hard limit again.
    const rlimit full{10, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Start();
    const std::string result = Text("A/a.png");
    // Lifted before the checks, so that their own output is not cut off.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(result, HasSubstr("Can't write"));
    EXPECT_THAT(Cached(), IsEmpty());

    Start();
    EXPECT_EQ(Text("A/a.png"), kLarge);
}

// It forks, which the thread sanitizer does not support.
using PackageProcess = PackageThread;

TEST_F(PackageProcess, AKillDuringADownloadDoesNotHarmTheNextStart) {
    Publish({{"A/a.png", kLarge}});
    const std::string name = BundleOf("A/a.png");
    // Half of the bundle arrives and then the connection hangs, which leaves the child time to die
    // in the middle of the download.
    server.On("/" + name, {.body = served.Read(name), .cutAfter = 50'000, .stall = true});
    const pid_t client = fork();
    if (client == 0) {
        Start();
        const AssetHandle handle = package->LoadAssetAsync("A/a.png");
        // Waits for a file with content, as an empty one would not yet be a partial download.
        StepUntil([&] { return !Cached().empty() && std::filesystem::file_size(JoinPath(cache, Cached()[0])) != 0; });
        // SIGKILL cannot be caught, so no destructor gets to tidy the cache.
        std::raise(SIGKILL);
    }
    waitpid(client, nullptr, 0);
    // The partial file must not carry the bundle's name, or the next start could take it for a
    // finished one. After that start it must be gone.
    ASSERT_THAT(Cached(), ElementsAre(testing::Ne(name)));

    server.Forget("/" + name);
    Start();
    EXPECT_EQ(Text("A/a.png"), kLarge);
    EXPECT_THAT(Cached(), ElementsAre(name));
}

}  // namespace
