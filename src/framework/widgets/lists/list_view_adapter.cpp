/*
 * Feeds untyped entries to item views and reports selection, loading and pulls to game logic.
 * Changes go through the data source, while SetData prepares an entry and its view each time the
 * list pairs them. Scrolling records in dragValue_ how far the content is from its end or start,
 * and the end of scrolling turns that into one pull event. UpdateDisplayedView, Enter, Exit and
 * DoEvent all reach the views through ForEachDisplayed.
 */
#include "framework/widgets/lists/list_view_adapter.h"

#include <algorithm>
#include <limits>

#include "framework/core/logs/log.h"

using namespace Engine;

KAVEL_REGISTER(ListViewAdapter)

void ListViewAdapter::Start() {
    if (!defaultItem) {
        Framework::Log::Widgets().E("TileView StartError, Please Set DefaultItem In Prefabs!");
        return;
    }
    if (useSelectedEffect) {
        // Makes one handler for each state. The flag is captured by value because the handler
        // outlives this call.
        const auto show = [](bool selected) {
            return [selected](int, Ref<ItemView> view) {
                if (const auto component = view.As<ListViewComponentAdapter>()) component->SetSelected(selected);
            };
        };
        onSelect.Subscribe(show(true));
        onDeselect.Subscribe(show(false));
    }
    onEndScrolling.Subscribe([this] { ReportPull(); });
    UpdateView();
    TileView::Start();
}

void ListViewAdapter::SetData(ListViewComponentAdapter& component, Entry entry) {
    const int index = component.Index();
    if (entry) {
        // The insertion comes last in the condition, so an index is marked as played only when it
        // really plays. It succeeds once per index, so scrolling back does not repeat the effect.
        entry->playAnimation =
            useLoadEffect && index < MaxVisibleItems() && hasPlayLoadAnimationItemIndexs_.insert(index).second;
        // At a loadEffectDelay of 0.03, index 0 waits 0.03 seconds and index 2 waits 0.09.
        entry->delay = loadEffectDelay * static_cast<float>(index + 1);
    }
    // Set before the data, so that the data delegates can already use the owner.
    component.owner = this;
    component.SetData(entry, false);
    if (useSelectedEffect) component.SetSelected(multipleSelect ? IsSelected(index) : index == SelectedIndex());
}

void ListViewAdapter::OnScrollRectUpdate(Vector2 position) {
    TileView::OnScrollRectUpdate(position);
    if (!HasContent() || !scrollView->viewport) return;
    const float range = scrollView->content->Size().y - scrollView->viewport->Size().y;
    const float y = scrollView->content->AnchoredPosition().y;
    // With content of 1000 in a viewport of 600 the range is 400: y = 450 gives 50 past the end, y
    // = 300 gives -100, and y = -30 stays -30. Content shorter than the viewport has no range to
    // subtract, so y itself is the pull.
    dragValue_ = y > 0 && range >= 0 ? y - range : y;
    if (dragValue_ > 0) OnDragToBottom.Raise();
}

void ListViewAdapter::ReportPull() {
    // Cleared before the events, so a scroll that ends without further movement reports nothing.
    const float pull = std::exchange(dragValue_, 0);
    if (pull < 0) OnDragDown.Raise(-pull);
    if (pull > 0) OnDragUp.Raise(pull);
}

void ListViewAdapter::AddData(Value data) {
    if (data) DataSource().Add(ToEntry(std::move(data)));
}

void ListViewAdapter::AddData(Entry entry) {
    if (entry) DataSource().Add(std::move(entry));
}

void ListViewAdapter::RemoveData(const Value& data) {
    if (data) RemoveFirst([&](const Entry& entry) { return entry && entry->data.IsSame(data); });
}

void ListViewAdapter::RemoveData(const Entry& entry) {
    if (entry) RemoveFirst([&](const Entry& other) { return other == entry; });
}

void ListViewAdapter::RemoveFirst(const std::function<bool(const Entry&)>& matches) {
    const std::vector<Entry>& entries = DataSource().Items();
    // Without a match the index equals the count, and RemoveDataRange refuses it.
    RemoveDataRange(static_cast<int>(std::ranges::find_if(entries, matches) - entries.begin()), 1);
}

void ListViewAdapter::RemoveDataRange(int index, int count) {
    // Added in 64 bits, since a large index plus count could overflow an int.
    if (std::int64_t{index} + count <= ItemCount()) DataSource().RemoveRange(index, count);
}

