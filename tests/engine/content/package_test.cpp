/*
 * Takes asset packages through building, publishing, fetching, caching, loading and release, with
 * the help of a fixture that supplies the package, a loopback server and temporary folders. A
 * typical test publishes some files, starts the package, loads by location and compares the texts
 * with the server's request log or the list of cached bundles. Files directly in one folder share
 * a bundle, so the folder names in a test decide how many fetches it expects.
 */
#include "engine/content/asset_bundle.h"
#include "engine/modules/metadata.h"
#include "package_fixture.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Refers to other assets by location, so loading one can pull in a line of them; a member that the
// JSON leaves out stays null.
struct Chain : Asset {
    std::shared_ptr<Chain> next;
    std::shared_ptr<TextAsset> note;

    KAVEL_FIELDS(Chain, next, note)
};
KAVEL_JSON_ASSET(Chain, ".chain")

namespace {

// The handle and the name are taken by value because the coroutine's frame must keep them until
// the load completes; the list is only pointed to and must outlive it.
Task<> NoteEnd(AssetHandle handle, std::string name, std::vector<std::string>* ended) {
    co_await handle.Completion();
    ended->push_back(name);
}

TEST_F(PackageThread, ABundleIsFetchedOnceOnFirstUseAndThenComesFromTheCache) {
    Publish({{"A/one.txt", "1"}, {"A/二.txt", "2"}, {"A/empty.txt", ""}, {"B/three.txt", "3"}});
    Start();
    EXPECT_NE(server.Requests(".version").at(0).query, "");
    EXPECT_THAT(server.Requests(".bundle"), IsEmpty());

    // This load is left unfinished while others ask for the same bundle, so a second fetch begun
    // meanwhile would show in the request count.
    const AssetHandle first = package->LoadAssetAsync("A/one.txt");
    EXPECT_EQ(Text("A/二.txt"), "2");
    EXPECT_EQ(Text("A/empty.txt"), "");
    EXPECT_EQ(Finished(first).Asset()->Name(), "one");
    EXPECT_THAT(server.Requests(".bundle"), SizeIs(1));

    // Initializing again keeps the cache: the text is read while the bundle count stays at one.
    Initialize(HostParameters{remote});
    EXPECT_EQ(package->Version(), "1");
    EXPECT_EQ(Text("A/one.txt"), "1");
    EXPECT_THAT(server.Requests(".bundle"), SizeIs(1));

    EXPECT_TRUE(Await(package->ClearCacheFiles()).Succeeded());
    EXPECT_THAT(Cached(), IsEmpty());
    EXPECT_EQ(Text("A/二.txt"), "2");
    EXPECT_THAT(server.Requests(".bundle"), SizeIs(2));
}

TEST_F(PackageThread, AnUpdateFetchesOnlyWhatDoesNotShip) {
    Build({{"A/same.txt", "same"}, {"B/news.txt", "old"}}, "27", data.Path("packages"));
    Publish({{"A/same.txt", "same"}, {"B/news.txt", "new"}}, "28");
    Initialize(HostParameters{remote});
    // The server no longer has the shipped version.
    EXPECT_TRUE(Await(package->UpdateManifest("27")).Succeeded());
    // Version 26 neither ships nor is published, whereas 27 is found among the shipped files.
    EXPECT_FALSE(Await(package->UpdateManifest("26")).Succeeded());
    // Held across the update, this handle goes on giving the old text while a new load of the same
    // location gives the new one.
    const AssetHandle old = Finished(package->LoadAssetAsync<TextAsset>("B/news.txt"));

    EXPECT_TRUE(Await(package->UpdateManifest("28")).Succeeded());
    EXPECT_EQ(Text("A/same.txt"), "same");
    EXPECT_EQ(Text("B/news.txt"), "new");
    EXPECT_EQ(old.Asset<TextAsset>()->Text(), "old");
    // A/same.txt is equal in both versions, so its shipped bundle still serves and only the
    // changed one enters the cache.
    EXPECT_THAT(Cached(), ElementsAre(BundleOf("B/news.txt")));
}

TEST_F(PackageThread, WithoutAServerTheShippedFilesServe) {
    Build({{"A/a.txt", "shipped"}}, "27", data.Path("packages"));
    Start(OfflineParameters{});
    EXPECT_EQ(package->Version(), "27");
    EXPECT_EQ(Text("A/a.txt"), "shipped");

    remote->main = remote->fallback = data.Path("packages");
    Start();
    EXPECT_EQ(Text("A/a.txt"), "shipped");

    remote->main = remote->fallback = served.Path();
    Publish({{"A/a.txt", "elsewhere on the disk"}});
    Initialize(HostParameters{remote});
    // The folder does hold a published version; it is refused because a bare path is not a web
    // address.
    EXPECT_THAT(Await(package->RequestVersion()).error, HasSubstr("no http or https address"));
}

TEST_F(PackageThread, SimulationReadsTheProjectsLooseFiles) {
    data.Write("Assets/UI/a.txt", "first");
    EXPECT_FALSE(Initialize(SimulateParameters{data.Path("nowhere")}).Succeeded());
    EXPECT_EQ(package->InitializeStatus(), OperationStatus::Failed);

    Start(SimulateParameters{Packages::SimulateBuild("main")});
    // Written after the simulated build and the start, so the text must be read from the project
    // at load time.
    data.Write("Assets/UI/a.txt", "edited");
    EXPECT_EQ(Text("Assets/UI/a.txt"), "edited");
}

TEST_F(PackageThread, TheFallbackAddressServesWhatTheMainOneCannot) {
    Publish({{"A/a.txt", "a"}});
    LoopbackServer broken;
    // The main address answers for this bundle, but with the wrong content, which must count as a
    // failure and lead to the fallback.
    broken.On("/" + BundleOf("A/a.txt"), {.body = "a wrong file"});
    remote->main = broken.Url();
    Start();
    EXPECT_EQ(Text("A/a.txt"), "a");
    EXPECT_THAT(broken.Requests(), SizeIs(3));
}

TEST_F(PackageThread, WhatAnAssetRefersToIsFetchedWithIt) {
    Publish({{"A/first.chain", R"({"next": "B/second.chain"})"},
             {"A/unrelated.chain", R"({"note": "D/unused.txt"})"},
             {"B/second.chain", R"({"note": "C/note.txt"})"},
             {"C/note.txt", "end"},
             {"D/unused.txt", "unused"},
             {"E/loop.chain", R"({"next": "E/loop.chain"})"}});
    Start();
    const auto chain = Finished(package->LoadAssetAsync<Chain>("A/first.chain")).Asset<Chain>();
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->next->note->Text(), "end");
    // Only the bundles of A, B and C are fetched. D stays out although a neighbour in bundle A
    // refers to it: references are followed per asset, not per bundle.
    EXPECT_THAT(Cached(), SizeIs(3));

