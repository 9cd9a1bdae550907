#pragma once

#include <ranges>
#include <set>

#include "engine/ui/lists/tile_view.h"
#include "framework/widgets/lists/list_view_component_adapter.h"

/// A tile view of untyped data, which game logic shows through the delegates of the item views. It adds typed access,
/// a staggered load effect, a selected look, and events for pulling past the ends.
///
/// Data is found by equal value and removed by identity: see `Engine::Value`. An index outside the list is an
/// `IndexError`.
class ListViewAdapter : public Engine::TileView<ListViewComponentAdapter, ListViewComponentAdapter::Entry> {
public:
    using Entry = ListViewComponentAdapter::Entry;
    template <class T>
    using Predicate = std::function<bool(const std::type_identity_t<T>&)>;

    Engine::Event<float> OnDragUp;    ///< Released this far past the end.
    Engine::Event<float> OnDragDown;  ///< Released this far before the start or, between the ends, before the end.
    Engine::Event<> OnDragToBottom;   ///< At every move while past the end.
    Engine::Value Owner;              ///< For game logic. The scene object is `Component::Owner()`.
    bool useSelectedEffect = true;
    bool useLoadEffect = true;  ///< Each index of the first screen plays it once, until `Clear`.
    float loadEffectDelay = 0.03f;

    KAVEL_FIELDS(ListViewAdapter, useSelectedEffect, useLoadEffect, loadEffectDelay)

    // Adding or removing none does nothing.
    void AddData(Engine::Value data);
    void AddData(Entry entry);
    void AddData(std::nullptr_t) {}
    /// Takes entries, or data to make entries of.
    template <std::ranges::input_range Range>
    void AddDataRange(const Range& elements) {
        std::vector<Entry> entries;
        for (const auto& element : elements) entries.push_back(ToEntry(element));
        DataSource().AddRange(std::move(entries));
    }
    void RemoveData(const Engine::Value& data);
    void RemoveData(const Entry& entry);
    void RemoveData(std::nullptr_t) {}
    /// Does nothing unless the list holds them all.
    void RemoveDataRange(int index, int count);
    void RemoveAllData() { DataSource().Clear(); }

    /// Replaces the data in place, and lengthens or shortens the list to fit. An entry with data of another type stays.
    template <std::ranges::input_range Range>
    void UpdateData(const Range& elements) {
        using T = std::ranges::range_value_t<Range>;
        std::vector<Engine::Value> values;
        for (const auto& element : elements) values.emplace_back(T(element));
        Replace(std::move(values), [](const Engine::Value& old) { return old.TryAs<T>().has_value(); });
    }

    /// Data of another type is logged, and gives `T()` as no data does.
    template <class T>
    T GetData(int index) const {
        T value{};
        if (!TryGetData(index, value)) LogMismatch(index, typeid(T));
        return value;
    }
    /// False for data of another type. That and no data give `T()`.
    template <class T>
    bool TryGetData(int index, T& value) const {
        const Engine::Value& data = DataAt(index);
        std::optional<T> found = data.TryAs<T>();
        value = found ? std::move(*found) : T();
        return found || !data;
    }
    template <class T>
    T GetSelectedData() {
        return SelectedIndex() < 0 ? T() : GetData<T>(SelectedIndex());
    }
    template <class T>
    std::vector<T> GetAllSelectedData() {
        std::vector<T> values;
        for (const int index : SelectedIndices()) values.push_back(GetData<T>(index));
        return values;
    }
    /// The selected data, up to the first that is of another type.
    template <class T>
    bool TryGetAllData(std::vector<T>& values) {
        values.clear();
        for (const int index : SelectedIndices()) {
            T value{};
            if (!TryGetData(index, value)) return false;
            values.push_back(std::move(value));
        }
        return true;
    }
    template <class T>
    std::vector<T> GetDataSource() const {
        std::vector<T> values;
        for (int index = 0; index < DataSource().Count(); ++index) values.push_back(GetData<T>(index));
        return values;
    }

    /// -1 when there is none. A predicate takes a `Value`, unless a type is named: `GetIndex<int>(isOdd)`.
    int GetIndex(const Engine::Value& item) const;
    template <class T = Engine::Value, class Test>
        requires std::predicate<Test, const T&>
    int GetIndex(Test test) const {
        const Predicate<T> matches = std::move(test);
        for (int index = 0; matches && index < DataSource().Count(); ++index) {
            if (matches(GetData<T>(index))) return index;
        }
        return -1;
    }

    using TileView::GetItemComponent;
    /// That of the selected index.
    Engine::Ref<ListViewComponentAdapter> GetItemComponent() { return GetItemComponent(SelectedIndex()); }

    using ItemList::Select;
    /// An `int` is an index, and -1 does nothing. Data that is an `int` is given as `Value(7)`.
    void Select(int index, bool scrollTo);
    template <class T = Engine::Value, class ItemOrTest>
    void Select(const ItemOrTest& wanted, bool scrollTo) {
        static_assert(!std::is_arithmetic_v<ItemOrTest>, "Pass an index as an int, and a number as a Value");
        if constexpr (std::predicate<ItemOrTest, const T&>) {
            Select(GetIndex<T>(wanted), scrollTo);
        } else {
            Select(GetIndex(wanted), scrollTo);
        }
    }
    /// The first entry when none is selected.
    void SelectLastSelectedIndex();
    void DeselectAll() { DeselectIndicies(SelectedIndices()); }
    void DeselectIndicies(std::vector<int> indices);

    /// Takes data or a predicate.
    void ScrollToItem(const auto& wanted) { ScrollTo(GetIndex(wanted)); }
    void ScrollToBottom();
    void ScrollToTop();
    /// Narrows the list to its entries, if there are at most `num`.
    void ResizeViewWidth(int num);

    void Clear() override;
    /// Gives each view in sight its entry again, with `force`.
    void UpdateDisplayedView();
    // These reach the views in sight.
    void Enter();
    void Exit();
    void DoEvent(int eventId);
    void DisableLoadEffect();

protected:
    void Start() override;
    void SetData(ListViewComponentAdapter& component, Entry entry) override;
    void OnScrollRectUpdate(Engine::Vector2 position) override;

private:
    static Entry ToEntry(Entry entry) { return entry; }
    static Entry ToEntry(Engine::Value data) { return std::make_shared<ListViewItemAdapter>(std::move(data)); }

    const Engine::Value& DataAt(int index) const;
    void LogMismatch(int index, const std::type_info& wanted) const;
    void Replace(std::vector<Engine::Value> values, bool (*fits)(const Engine::Value&));
    void RemoveFirst(const std::function<bool(const Entry&)>& matches);
    void ForEachDisplayed(const std::function<void(ListViewComponentAdapter&)>& visit);
    void ReportPull();

    float dragValue_ = 0;
    std::set<int> hasPlayLoadAnimationItemIndexs_;
};
