/*
 * Shows the chosen option as a caption and opens a list of all options on a click. `Show` copies
 * the template, fills the copy with one toggle per option, fits its height and place, and puts a
 * blocker over the canvas just beneath it. Choosing an item or clicking the blocker leads to
 * `Hide`, which destroys both. `list_` doubles as the sign of being open.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/visuals/image.h"

namespace Engine {
namespace {

// The list takes this order and the blocker the one below it, so clicks beside the list land on
// the blocker.
constexpr int kListOrder = 30000;

void SortAbove(SceneObject& object, Canvas& below, int order) {
    Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(below.GetSortingLayer());
    canvas->SetSortingOrder(order);
    canvas->SetExtraChannels(below.ExtraChannels());
}

}  // namespace

KAVEL_REGISTER(Dropdown)

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    options_ = std::move(options);
    // Pulls the choice into the new range without raising `onValueChanged`: index 4 becomes 2 when
    // three options remain.
    value_ = Value();
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    // Compares with the constrained value, since the stored one may lie outside the options.
    const int before = Value();
    value_ = Constrain(value);
    ShowCaption();
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::ShowCaption() {
    if (captionText) captionText->SetText(options_.empty() ? std::string() : options_[Value()]);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Show();
}

void Dropdown::Show() {
    if (IsOpen() || !IsActiveAndEnabled()) return;
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    const auto toggle = listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
    // The toggle needs a parent inside the list, because that parent is resized as the content; a
    // toggle on the template's own object is refused.
    if (!canvas || !toggle || &toggle->Owner() == &listTemplate->Owner()) {
        throw InvalidOperationError(
            Format("The drop-down '{0}' needs a canvas, and a template with a toggle in it", Name()));
    }

    list_ = Instantiate(listTemplate->Owner(), listTemplate->Parent());
    list_->SetName("Dropdown List");
    SortAbove(*list_, *canvas, kListOrder);
    const Ref<Toggle> item = list_->GetComponentInChildren<Toggle>(true);
    AddItems(*item);
    // Comes after `AddItems`, which gives the content the height that is compared with the
    // viewport here.
    FitList(*item->GetTransform().Parent()->Owner().GetRectTransform(), canvas->Root());
    list_->SetActive(true);
    AddBlocker(*canvas);
}

void Dropdown::AddItems(Toggle& itemTemplate) {
    const Ref<RectTransform> content = itemTemplate.GetTransform().Parent()->Owner().GetRectTransform();
    const float height = itemTemplate.GetRectTransform().Size().y;
    content->SetSizeWithCurrentAnchors(Axis::Vertical, height * static_cast<float>(options_.size()));
    for (int index = 0; index < std::ssize(options_); ++index) {
        const Ref<Toggle> item = Instantiate(Ref(itemTemplate), content);
        item->Owner().SetName(Format("Item {0}", index));
        item->Owner().SetActive(true);
        if (const auto label = item->GetComponentInChildren<Text>()) label->SetText(options_[index]);
        // Set before subscribing, so that marking the current option can't run the handler below.
        item->SetIsOn(index == Value());
        // A change in either direction closes the list. For the option already chosen, `SetValue`
        // then raises nothing.
        item->onValueChanged.Subscribe(*this, [this, index](bool) {
            Hide();
            SetValue(index);
        });

        RectTransform& rect = item->GetRectTransform();
        // Hangs the item from the content's top edge. At a height of 20, item 2 has its top at -40
        // and its bottom at -60.
        rect.SetAnchorMin({rect.AnchorMin().x, 1});
        rect.SetAnchorMax({rect.AnchorMax().x, 1});
        const float top = -height * static_cast<float>(index);
        rect.SetOffsets({rect.OffsetMin().x, top - height}, {rect.OffsetMax().x, top});
    }
    itemTemplate.Owner().SetActive(false);
}

void Dropdown::FitList(const RectTransform& content, const Canvas& root) {
    RectTransform& list = *list_->GetRectTransform();
    const Ref<RectTransform> viewport = content.Parent().As<RectTransform>();
    // Takes the viewport's spare height off the list: a list of 150 with a viewport of 140 and
    // content of 60 shrinks to 70.
    if (&content != &list && viewport && viewport->Size().y > content.Size().y) {
        list.SetSizeWithCurrentAnchors(Axis::Vertical, list.Size().y - (viewport->Size().y - content.Size().y));
    }

    // A list that would run off the bottom opens upwards: mirrored about the middle of its parent.
    if (BoundsIn(list, root.GetTransform()).y >= root.GetRectTransform().GetRect().y) return;
    // Both anchors are read first, as each new one comes from the other's old one. A list anchored
    // at 0 with pivot 1 and position -2 ends up at anchor 1, pivot 0 and position 2.
    const Vector2 min = list.AnchorMin(), max = list.AnchorMax();
    list.SetAnchorMin({min.x, 1 - max.y});
    list.SetAnchorMax({max.x, 1 - min.y});
    list.SetPivot({list.Pivot().x, 1 - list.Pivot().y});
    list.SetAnchoredPosition(list.AnchoredPosition() * Vector2(1, -1));
}

void Dropdown::AddBlocker(Canvas& canvas) {
    blocker_ = SceneObject::CreateRect("Blocker", canvas.Root().GetTransform());
    blocker_->SetLayer(Owner().Layer());
    RectTransform& rect = *blocker_->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    SortAbove(*blocker_, canvas, kListOrder - 1);
    blocker_->AddComponent<Button>()->onClick.Subscribe(*this, [this] { Hide(); });
    blocker_->AddComponent<Image>()->CrossFadeTint(Color::Clear(), 0);
}

void Dropdown::Hide() {
    // The references are emptied before the objects go, so `IsOpen` is already false during the
    // destruction.
    DestroyImmediate(std::exchange(list_, {}));
    DestroyImmediate(std::exchange(blocker_, {}));
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The blocker hangs under the root canvas, not under this object, and would otherwise stay
    // behind and cover the canvas.
    Hide();
}

}  // namespace Engine
