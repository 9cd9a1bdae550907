#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Desktop {

/// The pixels of a drawn frame.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels;  ///< Bottom row first.

    /// In screen coordinates, from the bottom left. Throws `IndexError` outside the screen.
    Engine::Color32 At(int x, int y) const;
    /// Throws `IoError`.
    void SavePng(const std::string& path) const;
};

}  // namespace Desktop
