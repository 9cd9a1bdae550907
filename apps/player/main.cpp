#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/console.h"
#include "player.h"

int main(int argc, char** argv) {
    constexpr int kFailed = 1, kBadOptions = 2;

    PlayerOptions options;
    CLI::App app("Runs the Kavel client on the desktop.", "kavel");
    app.add_option("--data", options.data, "The data that ships with the application")
        ->required()
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    app.add_option("--home", options.home, "The writable data; made when missing")->required()->type_name("DIR");
    app.add_option("--scene", options.scene, "A scene of the shipped data, or else one for the game logic to open")
        ->type_name("NAME");
    app.add_flag("--headless", options.headless, "Needs no display, and makes every frame 1/60 s long");
    app.add_option("--frames", options.frames, "Ends after this many frames")
        ->check(CLI::Range(1, INT32_MAX).description(""))
        ->type_name("N");
    app.add_option("--screenshot", options.screenshot, "Saves the last frame as a PNG file")->type_name("FILE");
    app.footer("Exits with 0; with 1 after an unhandled error; with 2 for bad options.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "kavel: " + std::string(error.what()) + " (see --help)\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kBadOptions;
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // So that a pipe or a file gets the log as it happens.
    try {
        Play(options);
    } catch (const std::exception& error) {
        std::cerr << "kavel: " << error.what() << '\n';
        return kFailed;
    }
    return Engine::Console::UnhandledCount() == 0 ? 0 : kFailed;
}
