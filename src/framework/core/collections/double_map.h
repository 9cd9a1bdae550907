#pragma once

#include <functional>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/base/ordered_map.h"
#include "framework/core/logs/log.h"

namespace Utils {

/// A one-to-one map that answers in both directions, and keeps its pairs in the order they were added.
/// One thread at a time.
template <class K, class V>
class DoubleMap {
public:
    DoubleMap() = default;
    explicit DoubleMap(int capacity) {
        kv_.Reserve(std::max(capacity, 0));
        vk_.reserve(std::max(capacity, 0));
    }
    template <class Dictionary>
        requires requires(const Dictionary& entries) { std::begin(entries); }
    explicit DoubleMap(const Dictionary& dict) {
        for (const auto& [key, value] : dict) Add(key, value);
    }

    /// A key or a value that is none, or is there already, is refused with a logged error.
    void Add(const K& key, const V& value) {
        if (Engine::IsNull(key) || Engine::IsNull(value) || ContainsKey(key) || ContainsValue(value)) {
            return Framework::Log::System().E("Duplicate key: {0}, value: {1}", key, value);
        }
        kv_.Add(key, value);
        vk_.emplace(value, key);
    }

    /// The type's default when the key is absent.
    V GetValueByKey(const K& key) const {
        const V* value = kv_.Find(key);
        return value != nullptr ? *value : V{};
    }
    K GetKeyByValue(const V& value) const {
        const auto found = vk_.find(value);
        return found != vk_.end() ? found->second : K{};
    }

    void RemoveByKey(K key) {
        if (const V* value = kv_.Find(key)) vk_.erase(*value);
        kv_.Remove(key);
    }
    void RemoveByValue(const V& value) {
        if (const auto found = vk_.find(value); found != vk_.end()) RemoveByKey(found->second);
    }
    void Clear() {
        kv_.Clear();
        vk_.clear();
    }

    int Count() const { return static_cast<int>(kv_.size()); }
    bool ContainsKey(const K& key) const { return kv_.Contains(key); }
    bool ContainsValue(const V& value) const { return vk_.contains(value); }
    /// The two need not belong to the same pair.
    bool Contains(const K& key, const V& value) const { return ContainsKey(key) && ContainsValue(value); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& pair : kv_) keys.push_back(pair.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& pair : kv_) values.push_back(pair.second);
        return values;
    }

    /// `action` must not change the map.
    void ForEach(const std::function<void(const K&, const V&)>& action) const {
        if (!action) return;
        for (const auto& [key, value] : kv_) action(key, value);
    }

private:
    Engine::OrderedMap<K, V> kv_;
    std::unordered_map<V, K> vk_;
};

}  // namespace Utils
