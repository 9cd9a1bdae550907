/*
 * Builds small graphs of badge nodes from generated JSON assets and checks how a count marked on a
 * leaf climbs to its parents, and which listeners hear of it in which order. Recorders write what
 * they are told into one list, and taking that list empties it. Counts are kept per tag on the
 * leaves, and a node's total sums up what lies below it along every path.
 */
#include <climits>

#include "engine/scene/resources.h"
#include "framework/widgets/badges/reddot_graph.h"
#include "support/world.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Badges : Testing::World {
    struct Point {
        std::string key;
        int id;
        std::vector<std::string> parents;
    };

    // The key doubles as the node id in the asset, so keys must differ within one call. A parent
    // becomes an edge from its "child" port to the "parent" port of the point: {"mail", 2,
    // {"home"}} gives home.child to mail.parent. The running number keeps a second graph from
    // overwriting the file of the first.
    std::shared_ptr<ReddotGraph> Load(const std::vector<Point>& points) {
        Json::Array nodes;
        Json::Array edges;
        for (const auto& [key, id, parents] : points) {
            nodes.push_back(Json::Object{
                {"id", key}, {"type", "ReddotNode"}, {"fields", Json::Object{{"key", key}, {"numberKey", id}}}});
            for (const auto& parent : parents) {
                edges.push_back(Json::Object{{"from", parent + ".child"}, {"to", key + ".parent"}});
            }
        }
        const std::string file = "badges" + ToText(++files) + ".asset";
        data.Write(file, Json(Json::Object{{"type", "ReddotGraph"}, {"nodes", nodes}, {"edges", edges}}).Dump());
        return Resources::Library().Load<ReddotGraph>(file);
    }

    ReddotListener Recorder(const std::string& name) {
        return [this, name](bool active, int count) {
            EXPECT_EQ(active, count > 0);
            heard.push_back(name + "=" + ToText(count));
        };
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    int Total(std::string_view key) const { return tree->GetNodeByKey(key)->TotalCount(); }

    // This has to stay above `tree`, whose initialiser calls Load and counts it up. Members are
    // initialised in the order of their declaration.
    int files = 0;
    std::vector<std::string> heard;
    std::shared_ptr<ReddotGraph> tree = Load({{"home", 1, {}},
                                              {"mail", 2, {"home"}},
                                              {"shop", 3, {"home"}},
                                              {"inbox", 0, {"mail"}},
                                              {"gift", 5, {"mail", "shop"}}});
};

TEST_F(Badges, AChangeIsToldToTagsAndThenTotalsFromTheLeafUp) {
    tree->Mark("inbox", 2, "a", false);
    for (const std::string key : {"home", "mail", "inbox"}) {
        tree->Subscrible(key, Recorder(key));
        tree->SubscribleTag(key, "b", Recorder(key + ".b"));
    }
    // Subscribing calls the listener at once with the present count, here 2 in total and 0 for tag
    // "b".
    EXPECT_THAT(Heard(), ElementsAre("home=2", "home.b=0", "mail=2", "mail.b=0", "inbox=2", "inbox.b=0"));
    tree->Mark("inbox", 3, "b", false);
    // The flag false adds to the tag, so the total is 2 + 3 = 5. Tag listeners are told from the
    // leaf up, and then the listeners of totals.
    EXPECT_THAT(Heard(), ElementsAre("inbox.b=3", "mail.b=3", "home.b=3", "inbox=5", "mail=5", "home=5"));
    tree->ClearTag("inbox", "a");
    EXPECT_THAT(Heard(), ElementsAre("inbox=3", "mail=3", "home=3"));
    tree->Mark("inbox", 0, "b", false);
    // Tag "a" is already at 0 and cannot go below, so nothing changes and nobody is told.
    tree->Mark("inbox", -1, "a", false);
    EXPECT_THAT(Heard(), IsEmpty());
    tree->Reset();
    EXPECT_THAT(Heard(), ElementsAre("inbox.b=0", "mail.b=0", "home.b=0", "inbox=0", "mail=0", "home=0"));
}

