#pragma once

#include <iterator>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/event.h"
#include "engine/base/format.h"

namespace Engine {

/// At `index`, `removed` items gave way to `added` ones. Both are 0 when items only changed in place.
struct ListChange {
    int index = 0;
    int removed = 0;
    int added = 0;
};

/// A list that tells of each change once it is made. An index outside it is an `IndexError`.
template <class T>
class ObservableList {
public:
    Event<ListChange> onChanged;

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<T>& Items() const { return items_; }
    const T& operator[](int index) const {
        Require(index, 1);
        return items_[index];
    }

    void Add(T item) {
        items_.push_back(std::move(item));
        onChanged.Raise({.index = Count() - 1, .added = 1});
    }
    void AddRange(std::vector<T> items) {
        const int index = Count();
        items_.insert(items_.end(), std::move_iterator(items.begin()), std::move_iterator(items.end()));
        onChanged.Raise({.index = index, .added = Count() - index});
    }
    void RemoveRange(int index, int count) {
        Require(index, count);
        items_.erase(items_.begin() + index, items_.begin() + index + count);
        onChanged.Raise({.index = index, .removed = count});
    }
    void Clear() { RemoveRange(0, Count()); }
    /// For a change inside the items, which the list can't see.
    void NotifyChanged() { onChanged.Raise({}); }

private:
    void Require(int index, int count) const {
        if (index < 0 || count < 0 || count > Count() - index) {
            throw IndexError(Format("A list of {0} items does not hold {1} from index {2}", Count(), count, index));
        }
    }

    std::vector<T> items_;
};

}  // namespace Engine
