/*
 * Keeps views for the items within the viewport, and the selection as indices. Scrolling or a
 * pending change leads to `Refresh`, which sizes the content if needed, turns the scroll position
 * into a range of indices and passes it to `ShowRange`. Views that fall out of the range go to
 * `cache_`, where `TakeView` looks before it makes a copy. `ViewOf` and `DisplayedIndices` refresh
 * first if a change is pending.
 */
#include "engine/ui/lists/item_list.h"

#include <algorithm>
#include <numeric>

#include "engine/base/console.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/template.h"

namespace Engine {

void ItemView::OnPointerClick(PointerEvent& event) {
    if (event.button != MouseButton::Left || !list_) return;
    // The index is -1 in the cache, and can lie past the end while a removal is yet to be shown.
    if (index_ >= 0 && index_ < list_->ItemCount()) list_->OnItemTapped(index_);
}

void ItemList::Start() {
    if (!defaultItem || !HasContent()) {
        throw InvalidOperationError(Format("The list '{0}' needs a default item and a scroll view's content", Name()));
    }
    if (defaultItem->Owner().ActiveInHierarchy()) defaultItem->Owner().SetActive(false);
    scrollView->onValueChanged.Subscribe(*this, [this](Vector2 position) { OnScrollRectUpdate(position); });
    scrollView->onDragEnded.Subscribe(*this, [this] { onEndScrolling.Raise(); });
    Refresh();
}

const std::vector<int>& ItemList::SelectedIndices() {
    CatchUp();
    return selected_;
}

bool ItemList::IsSelected(int index) { return std::ranges::count(SelectedIndices(), index) != 0; }

void ItemList::Select(int index) {
    if (index < 0 || index >= ItemCount()) throw IndexError(Format("The list '{0}' has no item {1}", Name(), index));
    if (IsSelected(index)) return;
    if (!multipleSelect) {
        // Loops over a copy, because `Deselect` erases from `selected_`.
        for (const int other : std::vector(selected_)) Deselect(other);
    }
    if (index >= ItemCount() || IsSelected(index)) return;  // A listener has been at work.
    selected_.push_back(index);
    onSelect.Raise(index, ViewOf(index));
}

void ItemList::Deselect(int index) {
    CatchUp();
    if (std::erase(selected_, index) != 0) onDeselect.Raise(index, ViewOf(index));
}

void ItemList::OnItemTapped(int index) {
    if (multipleSelect && IsSelected(index)) {
        Deselect(index);
    } else {
        Select(index);
    }
}

void ItemList::RemapSelection(const std::function<int(int)>& newIndex) {
    // If item 3 is removed, a selection of 2, 3 and 5 turns into 2, -1 and 4, and then into 2 and
    // 4. No `onDeselect` is raised for the item that is gone.
    std::ranges::transform(selected_, selected_.begin(), newIndex);
    std::erase(selected_, -1);
}

std::vector<int> ItemList::DisplayedIndices() {
    RefreshIfStale();
    std::vector<int> indices(shown_.size());
    std::iota(indices.begin(), indices.end(), first_);
    return indices;
}

Ref<ItemView> ItemList::ViewOf(int index) {
    RefreshIfStale();
    return index >= first_ && index - first_ < std::ssize(shown_) ? shown_[index - first_] : nullptr;
}

Vector2 ItemList::DefaultItemSize() const { return defaultItem ? defaultItem->GetRectTransform().Size() : Vector2(0); }

Vector2 ItemList::Pitch() const {
    const Vector2 pitch = DefaultItemSize() + spacing;
    // At least 1, because callers divide by it and a negative spacing could cancel out the item
    // size.
    return {std::max(1.f, pitch.x), std::max(1.f, pitch.y)};
}

int ItemList::ItemsPerLine() const {
    const int across = 1 - Lane();
    // One spacing is added because n items have n - 1 gaps: a width of 320 with items of 100 and a
    // spacing of 10 gives 330.01 / 110, so 3. The 0.01 keeps a rounding error from costing an item
    // that just fits.
    const float room = scrollView->Viewport().Size()[across] + spacing[across] + 0.01f;
    return std::max(1, FloorToInt(room / Pitch()[across]));
}

int ItemList::MaxVisibleItems() const {
    return HasContent() ? ToInt((std::ceil(ViewLength() / Pitch()[Lane()]) + 1.0) * ItemsPerLine()) : 0;
}

float ItemList::Position() const {
    const Vector2 position = scrollView->content->AnchoredPosition();
    return direction == Axis::Vertical ? position.y : -position.x;
}

void ItemList::MoveContent(float position) {
    RectTransform& content = *scrollView->content;
    position = Clamp(position, 0.f, std::max(content.Size()[Lane()] - ViewLength(), 0.f));
    content.SetAnchoredPosition(direction == Axis::Vertical ? Vector2(0, position) : Vector2(-position, 0));
    scrollView->StopMovement();
}

void ItemList::ScrollTo(int index) {
    if (!HasContent() || index < 0 || index >= ItemCount()) return;
    const int line = index / ItemsPerLine();
    const float start = static_cast<float>(line) * Pitch()[Lane()];
    // Moves only if the item is not wholly in sight. With a view of 300 and an item of 100 at 500,
    // position 0 becomes 300, 400 stays, and 700 becomes 500. For an item longer than the view,
    // its start wins.
    ScrollToPosition(std::min(start, std::max(Position(), start + DefaultItemSize()[Lane()] - ViewLength())));
}

void ItemList::ScrollToPosition(float position) {
    if (!HasContent()) return;
    // Comes first because `MoveContent` clamps to the content's length, which may predate a
    // pending change. The division rounds up: 10 items at 3 to a line take 4 lines.
    SizeContent((ItemCount() + ItemsPerLine() - 1) / ItemsPerLine());
    MoveContent(position);
    Refresh();
}

void ItemList::OnScrollRectUpdate(Vector2) { Refresh(); }

void ItemList::UpdateView() {
    stale_ = true;
    Refresh();
}

void ItemList::RefreshIfStale() {
    if (stale_) Refresh();
}

void ItemList::Refresh() {
    // Moving the content or running game code in `ShowRange` can lead back here. Such a nested
    // call does nothing, so `shown_` is not replaced under the loop that fills it.
    if (refreshing_ || !defaultItem || !HasContent()) return;
    refreshing_ = true;
    const ScopeExit done([this] { refreshing_ = false; });

    const int count = ItemCount();
    const bool reflowed = Assign(perLine_, ItemsPerLine());
    // Cleared before any item is bound, so a change made during `Bind` sets it again and is picked
    // up by a later refresh.
    const bool rebind = std::exchange(stale_, false) || reflowed;
    if (rebind) SizeContent((count + perLine_ - 1) / perLine_);

    const double pitch = Pitch()[Lane()];
    const auto itemAt = [&](double line) { return Clamp(ToInt(line * perLine_), 0, count); };
    ShowRange(itemAt(std::floor(Position() / pitch)), itemAt(std::ceil((Position() + ViewLength()) / pitch)), rebind);
}

void ItemList::SizeContent(int lines) {
    RectTransform& content = *scrollView->content;
    const float before = content.Size()[Lane()];
    Vector2 size{0};
    // No spacing follows the last line: 4 lines with a pitch of 110 and a spacing of 10 take 430.
    size[Lane()] = std::max(static_cast<float>(lines) * Pitch()[Lane()] - spacing[Lane()], 0.f);
    content.SetPivot({0, 1});
    content.SetAnchorMin(direction == Axis::Vertical ? Vector2(0, 1) : Vector2(0, 0));
    content.SetAnchorMax(direction == Axis::Vertical ? Vector2(1, 1) : Vector2(0, 1));
    content.SetSizeDelta(size);
    // A list that has shrunk would otherwise show nothing while it springs back from afar.
    const bool pastEnd = size[Lane()] < before && Position() > size[Lane()] - ViewLength();
    if (pastEnd && !scrollView->IsDragging()) MoveContent(Position());
}

void ItemList::ShowRange(int first, int end, bool rebind) {
    end = std::max(first, end);
    if (!rebind && first == first_ && end - first == std::ssize(shown_)) return;

    first_ = first;
    // A view whose index is still in range moves to the slot for that index and so keeps its item.
    // Slots left empty are filled below.
    const std::vector<Ref<ItemView>> before = std::exchange(shown_, std::vector<Ref<ItemView>>(end - first));
    std::vector<Ref<ItemView>> leaving;
    for (const Ref<ItemView>& view : before) {
        if (view)
            (view->index_ >= first && view->index_ < end ? shown_[view->index_ - first] : leaving.emplace_back()) =
                view;
    }
    // From here on game code runs, which may change the items or close the screen.
    for (const Ref<ItemView>& view : leaving) {
        if (!view) continue;
        // Done before `MovedToCache` runs, so that a failure there does not lose the view.
        view->index_ = -1;
        cache_.push_back(view);
        Guarded([&] { view->MovedToCache(); });
    }
    for (int index = first; index < end && IsAlive(); ++index) {
        Ref<ItemView>& view = shown_[index - first];
        if (view && !rebind) continue;
        if (!view) view = TakeView();
        view->index_ = index;
        Place(*view);
        view->Owner().SetActive(true);
        // Switching the view on can run code that destroys it or shortens the list, so both are
        // checked again before the item is read.
        if (view && index < ItemCount()) Guarded([&] { Bind(*view); });
    }
}

Ref<ItemView> ItemList::TakeView() {
    while (!cache_.empty()) {
        const Ref<ItemView> view = cache_.back();
        // A view destroyed while it was in the cache is dropped here, and the search goes on.
        cache_.pop_back();
        if (view) return view;
    }
    const Ref<ItemView> view = Instantiate(defaultItem, scrollView->content);
    view->list_ = this;
    return view;
}

void ItemList::Place(ItemView& view) const {
    Vector2 cell;
    cell[Lane()] = static_cast<float>(std::div(view.index_, perLine_).quot);
    cell[1 - Lane()] = static_cast<float>(view.index_ % perLine_);
    const Vector2 corner = cell * Pitch() * Vector2(1, -1);
    const Vector2 size = DefaultItemSize();
    RectTransform& rect = view.GetRectTransform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta(size);
    // Goes from the top left corner to the pivot. With a corner of (220, -60), a size of (100, 50)
    // and a pivot in the middle, the position is (270, -85).
    rect.SetAnchoredPosition(corner + size * (rect.Pivot() - Vector2(0, 1)));
}

}  // namespace Engine
