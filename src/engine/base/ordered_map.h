/*
 * Pairs a list, which holds the entries in insertion order, with a hash index from each key to its
 * list node. Look-ups go through the index and iteration through the list. Each change must touch
 * both, so that every key has exactly one node.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A hash map that is walked in the order its keys were added. Entries stay where they are until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    // The index holds iterators into its own list, so a memberwise copy would point into the other
    // map's entries.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The parameter is already a copy or a moved map. Swapping lists keeps their iterators valid,
    // and the old entries die with the parameter.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// False, and nothing changes, when the key is there already.
    bool Add(const Key& key, Value value) {
        // Without this test a duplicate would still add a list node, one the index does not know.
        if (Contains(key)) return false;
        index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
        return true;
    }

    Value& operator[](const Key& key) {
        // A missing key is appended with a value-initialised value; an existing one keeps its
        // place.
        if (!Contains(key)) Add(key, Value{});
        return *Find(key);
    }

    /// Null when the key is absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found != index_.end() ? &found->second->second : nullptr;
    }
    bool Contains(const Key& key) const { return index_.contains(key); }

    bool Remove(const Key& key) {
        // `key` may refer into the very entry being removed, so it is not read after the erase.
        const auto node = index_.extract(key);
        if (node) entries_.erase(node.mapped());
        return static_cast<bool>(node);
    }

    void Clear() { *this = {}; }
    // Only the index has room to reserve; the list allocates each node by itself.
    void Reserve(std::size_t count) { index_.reserve(count); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<value_type> entries_;
    std::unordered_map<Key, typename std::list<value_type>::iterator> index_;
};

}  // namespace Engine