TEST_F(Badges, CountsStayBetweenZeroAndTheLargestAndASharedLeafCountsOnEachPath) {
    tree->Mark("gift", 2, "", false);
    // "gift" hangs under both "mail" and "shop", so its 2 reaches "home" twice.
    EXPECT_EQ(Total("home"), 4);
    // The empty tag and "__undefined__" are one and the same: the -5 meets the 2 marked above and
    // stops at 0.
    tree->Mark("gift", -5, "__undefined__", false);
    EXPECT_EQ(Total("home"), 0);
    tree->Mark("gift", INT_MAX, "", true);
    tree->Mark("gift", 1, "", false);
    tree->Mark("gift", true, "other");
    EXPECT_EQ(Total("gift"), INT_MAX);
    EXPECT_EQ(Total("home"), INT_MAX);
    // Marking false sets the tag to 0 whatever it held. The 1 under "other" remains and counts on
    // both paths, which gives 2.
    tree->Mark("gift", false, "");
    EXPECT_EQ(Total("home"), 2);
}

TEST_F(Badges, AListenerMayMarkSubscribeAndUnsubscribeWhileItIsTold) {
    const ReddotListener leaving = Recorder("leaving");
    tree->Subscrible("inbox", [&](bool, int count) {
        if (count != 1) return;
        tree->UnSubscrible("inbox", leaving);
        tree->Subscrible("inbox", Recorder("late"));
        tree->Mark("inbox", 5, "new", false);
    });
    tree->Subscrible("inbox", leaving);
    tree->Subscrible("inbox", Recorder("staying"));
    tree->UnSubscrible("mail", leaving);
    Heard();
    tree->Mark("inbox", true, "");
    // The first listener hears 1, adds "late", which is told 1 at once, and marks 5 more. That
    // inner round tells 6 to "staying" and "late", and the outer round does not go on to tell
    // "staying" the outdated 1.
    EXPECT_THAT(Heard(), ElementsAre("late=1", "staying=6", "late=6"));
    EXPECT_EQ(Total("home"), 6);

    tree->SubscribleTag("inbox", "new", [&](bool active, int) {
        if (!active) tree->Mark("inbox", 4, "", true);
    });
    tree->ClearAllTag("inbox");
    EXPECT_EQ(Total("home"), 4);

    // Here the listener drops the test's reference to the graph in the middle of its Reset, so
    // `tree` must not be used after this.
    tree->Subscrible("inbox", [&](bool active, int) {
        if (!active) tree.reset();
    });
    tree->Reset();
}

TEST_F(Badges, IdsWorkAfterInitAndOnlyAboveZero) {
    tree->Mark(5, true, "");
    EXPECT_EQ(Total("gift"), 0);
    tree->Init();
    const ReddotListener listener = Recorder("shop");
    tree->SubscribleTag(3, "a", listener);
    tree->Mark(5, true, "a");
    tree->UnSubscribleTag("shop", "a", listener);
    tree->ClearAllTag(5);
    // Id 0 marks nothing, although "inbox" has that id and FindId returns it.
    tree->Mark(0, true, "");
    EXPECT_THAT(Heard(), ElementsAre("shop=0", "shop=1"));
    EXPECT_EQ(Total("home"), 0);
    int id = -1;
    EXPECT_TRUE(tree->FindId("inbox", id) && id == 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Badges, MisuseIsLoggedAndChangesNothing) {
    tree->Mark("inbox", true, "");
    tree->Mark("mail", 3, "", true);
    tree->ClearTag("mail", "");
    tree->ClearAllTag("mail");
    tree->Mark("nowhere", true, "");
    EXPECT_EQ(tree->GetNodeById(9), nullptr);
    EXPECT_EQ(Total("mail"), 1);
    // The errors come in the order of the five wrong calls. The total of 1 is the mark on the leaf
    // "inbox".
    EXPECT_THAT(
        log.Errors(),
        ElementsAre(HasSubstr("不允许标记非叶子节点 节点key为mail"), HasSubstr("不允许清除非叶子节点 节点key为: mail"),
                    HasSubstr("不允许清除非叶子节点 节点key为mail"), HasSubstr("no node which key is 'nowhere'"),
                    HasSubstr("no node which id is '9'")));
}

TEST_F(Badges, ACycleIsRefusedOnLoadAndADuplicateIdByInit) {
    EXPECT_THAT(Testing::FailureOf([&] { Load({{"top", 1, {}}, {"a", 2, {"top", "b"}}, {"b", 3, {"a"}}}); }),
                HasSubstr("'a' lies on or below a cycle"));
    const auto twice = Load({{"a", 7, {}}, {"b", 7, {}}});
    EXPECT_THROW(twice->Init(), ContentError);
    // The duplicate passes the load and fails in Init, and the first node keeps the id.
    EXPECT_EQ(twice->GetNodeById(7)->key, "a");
}

}  // namespace