void ListViewAdapter::Replace(std::vector<Value> values, bool (*fits)(const Value&)) {
    if (values.empty()) {
        Clear();
        return;
    }
    const int count = static_cast<int>(values.size());
    const int before = ItemCount();
    for (int index = 0; index < std::min(count, before); ++index) {
        const Entry& entry = DataSource()[index];
        // The entry object stays and only its data changes, so whoever shares the entry sees the
        // new data.
        if (entry && (!entry->data || fits(entry->data))) entry->data = std::move(values[index]);
    }
    if (count > before) {
        // The loop moved out only values below `before`, so the rest are still intact.
        AddDataRange(std::span(values).subspan(before));
    } else if (count < before) {
        RemoveDataRange(count, before - count);
    } else {
        // Assigning inside an entry does not pass through the data source, so it has to be told.
        DataSource().NotifyChanged();
    }
    UpdateDisplayedView();
}

const Value& ListViewAdapter::DataAt(int index) const {
    // Static, so that a reference to it can be returned for a null entry.
    static const Value none;
    const Entry& entry = DataSource()[index];
    return entry ? entry->data : none;
}

void ListViewAdapter::LogMismatch(int index, const std::type_info& wanted) const {
    Framework::Log::Widgets().E("ListViewAdapter Get Data Fail, Source Type:{0}, Wanted Type: {1}",
                                FullTypeName(DataAt(index).Type()), FullTypeName(wanted));
}

int ListViewAdapter::GetIndex(const Value& item) const {
    for (int index = 0; index < DataSource().Count(); ++index) {
        if (const Value& data = DataAt(index); data && data.Equals(item)) return index;
    }
    return -1;
}

void ListViewAdapter::Select(int index, bool scrollTo) {
    // GetIndex gives -1 for data it cannot find, so selecting such data ends here.
    if (index == -1) return;
    if (scrollTo) ScrollTo(index);
    Select(index);
}

void ListViewAdapter::SelectLastSelectedIndex() {
    // With nothing selected the index is -1, which max turns into the first entry.
    if (ItemCount() > 0) Select(std::max(SelectedIndex(), 0), true);
}

// By value, as deselecting changes the list that callers are likely to pass.
void ListViewAdapter::DeselectIndicies(std::vector<int> indices) {
    for (const int index : indices) Deselect(index);
}

void ListViewAdapter::ScrollToBottom() {
    ScrollToPosition(std::numeric_limits<float>::max());
    UpdateView();
}

void ListViewAdapter::ScrollToTop() {
    ScrollToPosition(0);
    UpdateView();
}

void ListViewAdapter::ResizeViewWidth(int num) {
    if (ItemCount() > num) return;
    // Three entries 100 wide give 304.
    const float width = DefaultItemSize().x * static_cast<float>(ItemCount()) + 4;
    GetRectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, width);
}

void ListViewAdapter::Clear() {
    // The views let go of their data before the base class clears the list.
    for (const Ref<ItemView>& view : LiveViews()) {
        if (const auto component = view.As<ListViewComponentAdapter>()) component->Recycle();
    }
    TileView::Clear();
    // Lets the first screen play its load effect again for new data.
    hasPlayLoadAnimationItemIndexs_.clear();
}

void ListViewAdapter::ForEachDisplayed(const std::function<void(ListViewComponentAdapter&)>& visit) {
    for (const int index : DisplayedIndices()) {
        // The displayed indices can lag behind a list that has just been shortened; without the
        // check UpdateDisplayedView could read past its end.
        if (const auto component = GetItemComponent(index); component && index < ItemCount()) visit(*component);
    }
}

void ListViewAdapter::UpdateDisplayedView() {
    // The copied Entry keeps the data alive even if a delegate removes it from the list. This
    // bypasses the adapter's own SetData, so load flags and selected look stay as they are.
    ForEachDisplayed([this](ListViewComponentAdapter& view) { view.SetData(Entry(DataSource()[view.Index()]), true); });
}

void ListViewAdapter::Enter() { ForEachDisplayed(&ListViewComponentAdapter::Enter); }

void ListViewAdapter::Exit() { ForEachDisplayed(&ListViewComponentAdapter::Exit); }

void ListViewAdapter::DoEvent(int eventId) {
    ForEachDisplayed([eventId](ListViewComponentAdapter& view) { view.DoEvent(eventId); });
}

void ListViewAdapter::DisableLoadEffect() {
    useLoadEffect = false;
    loadEffectDelay = 0;
}
