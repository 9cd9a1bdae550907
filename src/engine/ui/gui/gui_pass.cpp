/*
 * Runs one Dear ImGui frame inside a single window that fills the screen, and turns its output
 * into a batch for the overlay. The first `Current` of a frame opens the pass, controls and images
 * are added to it, and `End` closes it in the Gui phase. Which control the pointer may act on is
 * decided at the start, from the controls of the frame before, since those of this frame are not
 * known yet. `End` then makes this frame's controls the ones that the next frame looks at.
 */
#include "engine/ui/gui/gui_pass.h"

#include <algorithm>
#include <bit>

#include <imgui_internal.h>

#include "engine/async/time.h"
#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/frame.h"
#include "engine/scene/input.h"

namespace Engine {
namespace {

void FeedPointer(ImGuiIO& io) {
    Vector2 position = Input::MousePosition();
    bool down = Input::IsMouseHeld();
    // The first touch takes precedence over the mouse.
    if (!Input::Touches().empty()) {
        const Touch& touch = Input::Touches().front();
        position = touch.position;
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        // A cancelled touch lets go outside the screen, so that it does not count as a release on
        // the control it held.
        if (touch.phase == TouchPhase::Canceled) position = Vector2(-1);
    }
    io.MousePos = {position.x, io.DisplaySize.y - position.y};
    io.MouseDown[0] = down;
}

Rect ToRect(const ImRect& rect) { return {rect.Min.x, rect.Min.y, rect.GetWidth(), rect.GetHeight()}; }

// Asks for `Latest`, as `Current` would open a pass in a frame that has no controls.
KAVEL_AT_LOAD(Frame::AddSystem(Frame::Phase::Gui, [] { GuiPass::Latest().End(); }))

}  // namespace

GuiPass& GuiPass::Latest() { return Immortal<GuiPass>(); }

GuiPass& GuiPass::Current() {
    GuiPass& pass = Latest();
    if (!pass.open_) pass.Begin();
    return pass;
}

void GuiPass::CreateContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets draw commands carry a vertex offset, which `FillBatch` adds to each index.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    shapes_ = std::make_shared<Texture>(width, height, PixelFormat::Alpha);
    shapes_->Write({pixels, static_cast<std::size_t>(width) * height});

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.GrabMinSize = 20;
}

void GuiPass::Begin() {
    if (!shapes_) CreateContext();
    open_ = true;
    tint = Color::White();
    origin = {};
    layout = {};
    // The library's own shapes carry texture id 0, so its atlas has to be the first entry.
    textures_.assign(1, shapes_);

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {std::max<float>(Application::Host().screenSize.x, 1),
                      std::max<float>(Application::Host().screenSize.y, 1)};
    // Dear ImGui demands a time step above zero.
    io.DeltaTime = Clamp(Time::Delta(Clock::Unscaled), 1e-4f, 1.f);
    FeedPointer(io);
    // Needs the pointer position that was just fed. The id is copied, as `shown_` is replaced in
    // `End`.
    const Gui::Control* pointed = ControlAt({io.MousePos.x, io.MousePos.y});
    underPointer_ = pointed != nullptr ? pointed->id : 0;

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
}

void GuiPass::End() {
    // Comes before the check for an open pass: a frame without controls must leave `shown_` empty,
    // or old controls would go on covering the screen.
    shown_.swap(controls_);
    controls_.clear();
    if (!std::exchange(open_, false)) return;

    ImGui::End();
    ImGui::Render();
    batch_->Clear();
    const ImDrawData& drawn = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) FillBatch(*list);
    textures_.clear();
    // Turns the picture over, from counting down from the top to counting up from the bottom: on a
    // screen 1080 high, 100 becomes 980.
    DrawList::Current().AddOverlay({batch_, Compose({0, drawn.DisplaySize.y, 0}, {}, {1, -1, 1})});
}

void GuiPass::FillBatch(const ImDrawList& list) {
    for (const ImDrawCmd& command : list.CmdBuffer) {
        mesh_.Clear();
        for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
            const ImDrawVert& vertex = list.VtxBuffer.Data[command.VtxOffset + index];
            // Read before the vertex is added, so it is that vertex's own index. Each index gets a
            // vertex of its own; none are shared between triangles.
            mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
            mesh_.AddVertex({vertex.pos.x, vertex.pos.y, 0}, std::bit_cast<Color32>(vertex.col),
                            {vertex.uv.x, 1 - vertex.uv.y});
        }
        const auto& texture = textures_[reinterpret_cast<std::uintptr_t>(command.TextureId)];
        batch_->Add(mesh_, {nullptr, texture, ToRect(command.ClipRect)});
    }
}

ImGuiID GuiPass::AddControl(const Rect& rect, std::string_view text, bool takesPointer) {
    ImRect visible(ToImGui(rect.Min()), ToImGui(rect.Max()));
    // A control that is clipped away entirely is not noted and can't be pressed.
    visible.ClipWithFull(ImGui::GetCurrentWindow()->ClipRect);
    if (!(visible.GetWidth() > 0 && visible.GetHeight() > 0)) return 0;

    // A control is known by its place, as its text may change while it is held.
    const ImGuiID id = ImHashData(&rect, sizeof(rect));
    controls_.push_back({std::string(text), ToRect(visible), tint, takesPointer, id});
    // The active id is let through as well, so that a held control still follows the pointer after
    // it has left the rectangle.
    if (!takesPointer || (id != underPointer_ && id != ImGui::GetActiveID())) return 0;
    ImGui::ItemAdd(visible, id);
    // Dear ImGui drops an active id that is not kept alive in every frame.
    ImGui::KeepAliveID(id);
    return id;
}

const Gui::Control* GuiPass::ControlAt(Vector2 point) const {
    // Searched from the back, since what was drawn last lies on top. The result points into
    // `shown_` and holds until the next `End`.
    const auto found = std::find_if(shown_.rbegin(), shown_.rend(), [&](const Gui::Control& control) {
        return control.takesPointer && control.rect.Contains(point);
    });
    return found != shown_.rend() ? &*found : nullptr;
}

void GuiPass::DrawImage(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Rect& uv) {
    if (!texture) return;
    // The index serves as texture id, which `FillBatch` looks up again. A texture used twice keeps
    // its first index.
    const std::size_t index = std::ranges::find(textures_, texture) - textures_.begin();
    if (index == textures_.size()) textures_.push_back(texture);
    // `FillBatch` turns v over once more, so the values given in `uv` arrive unchanged.
    ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(index), ToImGui(rect.Min()), ToImGui(rect.Max()),
                                         {uv.x, 1 - uv.Max().y}, {uv.Max().x, 1 - uv.y}, Pack(color));
}

ImU32 GuiPass::Pack(Color color) const { return std::bit_cast<ImU32>(Color32::From(color * tint)); }

Rect GuiPass::ClipRect() const { return ToRect(ImGui::GetCurrentWindow()->ClipRect); }

}  // namespace Engine
