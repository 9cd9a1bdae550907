/*
 * Draws buttons, labels, toggles, sliders and scroll views anew on each call and returns at once
 * what the user did to them. A control that responds shifts its rectangle by the pass's origin,
 * registers it with the current GuiPass, and lets Dear ImGui's internal behaviours follow the
 * pointer under the id it got; with an id of 0 it is drawn but does not respond. The overloads
 * that take a size first get a rectangle from the running layout. Row and ScrollView change the
 * pass for as long as they live, so they have to end in the reverse order of their creation.
 */
#include "engine/ui/gui/gui.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/scene/input.h"
#include "engine/ui/gui/gui_content.h"

namespace Engine::Gui {
namespace {

constexpr float kGap = 4;
constexpr float kScrollBarWidth = 18;
constexpr float kPixelsPerWheelStep = 80;
constexpr Color kTrackColor{0.24f, 0.26f, 0.31f, 1};
constexpr Color kMarkColor{0.8f, 0.82f, 0.86f, 1};

struct DefaultSkin : GuiSkin {
    DefaultSkin() {
        button = {Texture::Solid({84, 90, 104, 240}), Texture::Solid({130, 138, 158, 255})};
        button.centered = true;
        button.padding = kGap;
        button.margin = 1;
    }
};

Rect OnScreen(const GuiPass& pass, const Rect& rect) {
    return {rect.x + pass.origin.x, rect.y + pass.origin.y, rect.width, rect.height};
}

ImRect Bounds(const Rect& rect) { return {ToImGui(rect.Min()), ToImGui(rect.Max())}; }

void Fill(const GuiPass& pass, const ImRect& rect, Color color) {
    ImGui::GetWindowDrawList()->AddRectFilled(rect.Min, rect.Max, pass.Pack(color), 3);
}

struct Press {
    bool held = false;
    bool clicked = false;
};

Press Pressable(GuiPass& pass, const Rect& rect, std::string_view text) {
    Press press;
    if (const ImGuiID id = pass.AddControl(rect, text, true)) {
        bool hovered = false;
        press.clicked = ImGui::ButtonBehavior(Bounds(rect), id, &hovered, &press.held);
        // A button that is held while the pointer has slid off it looks released.
        press.held = press.held && hovered;
    }
    return press;
}

// With no height gathered the cursor stays at the same y, so breaking an empty line costs no
// space.
void BreakLine(GuiPass::Layout& layout) { layout.cursor = {0, layout.cursor.y + std::exchange(layout.lineHeight, 0)}; }

Rect TakePlace(Vector2 size) {
    GuiPass::Layout& layout = GuiPass::Current().layout;
    size *= layout.scale;
    if (layout.cursor.x + kGap + size.x > Application::Host().screenSize.x) BreakLine(layout);
    const Rect place{layout.cursor.x + kGap, layout.cursor.y + kGap, size.x, size.y};
    layout.cursor.x += kGap + size.x;
    layout.lineHeight = std::max(layout.lineHeight, kGap + size.y);
    if (layout.openRows == 0) BreakLine(layout);
    return place;
}

GuiStyle InLayoutScale(GuiStyle style) {
    const int fontSize = style.fontSize > 0 ? style.fontSize : GuiStyle::kDefaultFontSize;
    // A size of 0 stands for the default, so a tiny scale must not round down to it.
    style.fontSize = std::max(RoundToInt(fontSize * GuiPass::Current().layout.scale), 1);
    return style;
}

void ScrollBar(GuiPass& pass, const Rect& rect, ImGuiAxis axis, float& position, float visible, float content) {
    const ImGuiID id = pass.AddControl(rect, {}, true);
    ImS64 scroll = ToInt(position);
    // The library draws the bar as it follows the pointer, so it is called also when the pointer may not act.
    ImGui::PushItemFlag(ImGuiItemFlags_Disabled, id == 0);
    const bool held = ImGui::ScrollbarEx(Bounds(rect), id != 0 ? id : ImGui::GetID("Idle"), axis, &scroll,
                                         ToInt(visible), ToInt(content), ImDrawFlags_RoundCornersNone);
    ImGui::PopItemFlag();
    // The library counts in whole pixels; writing back only while the bar is held keeps the
    // fraction of a position that came from elsewhere.
    if (held) position = static_cast<float>(scroll);
}

}  // namespace

GuiSkin& Skin() { return Immortal<DefaultSkin>(); }

void SetTint(Color tint) { GuiPass::Current().tint = tint; }

bool Button(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    GuiPass& pass = GuiPass::Current();
    const Rect place = OnScreen(pass, rect);
    const Press press = Pressable(pass, place, content.text);
    pass.DrawImage(press.held && style.pressedBackground ? style.pressedBackground : style.background,
                   Rect::FromMinMax(place.Min() + style.margin, place.Max() - style.margin));
    DrawGuiContent(pass, place, content, style);
    return press.clicked;
}

void Label(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    GuiPass& pass = GuiPass::Current();
    const Rect place = OnScreen(pass, rect);
    pass.AddControl(place, content.text, false);
    pass.DrawImage(style.background, place);
    DrawGuiContent(pass, place, content, style);
}

void Box(const Rect& rect, const GuiStyle& style) {
    GuiPass& pass = GuiPass::Current();
    pass.AddControl(OnScreen(pass, rect), {}, true);
    pass.DrawImage(style.background, OnScreen(pass, rect));
}

bool Toggle(const Rect& rect, bool on) {
    constexpr float kSide = 18, kInset = 4;
    GuiPass& pass = GuiPass::Current();
    const Rect place = OnScreen(pass, rect);
    if (Pressable(pass, place, {}).clicked) on = !on;

    ImRect box = Bounds({place.x, place.y + 2, kSide, kSide});
    Fill(pass, box, kMarkColor);
    box.Expand(-1);
    Fill(pass, box, kTrackColor);
    // The box has already shrunk by 1, so this brings the inset to 4: the mark is 10 by 10 in a
    // box of 18.
    box.Expand(1 - kInset);
    if (on) Fill(pass, box, kMarkColor);
    return on;
}

float Slider(const Rect& rect, float value, float min, float max) {
    constexpr float kHeight = 14, kLargest = 1e30f;
    GuiPass& pass = GuiPass::Current();
    const Rect place = OnScreen(pass, rect);
    const ImGuiID id = pass.AddControl(place, {}, true);
    // SliderBehavior moves only a slider that is already active, so the press has to activate it
    // first.
    if (id != 0 && ImGui::IsMouseClicked(0)) ImGui::SetActiveID(id, ImGui::GetCurrentWindow());

    const ImRect track = Bounds({place.x, place.y, place.width, std::min(place.height, kHeight)});
    // An unbounded range is made finite, so that max - min cannot overflow: it is at most 2e30,
    // far below the float limit of about 3.4e38.
    min = Clamp(min, -kLargest, kLargest);
    max = Clamp(max, -kLargest, kLargest);
    ImRect grab;
    ImGui::SliderBehavior(track, id != 0 ? id : ImGui::GetID("Idle"), ImGuiDataType_Float, &value, &min, &max, "%f",
                          ImGuiSliderFlags_NoRoundToFormat, &grab);
    Fill(pass, track, kTrackColor);
    Fill(pass, grab, kMarkColor);
    return value;
}

Vector2 Measure(std::string_view text, const GuiStyle& style) {
    return MeasureGuiText(text, style.fontSize) + 2 * style.padding;
}

bool Button(const GuiContent& content, Vector2 size) {
    return Button(TakePlace(size), content, InLayoutScale(Skin().button));
}

void Label(const GuiContent& content, Vector2 size) {
    GuiStyle style = InLayoutScale(Skin().label);
    style.centered = true;
    Label(TakePlace(size), content, style);
}

void Space(float pixels) {
    GuiPass::Layout& layout = GuiPass::Current().layout;
    (layout.openRows > 0 ? layout.cursor.x : layout.cursor.y) += pixels * layout.scale;
}

void SetLayoutScale(float scale) { GuiPass::Current().layout.scale = scale; }

Row::Row() { ++GuiPass::Current().layout.openRows; }

Row::~Row() {
    GuiPass::Layout& layout = GuiPass::Current().layout;
    // Rows can nest; only the end of the outermost one breaks the line.
    if (--layout.openRows == 0) BreakLine(layout);
}

ScrollView::ScrollView(const Rect& rect, Vector2& position, Vector2 contentSize) {
    GuiPass& pass = GuiPass::Current();
    const Rect place = OnScreen(pass, rect);
    // Room for both bars is kept even when the content fits, and at least one pixel of view is
    // left in a tiny rectangle.
    const Rect view{place.x, place.y, std::max(place.width - kScrollBarWidth, 1.f),
                    std::max(place.height - kScrollBarWidth, 1.f)};
    pass.AddControl(place, {}, true);

    if (ImGui::IsMouseHoveringRect(ToImGui(place.Min()), ToImGui(place.Max()))) {
        position += Input::MouseScrollDelta() * Vector2(kPixelsPerWheelStep, -kPixelsPerWheelStep);
    }
    for (const int axis : {0, 1}) {
        // Content of 500 in a view of 300 scrolls from 0 to 200, and content smaller than the view
        // stays at 0. The caller's own variable is corrected.
        position[axis] = Clamp(position[axis], 0.f, std::max(contentSize[axis] - view.Size()[axis], 0.f));
    }
    ScrollBar(pass, {view.x, view.Max().y, place.width, kScrollBarWidth}, ImGuiAxis_X, position.x, view.width,
              contentSize.x);
    ScrollBar(pass, {view.Max().x, view.y, kScrollBarWidth, view.height}, ImGuiAxis_Y, position.y, view.height,
              contentSize.y);

    // Floored so that the content moves by whole pixels, while `position` keeps its fraction.
    visible_ = {std::floor(position.x), std::floor(position.y), view.width, view.height};
    // With the view at y 100 and 30 scrolled, the origin becomes 70, so content at y 30 appears at
    // the top of the view. The old origin is kept for the destructor, which lets views nest.
    outerOrigin_ = std::exchange(pass.origin, view.Min() - visible_.Min());
    ImGui::PushClipRect(ToImGui(view.Min()), ToImGui(view.Max()), true);
}

ScrollView::~ScrollView() {
    ImGui::PopClipRect();
    GuiPass::Current().origin = outerOrigin_;
}

std::span<const Control> Shown() { return GuiPass::Latest().Shown(); }

bool Covers(Vector2 screenPoint) {
    // Screen points count y from the bottom, the controls from the top: at a screen height of
    // 1080, y 1000 becomes 80.
    return GuiPass::Latest().ControlAt({screenPoint.x, Application::Host().screenSize.y - screenPoint.y}) != nullptr;
}

}  // namespace Engine::Gui
