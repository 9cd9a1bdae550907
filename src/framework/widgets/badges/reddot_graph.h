#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/graph/node_graph.h"
#include "framework/widgets/badges/reddot_node.h"

/// The badge tree: `ReddotNode`s whose edges run from a parent's "child" port to a child's "parent" port. A file with a
/// cycle is refused. Counts live in memory only.
class ReddotGraph : public Engine::NodeGraph {
public:
    /// A node's key, or its id. An operation on an unknown key logs an error, and on an unknown id does nothing.
    using KeyOrId = std::variant<std::string_view, int>;

    /// How a tool offers to make one.
    static constexpr std::string_view kMenuName = "Reddot Graph";
    static constexpr std::string_view kDefaultFileName = "New Reddot Graph";

    KAVEL_FIELDS(ReddotGraph)

    /// Indexes the ids; keys work without it. Throws for a key or an id that two nodes have, and for a foreign node.
    void Init();

    void Subscrible(KeyOrId node, const ReddotListener& listener);
    void UnSubscrible(KeyOrId node, const ReddotListener& listener);
    void SubscribleTag(KeyOrId node, std::string_view tag, const ReddotListener& listener);
    void UnSubscribleTag(KeyOrId node, std::string_view tag, const ReddotListener& listener);

    /// Sets the tag's count to 1 or 0. A number in place of the flag does not compile.
    void Mark(KeyOrId node, std::same_as<bool> auto state, std::string_view tag) {
        Mark(node, state ? 1 : 0, tag, true);
    }
    void Mark(KeyOrId node, int delta, std::string_view tag, bool reset);
    void ClearTag(KeyOrId node, std::string_view tag);
    void ClearAllTag(KeyOrId node);
    /// Clears every leaf.
    void Reset();

    /// Null, after a logged error, when there is none.
    ReddotNode* GetNodeByKey(std::string_view key) const;
    ReddotNode* GetNodeById(int id) const;
    /// False gives "" and 0.
    bool FindKey(int id, std::string& key) const;
    bool FindId(std::string_view key, int& id) const;

    void PrintAllData() const;

    void OnLoaded(Engine::ReadContext& context) override;

private:
    ReddotNode* Find(KeyOrId node) const;

    std::map<std::string, int, std::less<>> keyMap_;
    std::map<int, std::string> idMap_;
};