    // In turn: a file of another type, a location that does not exist and an asset that refers to
    // itself. A failed handle stays valid, so its status can still be read.
    for (const char* location : {"C/note.txt", "C/missing.chain", "E/loop.chain"}) {
        const AssetHandle failed = Finished(package->LoadAssetAsync<Chain>(location));
        EXPECT_EQ(failed.Status(), OperationStatus::Failed) << location;
        EXPECT_TRUE(failed.IsValid());
        EXPECT_FALSE(failed.Asset());
    }
}

TEST_F(PackageThread, AnAllAssetsLoadGivesThoseOfItsTypeInTheBundle) {
    Publish({{"A/b.bytes", "b"}, {"A/a.bytes", "a"}, {"A/c.chain", "{}"}, {"A/Sub/d.bytes", "d"}});
    Start();
    const auto names = [](const AllAssetsHandle& handle) {
        std::string joined;
        for (const auto& asset : handle.Assets()) joined += asset->Name();
        return joined;
    };
    // The location only picks the bundle. The result is ordered by name, not as published, takes
    // in the chain file as text and leaves out the subfolder.
    EXPECT_EQ(names(Finished(package->LoadAllAssetsAsync<TextAsset>("A/b.bytes"))), "abc");
    EXPECT_EQ(names(Finished(package->LoadAllAssetsAsync<Chain>("A/b.bytes"))), "c");
}

TEST_F(PackageThread, AnAssetIsUnloadedOnceItsLastHandleIsReleased) {
    Publish({{"A/a.txt", "a"}});
    Start();
    const AssetHandle first = Finished(package->LoadAssetAsync("A/a.txt"));
    const AssetHandle second = Finished(package->LoadAssetAsync("A/a.txt"));
    // A weak pointer, so that the test does not itself keep the asset alive.
    const std::weak_ptr<Asset> asset = first.Asset();
    EXPECT_EQ(second.Asset(), first.Asset());

    // A copy stands for the same load as its source, so releasing both takes one off the count,
    // from two to one.
    AssetHandle(first).Release();
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(package->HandleCount("A/a.txt"), 1);
    package->UnloadUnusedAssets();
    second.Release();
    // Releasing the last handle unloads nothing yet; the next call to unload unused assets does.
    EXPECT_FALSE(asset.expired());
    package->UnloadUnusedAssets();
    EXPECT_TRUE(asset.expired());
}

