#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/scroll_view.h"

namespace Engine {

class ItemList;

/// Shows one item of an `ItemList` at a time. A tap selects the item.
class ItemView : public UiComponent, public PointerClickHandler {
public:
    KAVEL_FIELDS(ItemView)

    /// Of the item that it shows; -1 in the cache.
    int Index() const { return index_; }
    /// The list has no item for it for now. It hides.
    virtual void MovedToCache() { Owner().SetActive(false); }

    void OnPointerClick(PointerEvent& event) override;

private:
    friend class ItemList;

    Ref<ItemList> list_;
    int index_ = -1;
};

/// Items of one size in the content of a scroll view, which it sizes and anchors at the top left. Only the items in
/// sight have a view; idle views wait in a cache. A change of the items shows by the end of the frame, or as soon as
/// the views are asked for. `TileView` and `TreeView` hold the items.
class ItemList : public UiComponent {
public:
    Ref<ScrollView> scrollView;
    Ref<ItemView> defaultItem;  ///< Every view is a copy of it, and has its size.
    Axis direction = Axis::Vertical;
    Vector2 spacing{0};
    bool multipleSelect = false;

    KAVEL_FIELDS(ItemList, scrollView, defaultItem, direction, spacing, multipleSelect)

    /// With the item's index, and its view if it has one.
    Event<int, Ref<ItemView>> onSelect;
    Event<int, Ref<ItemView>> onDeselect;
    /// The user has let go of the list.
    Event<> onEndScrolling;

    virtual int ItemCount() = 0;
    virtual void Clear() = 0;

    /// In the order they were selected. A selection stays with its item when others come and go.
    const std::vector<int>& SelectedIndices();
    /// The latest, or -1.
    int SelectedIndex() { return SelectedIndices().empty() ? -1 : selected_.back(); }
    bool IsSelected(int index);
    /// Throws `IndexError`.
    void Select(int index);
    void Deselect(int index);

    /// Ascending.
    std::vector<int> DisplayedIndices();
    /// Empty for an item out of sight.
    Ref<ItemView> ViewOf(int index);
    /// The most items that can be in sight together.
    int MaxVisibleItems() const;
    Vector2 DefaultItemSize() const;

    /// Scrolls no further than it takes to show the whole item.
    void ScrollTo(int index);
    /// `position` is the distance from the start, and is kept within the content.
    void ScrollToPosition(float position);
    /// Sizes the content and gives every view in sight its item again.
    void UpdateView();

protected:
    /// Shows the item `view.Index()`. A failure is reported as unhandled.
    virtual void Bind(ItemView& view) = 0;
    /// By default as many as fit across the viewport.
    virtual int ItemsPerLine() const;
    virtual void OnItemTapped(int index);
    virtual void OnScrollRectUpdate(Vector2 position);
    /// Brings the items and the selection up to date, in a list that puts that off.
    virtual void CatchUp() {}

    void MarkItemsChanged() { stale_ = true; }
    /// `newIndex` gives -1 for an item that is gone.
    void RemapSelection(const std::function<int(int)>& newIndex);
    /// The views that show an item now, whatever change is pending.
    std::vector<Ref<ItemView>> LiveViews() const { return shown_; }
    bool HasContent() const { return scrollView && scrollView->content; }

    void Start() override;
    void LateUpdate() override { RefreshIfStale(); }

private:
    friend class ItemView;

    int Lane() const { return static_cast<int>(direction); }
    Vector2 Pitch() const;
    float ViewLength() const { return scrollView->Viewport().Size()[Lane()]; }
    float Position() const;
    void MoveContent(float position);
    void RefreshIfStale();
    void Refresh();
    void SizeContent(int lines);
    void ShowRange(int first, int end, bool rebind);
    Ref<ItemView> TakeView();
    void Place(ItemView& view) const;

    std::vector<int> selected_;
    std::vector<Ref<ItemView>> shown_;  ///< For the items from `first_` on.
    std::vector<Ref<ItemView>> cache_;
    int first_ = 0;
    int perLine_ = 0;
    bool stale_ = true;
    bool refreshing_ = false;
};

}  // namespace Engine
