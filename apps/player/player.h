#pragma once

#include <optional>
#include <string>

struct PlayerOptions {
    std::string data;
    std::string home;
    std::string scene;
    std::string screenshot;
    std::optional<int> frames;
    bool headless = false;
};

/// Runs the client until its window is closed, the process is asked to end or the frames are over. Throws when it can't
/// start, or can't save the screenshot.
void Play(const PlayerOptions& options);