TEST_F(PackageThread, LoadsTakeTurnsByPriorityWithinTheTimeSlice) {
    Publish({{"A/a.txt", "a"}});
    Start();
    Text("A/a.txt");
    // With no time to spend, a step still ends one load, so the first step shows which goes first.
    Packages::SetTimeSlice(0);
    std::vector<std::string> ended;
    const auto load = [&](const char* name, unsigned priority) {
        NoteEnd(package->LoadAssetAsync("A/a.txt", priority), name, &ended).Forget();
    };
    load("low", 0);
    load("later", 0);
    load("high", 9);
    Step();
    EXPECT_THAT(ended, ElementsAre("high"));
    load("last", 0);
    Packages::SetTimeSlice(10'000);
    Step();
    // Equal priorities end in the order they were started, even for a load added after a step.
    EXPECT_THAT(ended, ElementsAre("high", "low", "later", "last"));
}

TEST_F(PackageThread, DestroyingTheSystemEndsHandlesAndDownloads) {
    Files files{{"A/a.txt", "a"}};
    // One folder each gives twelve separate bundles, more than are downloaded at once.
    for (int i = 0; i < 12; ++i) files[Format("Slow{0}/b.txt", i)] = "b";
    Publish(files);
    Start();
    const AssetHandle loaded = Finished(package->LoadAssetAsync("A/a.txt"));
    files.erase("A/a.txt");
    std::vector<AssetHandle> waiting;
    for (const auto& [location, text] : files) {
        server.On("/" + BundleOf(location), {.body = "stalls", .cutAfter = 1, .stall = true});
        waiting.push_back(package->LoadAssetAsync(location));
    }
    // One request was for A/a.txt and eight are stalled downloads, so four loads are still queued
    // when the system is destroyed.
    StepUntil([&] { return server.Requests(".bundle").size() == 1 + 8; });

    Packages::Destroy();
    // Waiting on these handles must return, whether their download had begun or not.
    for (const AssetHandle& handle : waiting) EXPECT_FALSE(Finished(handle).IsValid());
    EXPECT_FALSE(loaded.IsValid());
    EXPECT_THAT(Cached(), SizeIs(1));
    EXPECT_THAT(Text("A/a.txt"), HasSubstr("destroyed"));
    EXPECT_EQ(Packages::Find("main"), nullptr);
}

TEST_F(PackageThread, TheSameContentGivesTheSameBytesAnywhereAndAtAnyTime) {
    const Files files{{"A/a.txt", "a"}, {"A/.hidden", "x"}, {"B/b.png", "b"}};
    Publish(files);
    setenv("TZ", "CST-8", 1);
    const TempFolder again;
    // The folder and the time zone differ from the first build; the files and the version are the
    // same.
    Build(files, "1", again.Path());

    // The hidden file is left out, which leaves two of the three.
    EXPECT_THAT(manifest.assets, SizeIs(2));
    for (const auto& entry : std::filesystem::directory_iterator(served.Path())) {
        EXPECT_EQ(again.Read(entry.path().filename().native()), ReadTextFile(entry.path()));
    }
}

TEST_F(PackageThread, TheEntryBundleHoldsTheStartUpFilesAndTheMetadata) {
    served.Write("Config/language.txt", "{}");
    Publishing::BuildEntryBundle(served.Path(), data.Path("entry.bundle"));
    const auto bundle = Await(AssetBundle::Load(data.Path("entry.bundle")));

    EXPECT_EQ(bundle->LoadTextAsset("Config/language.txt")->Text(), "{}");
    // This file was never written: the bundle is built without it and the lookup gives null.
    EXPECT_EQ(bundle->LoadTextAsset("cfg.txt"), nullptr);
    for (const std::string_view name : Modules::kBuiltIn) {
        const auto record = bundle->LoadTextAsset(std::string(name));
        EXPECT_EQ(Modules::LoadMetadata(record->GetBytes(), MetadataMode::Consistent), LoadImageErrorCode::OK);
    }
    EXPECT_THROW(Await(AssetBundle::Load(data.Path("none.bundle"))), ContentError);
}

}  // namespace
