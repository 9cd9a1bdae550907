#include <iostream>

#include <CLI/CLI.hpp>

#include "publishing.h"

int main(int argc, char** argv) {
    CLI::App app("Builds and signs what a Kavel client loads.", "kavel-pack");
    app.require_subcommand(1);
    std::string name, version, content, out, privateKey, publicKey, library;

    CLI::App* keys = app.add_subcommand("keys", "Make the publisher's key pair");
    keys->add_option("--private", privateKey, "The secret key, which must not exist yet")->required();
    keys->add_option("--public", publicKey, "The key that ships with the application, as publisher.pub")->required();
    keys->callback([&] { Publishing::MakeKeys(privateKey, publicKey); });

    CLI::App* sign = app.add_subcommand("sign", "Sign a game-logic module");
    sign->add_option("--module", library, "The module's shared object")->required();
    sign->add_option("--key", privateKey, "The secret key")->required();
    sign->add_option("--out", out, "The signed file, valid under this name only, such as Hotfix_dll.bytes")->required();
    sign->callback([&] { Publishing::SignModuleFile(library, privateKey, out); });

    CLI::App* package = app.add_subcommand("package", "Build one version of a package");
    package->add_option("--name", name, "The package's name")->required();
    package->add_option("--version", version, "The version, which the version file will offer")->required();
    package->add_option("--content", content, "The folder below which paths are locations")->required();
    package->add_option("--out", out, "The folder to add the package's files to")->required();
    package->callback([&] { Publishing::BuildPackage(name, version, content, out); });

    CLI::App* entry = app.add_subcommand("entry", "Build the entry bundle");
    entry->add_option("--content", content, "The folder of the start-up files")->required();
    entry->add_option("--out", out, "The bundle's file")->required();
    entry->callback([&] { Publishing::BuildEntryBundle(content, out); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "kavel-pack: " << error.what() << '\n';
        return 1;
    }
}
