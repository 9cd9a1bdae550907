#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Desktop {

/// The application's window, whose OpenGL ES 3 context is current while it lives. One at a time; main thread only.
class Window {
public:
    enum class Mode {
        Shown,     ///< Resizable, and made smaller in proportion where the desktop is too small for it.
        Headless,  ///< Needs no display.
    };

    /// Throws a `NotSupportedError` that says what the machine lacks.
    Window(const std::string& title, Engine::Vector2Int size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    /// Of the picture, in pixels.
    Engine::Vector2Int Size() const;
    std::string GraphicsDeviceName() const;

    /// Hands what the user did since the last call to the engine's input, and keeps the screen awake if the game asks.
    void PollEvents();
    /// The user closed the window, or the process was asked to end.
    bool CloseRequested() const { return closeRequested_; }
    bool HasFocus() const { return hasFocus_; }

    /// Shows what was painted.
    void Present();

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    bool hasFocus_ = true;
};

}  // namespace Desktop
