#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/graph_node.h"
#include "framework/widgets/badges/reddot_listeners.h"

enum class LifeType { E_NORMAL, E_ONCE_DAY, E_ONCE_LOGIN };
KAVEL_ENUM(LifeType, E_NORMAL, E_ONCE_DAY, E_ONCE_LOGIN)

/// One badge point. Leaves are marked; an inner node holds the sums of what is below it, for each tag and in total,
/// and a sum too large for an `int` stays at the largest. A change is told first to the tag's listeners and then to the
/// total's, each from the leaf upwards, inside the call that made it.
class ReddotNode : public Engine::GraphNode {
public:
    /// The count of one tag on one node.
    class Tag {
    public:
        Tag(ReddotNode& owner, std::string_view tagName) : name(tagName), node(owner) {}

        const std::string name;
        ReddotListeners activeListeners;
        ReddotNode& node;

        int Count() const { return count_; }
        void SetCount(int count);

    private:
        int count_ = 0;
    };

    std::string key;
    int numberKey = 0;                       ///< Only ids above 0 can be looked up.
    LifeType lifeType = LifeType::E_NORMAL;  ///< For game logic; the tree does not read it.
    std::string parent;                      ///< These two only name the ports.
    std::string child;
    ReddotListeners activeListeners;

    KAVEL_FIELDS(ReddotNode, key, numberKey, lifeType, parent, child)

    ReddotNode();

    /// Links the node to its neighbours, when the graph is loaded.
    void Init();
    /// The total count, as an `int`.
    std::any GetValue(const Engine::NodePort&) const override { return totalCount_; }

    int TotalCount() const { return totalCount_; }
    bool IsLeafNode() const { return children_.empty(); }

    /// Adds `delta` to the tag's count, or sets it when `reset`; never below 0. The empty name is "__undefined__".
    /// On an inner node these three only log an error.
    void Mark(int delta, std::string_view tagName, bool reset);
    void ClearTag(std::string_view tagName);
    void ClearAllTag();

    /// A new listener is called at once.
    void Subscrible(const ReddotListener& listener);
    void UnSubscrible(const ReddotListener& listener) { activeListeners.Remove(listener); }
    void SubscribleTag(std::string_view tagName, const ReddotListener& listener);
    void UnSubscribleTag(std::string_view tagName, const ReddotListener& listener);

    void PrintAllData() const;

private:
    void Enable() override { Init(); }
    void SetTotalCount(int count);
    int CalcTotalCount() const;
    int CalcTagCount(std::string_view tagName);
    Tag& GetTag(std::string_view tagName);

    std::vector<ReddotNode*> children_;
    std::vector<ReddotNode*> parents_;
    std::list<Tag> tagInfos_;  ///< A listener may add one while they are walked.
    int totalCount_ = 0;
};
