/*
 * Keeps the counts of one badge node and carries changes up to its parents. Marking or clearing a
 * leaf sets the count of a tag, tells that tag's listeners and lets the parents sum the same tag
 * again; then the total climbs in the same way. Listeners run in the middle of this and may change
 * counts themselves, so sums are taken afresh from the leaves.
 */
#include "framework/widgets/badges/reddot_node.h"

#include <algorithm>
#include <limits>

#include "framework/core/logs/log.h"

using namespace Engine;
using namespace Framework;

KAVEL_NODE(ReddotNode, "Reddot/")

namespace {

// Adds in 64 bits, so nothing overflows before the clamp: 3 and -5 give 0, and the largest int
// plus 1 stays the largest int.
int AddCounts(int count, int delta) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + delta, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void ReddotNode::Tag::SetCount(int count) {
    // An unchanged count ends the climb, so nodes further up are not told for nothing.
    if (count == count_) return;
    // A listener may release the graph, and with it this tag and the parents that the loop still
    // needs.
    const auto graph = node.KeepGraphAlive();
    count_ = count;
    activeListeners.Tell(count);
    for (ReddotNode* above : node.parents_) above->GetTag(name).SetCount(above->CalcTagCount(name));
}

ReddotNode::ReddotNode() {
    AddInput("parent", "Parent");
    AddOutput("child", "Child");
}

void ReddotNode::Init() {
    totalCount_ = 0;
    parents_ = ConnectedNodes<ReddotNode>(PortDirection::Input, "parent");
    // An empty list makes the node a leaf, so before this has run a new node passes for one.
    children_ = ConnectedNodes<ReddotNode>(PortDirection::Output, "child");
}

void ReddotNode::Mark(int delta, std::string_view tagName, bool reset) {
    if (!IsLeafNode()) return Log::Reddot().E("不允许标记非叶子节点 节点key为{0}", key);
    Tag& tag = GetTag(tagName);
    // With a count of 5 and a delta of 1, `reset` gives 1 and otherwise the result is 6.
    const int count = AddCounts(reset ? 0 : tag.Count(), delta);
    if (count == tag.Count()) return;
    const auto graph = KeepGraphAlive();
    tag.SetCount(count);
    // Summed only now, to take in what the tag's listeners have marked meanwhile.
    SetTotalCount(CalcTotalCount());
}

void ReddotNode::ClearTag(std::string_view tagName) {
    if (!IsLeafNode()) return Log::Reddot().E("不允许清除非叶子节点 节点key为: {0}", key);
    const auto graph = KeepGraphAlive();
    GetTag(tagName).SetCount(0);
    SetTotalCount(CalcTotalCount());
}

void ReddotNode::ClearAllTag() {
    if (!IsLeafNode()) return Log::Reddot().E("不允许清除非叶子节点 节点key为{0}", key);
    const auto graph = KeepGraphAlive();
    for (Tag& tag : tagInfos_) tag.SetCount(0);
    SetTotalCount(CalcTotalCount());  // Not 0 when a listener has marked meanwhile.
}

void ReddotNode::Subscrible(const ReddotListener& listener) {
    // Added before the first call, so a change that the listener makes in that call reaches it
    // too.
    activeListeners.Add(listener);
    listener.Tell(totalCount_);
}

void ReddotNode::SubscribleTag(std::string_view tagName, const ReddotListener& listener) {
    Tag& tag = GetTag(tagName);
    tag.activeListeners.Add(listener);
    listener.Tell(tag.Count());
}

void ReddotNode::UnSubscribleTag(std::string_view tagName, const ReddotListener& listener) {
    GetTag(tagName).activeListeners.Remove(listener);
}

void ReddotNode::PrintAllData() const {
    if (tagInfos_.empty()) Log::Reddot().I(" Key: {0}, KeyNumber: {1}, TotalCount: {2} ", key, numberKey, totalCount_);
    for (const Tag& tag : tagInfos_) {
        Log::Reddot().I(" Key: {0}, KeyNumber: {1}, TotalCount: {2}, Tag: {3}, TagCount:{4} ", key, numberKey,
                        totalCount_, tag.name, tag.Count());
    }
}

// Relies on Mark and the two clearing methods to keep the graph alive while listeners run.
void ReddotNode::SetTotalCount(int count) {
    if (count == totalCount_) return;
    totalCount_ = count;
    activeListeners.Tell(count);
    for (ReddotNode* above : parents_) above->SetTotalCount(above->CalcTotalCount());
}

int ReddotNode::CalcTotalCount() const {
    int sum = 0;
    // The tags of an inner node are sums of its leaves already; adding them would count those
    // twice.
    if (IsLeafNode()) {
        for (const Tag& tag : tagInfos_) sum = AddCounts(sum, tag.Count());
    }
    for (const ReddotNode* below : children_) sum = AddCounts(sum, below->CalcTotalCount());
    return sum;
}

int ReddotNode::CalcTagCount(std::string_view tagName) {
    if (IsLeafNode()) return GetTag(tagName).Count();
    int sum = 0;
    for (ReddotNode* below : children_) sum = AddCounts(sum, below->CalcTagCount(tagName));
    return sum;
}

ReddotNode::Tag& ReddotNode::GetTag(std::string_view tagName) {
    if (tagName.empty()) tagName = "__undefined__";
    const auto found = std::ranges::find(tagInfos_, tagName, &Tag::name);
    // Even a subscription or a sum creates a missing tag, at 0. The list never moves its elements,
    // so references to other tags stay valid.
    return found != tagInfos_.end() ? *found : tagInfos_.emplace_back(*this, tagName);
}
