#pragma once

#include <span>
#include <string>

#include "engine/ui/gui/gui_style.h"

/// The immediate-mode GUI of the log console and the developer panels: a component calls it from `OnGui`, and it is
/// drawn over everything else. Positions are pixels from the top left of the screen. A frame in which nothing is called
/// costs nothing. Main thread only.
namespace Engine::Gui {

/// A change stays until it is undone.
GuiSkin& Skin();
/// Multiplies the colours of the controls that follow in this frame.
void SetTint(Color tint);

/// True in the frame in which a press on it is released on it.
bool Button(const Rect& rect, const GuiContent& content, const GuiStyle& style = Skin().button);
void Label(const Rect& rect, const GuiContent& content, const GuiStyle& style = Skin().label);
/// The style's background. What lies below it can't be pressed.
void Box(const Rect& rect, const GuiStyle& style);
/// A check box at the left of `rect`, all of which can be pressed. Gives the new state.
bool Toggle(const Rect& rect, bool on);
/// A horizontal slider along the top of `rect`. Gives the new value.
float Slider(const Rect& rect, float value, float min, float max);

/// The size that a text takes in a style, with the padding.
Vector2 Measure(std::string_view text, const GuiStyle& style);

/// These take their place by themselves: one below the other from the top left, or side by side in a `Row`.
bool Button(const GuiContent& content, Vector2 size);
void Label(const GuiContent& content, Vector2 size);
void Space(float pixels);
/// Multiplies the sizes, spaces and font sizes of those that follow in this frame.
void SetLayoutScale(float scale);

/// While it lives, controls take their places side by side. What would leave the screen goes on in the next line.
class Row {
public:
    Row();
    Row(const Row&) = delete;
    ~Row();
};

/// While it lives, rectangles count from the top left of a content of `contentSize`, of which `rect` shows a part.
/// Both scroll bars always show. They and the wheel change `position`, which is kept within the content.
class ScrollView {
public:
    ScrollView(const Rect& rect, Vector2& position, Vector2 contentSize);
    ScrollView(const ScrollView&) = delete;
    ~ScrollView();

    /// The part of the content that shows.
    const Rect& Visible() const { return visible_; }

private:
    Rect visible_;
    Vector2 outerOrigin_;
};

/// A control as the latest frame drew it.
struct Control {
    std::string text;
    Rect rect;  ///< The part of it that shows.
    Color tint;
    bool takesPointer = false;
    unsigned id = 0;
};

/// The controls of the latest frame, bottom first.
std::span<const Control> Shown();
/// Whether the GUI takes a pointer at this screen point, which counts from the bottom left as the input's do.
bool Covers(Vector2 screenPoint);

}  // namespace Engine::Gui
