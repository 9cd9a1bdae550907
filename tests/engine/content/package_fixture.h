/*
 * Publishes small packages into a folder, serves them from a loopback server and runs a package
 * client against it. A test calls Publish, then Start, then reads assets with Text; Start may be
 * called again to play a restart, since the cache folder stays on disk. The built manifest is
 * kept, so that tests can find a bundle's file name or alter what is served.
 */
#pragma once

#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "engine/content/packages.h"
#include "publishing.h"
#include "support/server/loopback_server.h"
#include "support/world.h"

/// The package "main" on a loopback server.
class PackageThread : public Testing::World {
protected:
    using Files = std::map<std::string, std::string>;

    // Passes everything to the console, so the client's messages appear among the engine's own.
    struct Logger : Engine::PackageLogger {
        void Log(std::string_view text) override { Engine::Console::Log(text); }
        void Warning(std::string_view text) override { Engine::Console::Warning(text); }
        void Error(std::string_view text) override { Engine::Console::Error(text); }
        void Exception(const std::exception& error) override { Engine::Console::Exception(error); }
    };

    struct Remote : Engine::IRemoteServices {
        std::string main, fallback;
        std::string GetRemoteMainURL(const std::string& file) const override { return main + "/" + file; }
        std::string GetRemoteFallbackURL(const std::string& file) const override { return fallback + "/" + file; }
    };

    PackageThread() {
        server.ServeFolder(served.Path());
        // Both addresses lead to the same server until a test changes one; the client shares this
        // object.
        remote->main = remote->fallback = server.Url();
    }
    // The body runs before the members are destroyed, so the client has ended while its server and
    // folders still exist.
    ~PackageThread() override { Engine::Packages::Destroy(); }

    static Engine::Manifest Build(const Files& files, const std::string& version, const std::string& out) {
        const Testing::TempFolder content;
        for (const auto& [location, text] : files) content.Write(location, text);
        return Publishing::BuildPackage("main", version, content.Path(), out);
    }
    void Publish(const Files& files, const std::string& version = "1") {
        manifest = Build(files, version, served.Path());
    }
    std::string BundleOf(const std::string& location) const {
        // The asset entry holds an index into the bundles. An unknown location throws here instead
        // of giving a wrong name.
        return manifest.bundles.at(manifest.assets.at(location).bundle).FileName();
    }

    /// As at a start of the application.
    Engine::PackageResult Initialize(Engine::PlayModeParameters parameters) {
        // Static, because the package system gets a reference and goes on using the logger after
        // this call.
        static Logger logger;
        // Drops the state of an earlier start, so what the next one knows comes from disk or from
        // the server.
        Engine::Packages::Destroy();
        Engine::Packages::Initialize(logger);
        package = Engine::Packages::Create("main");
        // The result is returned unchecked, so a test can also expect a failure.
        return Await(package->Initialize(std::move(parameters)));
    }
    void Start(Engine::PlayModeParameters parameters) {
        // The order matters: the version is asked of an initialized package, and the manifest is
        // fetched for the version offered. ASSERT_EQ needs a void function and leaves only this
        // one, so the caller goes on after a failure.
        ASSERT_EQ(Initialize(std::move(parameters)).error, "");
        const Engine::PackageResult offered = Await(package->RequestVersion());
        ASSERT_EQ(offered.error, "");
        ASSERT_EQ(Await(package->UpdateManifest(offered.version)).error, "");
    }
    void Start() { Start(Engine::HostParameters{remote}); }

    template <class Handle>
    static Handle Finished(Handle handle) {
        Await(handle.Completion());
        return handle;
    }
    /// The text at a location, or "failed: " and why.
    std::string Text(const std::string& location) {
        // Success and failure share one string, so a test can match either; the local handle holds
        // the asset while its text is copied.
        const auto handle = Finished(package->LoadAssetAsync<Engine::TextAsset>(location));
        return handle.Succeeded() ? std::string(handle.Asset<Engine::TextAsset>()->Text())
                                  : "failed: " + handle.LastError();
    }

    /// Every file in the cache but the kept manifest.
    std::vector<std::string> Cached() const {
        std::vector<std::string> names;
        // Throws if the folder does not exist yet, and gives the names in no particular order.
        for (const auto& entry : std::filesystem::directory_iterator(cache)) {
            if (entry.path().extension() != ".manifest") names.push_back(entry.path().filename());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the server goes before the folder it serves.
    const std::string cache = home.Path("packages/main");
    Testing::TempFolder served;
    Testing::LoopbackServer server;
    std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    Engine::Manifest manifest;
    std::shared_ptr<Engine::Package> package;
};
