/*
 * Sets up SDL's video, a window and an OpenGL ES 3 context in that order, each step relying on the
 * one before. A step that fails goes through `Fail`, which closes whatever exists and throws.
 * Afterwards `PollEvents` empties SDL's queue, keeping close requests and focus as flags and
 * passing other events to `FeedInput`, while `Present` swaps the buffers.
 */
#include "desktop/window/window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "desktop/window/input_feed.h"
#include "engine/base/application.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"

using namespace Engine;

namespace Desktop {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";

// Scales by the tighter of the two sides, and the 1 in the minimum keeps a small window from
// growing. With 1000 by 1000 usable, 1840 by 920 has room for factors of 0.5 and 1, so it becomes
// about 920 by 460. When the bounds can't be read, the size stays as it is.
Vector2Int FitToDesktop(Vector2Int size) {
    constexpr float kShare = 0.92f;  // Leaves room for the title bar.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vector2 room = Vector2(desktop.w, desktop.h) * kShare / Vector2(size);
    return Vector2(size) * std::min({1.f, room.x, room.y});
}

}  // namespace

Window::Window(const std::string& title, Vector2Int size, Mode mode) {
    const bool shown = mode == Mode::Shown;
    if (!shown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(Format("There is no display: {0}", SDL_GetError()));
    // SDL can settle on the offscreen driver by itself, and the window would then open unseen.
    if (shown && SDL_GetCurrentVideoDriver() == kOffscreenDriver) Fail("There is no display to open a window on");

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    if (shown) size = FitToDesktop(size);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE : 0));
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    // Covers a failed window too, since the context then stays null.
    if (context_ == nullptr) Fail(Format("OpenGL ES 3 is not available: {0}", SDL_GetError()));
    SDL_GL_SetSwapInterval(0);  // The game's frame rate paces the frames, not the display's.
}

// The destructor does not run when the constructor throws, so the cleanup has to happen here.
void Window::Fail(const std::string& problem) {
    Close();
    throw NotSupportedError(problem);
}

void Window::Close() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

std::string Window::GraphicsDeviceName() const {
    return ToText(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            closeRequested_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus_ = false;
        } else {
            FeedInput(event, Size());
        }
    }
    // Read on each call, so a changed setting takes hold at the next poll.
    if (Application::Settings().sleepTimeout == ApplicationSettings::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace Desktop
