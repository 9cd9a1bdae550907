/*
 * Checks a list and a tree that make views just for the entries in sight and reuse them while
 * scrolling. Both are spawned from one JSON template, into which a test puts the adapter's fields
 * and the item width. Data goes in through the adapter, a step of the world lays it out, and the
 * tests then look at displayed indices, selection, placement on screen or the calls that reach
 * delegates. Delegates belong to a view and not to an entry, so they keep working when that view
 * is given another entry.
 */
#include <map>
#include <numeric>

#include "engine/ui/ui_world.h"
#include "framework/widgets/lists/list_view_adapter.h"
#include "framework/widgets/lists/tree_view_adapter.h"

namespace {

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The value of an entry equals its index, so the same vector serves as data and as the expected
// indices.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// Lists that show 300 by 300 around the middle of the screen, with items 100 high.
class Lists : public UiWorld {
protected:
    template <class List>
    Ref<List> Build(const std::string& list, const std::string& view, int itemWidth = 300) {
        // `list` and `view` are pieces of JSON pasted into the component objects. They have to
        // name the type and must have no comma at either end.
        const std::string json = R"({ "name": "List", "rect": { "sizeDelta": [300, 300] },
            "components": [{ "type": "Image" }, { "type": "ScrollView", "content": "Content", "viewport": "/",
                                                  "horizontal": false },
                           { "scrollView": "/", "defaultItem": "Item", )" +
                                 list + R"( }],
            "children": [{ "name": "Content", "rect": {}, "children": [
                { "name": "Item", "rect": { "sizeDelta": [)" +
                                 std::to_string(itemWidth) + R"(, 100] },
                  "components": [{ "type": "Image" }, { "ComponentParent": "Body", "stateSelected": "On", )" +
                                 view + R"( }],
                  "children": [{ "name": "Body", "rect": {}, "components": [{ "type": "Animation" }] },
                               { "name": "On", "rect": {} }, { "name": "Arrow", "rect": {} }] }] }] })";
        return Spawn(json, canvas->GetTransform())->GetComponent<List>();
    }
    Ref<ListViewAdapter> BuildList(int count, int itemWidth = 300) {
        const auto list =
            Build<ListViewAdapter>(R"("type": "ListViewAdapter")", R"("type": "ListViewComponentAdapter")", itemWidth);
        list->AddDataRange(Numbers(count));
        // Views exist only after the layout of this step, so tests can call ViewOf as soon as the
        // list is returned.
        Step();
        return list;
    }
    // By default the load effect is off, so that rows show at once. Fields passed by a test
    // replace this setting as well.
    Ref<TreeViewAdapter> BuildTree(const std::string& fields = R"("useLoadEffect": false)") {
        return Build<TreeViewAdapter>(R"("type": "TreeViewAdapter", )" + fields,
                                      R"("type": "TreeViewComponentAdapter", "arrow": "Arrow", "indented": "Body")");
    }
    static bool Shows(Ref<ItemView> view, std::string_view part) {
        return view->GetTransform().Find(part)->Owner().ActiveSelf();
    }

    static constexpr Vector2 kMiddle{360, 640};
};

TEST_F(Lists, OnlyTilesInSightHaveViewsAndThoseAreUsedAgain) {
    const auto list = BuildList(100'000, 150);
    // Items 150 wide make two columns in 300, and three rows of 100 fit the height, hence six
    // views for 100,000 entries.
    EXPECT_EQ(list->DisplayedIndices(), Numbers(6));
    // Entry 3 is in the second column and row: 210 + 150 = 360 and 490 + 100 = 590.
    EXPECT_THAT(Place(list->ViewOf(3)->Owner()), IsAt(360, 590, 150, 100));

    // Pointer y grows upwards, while Place measures downwards. This drag therefore pushes the
    // content up and scrolls towards later entries.
    Drag(kMiddle, kMiddle + Vector2(0, 500));
    StepSeconds(1);
    EXPECT_GT(list->DisplayedIndices().front(), 10);
    list->ScrollToItem(501);
    EXPECT_THAT(Place(list->ViewOf(501)->Owner()), IsAt(360, 490, 150, 100));
    list->ScrollToBottom();
    EXPECT_EQ(list->DisplayedIndices().back(), 99'999);
    // The template item itself is the 1, and 8 views are four rows of two, which is what a partly
    // scrolled window can touch.
    EXPECT_LE(list->scrollView->content->ChildCount(), 1 + 8);

    // The arguments are a start and a count: 99,998 entries from index 2 on leave the first two,
    // and the list has to come back from its far end.
    list->RemoveDataRange(2, 99'998);
    EXPECT_THAT(list->DisplayedIndices(), ElementsAre(0, 1));
}

TEST_F(Lists, TapsSelectAndASelectionStaysWithItsEntry) {
    const auto list = BuildList(10);
    Tap(list->ViewOf(0)->Owner());
    Tap(list->ViewOf(2)->Owner());
    EXPECT_EQ(list->GetSelectedData<int>(), 2);
    EXPECT_FALSE(Shows(list->ViewOf(0), "On"));
    EXPECT_TRUE(Shows(list->GetItemComponent(), "On"));

    list->multipleSelect = true;
    // Both 8 and 9 match, but just the first match is selected. Entry 2 is kept from the single
    // selection before.
    list->Select<int>([](int number) { return number > 7; }, true);
    list->Select(Value(1), true);
    Tap(list->ViewOf(3)->Owner());
    Tap(list->ViewOf(3)->Owner());
    // The second tap on 3 took it out again. The order is that of selecting, not of the indices.
    EXPECT_THAT(list->GetAllSelectedData<int>(), ElementsAre(2, 8, 1));
    list->RemoveDataRange(0, 2);
    // Entries 0 and 1 are gone, and the selected 1 with them. The others move up by two, from 2 to
    // 0 and from 8 to 6.
    EXPECT_THAT(list->SelectedIndices(), ElementsAre(0, 6));
    list->ScrollToTop();
    EXPECT_TRUE(Shows(list->ViewOf(0), "On"));
    EXPECT_FALSE(Shows(list->ViewOf(2), "On"));

    list->DeselectAll();
    list->SelectLastSelectedIndex();
    EXPECT_THAT(list->SelectedIndices(), ElementsAre(0));
    list->Clear();
    list->SelectLastSelectedIndex();
    EXPECT_THAT(list->SelectedIndices(), IsEmpty());
    EXPECT_THROW(list->Select(0, false), IndexError);
}

TEST_F(Lists, DataIsFoundByValueAndRemovedByIdentity) {
    struct Hero {
        int id = 0;
        bool operator==(const Hero&) const = default;
    };
    const auto list = BuildList(0);
    const Value seven = 7;
    const auto hero = std::make_shared<Hero>(Hero{3});
    const auto twin = std::make_shared<Hero>(Hero{3});
    list->AddDataRange(std::vector<Value>{"text", seven, hero, nullptr});
    // A null on its own is not added, whereas the one within the range is, which makes four
    // entries.
    list->AddData(nullptr);

    EXPECT_EQ(list->GetIndex(7), 1);
    // The type has to match as well as the value, so a float 7 does not find the int.
    EXPECT_EQ(list->GetIndex(7.f), -1);
    EXPECT_EQ(list->GetIndex(twin), 2);
    EXPECT_EQ(list->GetIndex(nullptr), -1);
    EXPECT_EQ(list->GetIndex([](const Value& data) { return !data; }), 3);
    // Looking up goes by equality, but removing needs the very same object: a fresh 7 and the
    // equal twin remove nothing, while `seven` and `hero` do so below.
    list->RemoveData(7);
    list->RemoveData(twin);
    // Three entries from index 2 would pass the end of four, so none is removed.
    list->RemoveDataRange(2, 3);
    EXPECT_EQ(list->ItemCount(), 4);

    EXPECT_THAT(list->GetDataSource<int>(), ElementsAre(0, 7, 0, 0));
    // The text and the hero are logged as failures and read as 0. The null also reads as 0, but
    // without a log.
    EXPECT_EQ(log.Count("ListViewAdapter Get Data Fail, Source Type:"), 2);
    EXPECT_THROW(list->GetData<int>(4), IndexError);
    list->RemoveData(seven);
    list->RemoveData(hero);
    EXPECT_EQ(list->ItemCount(), 2);
}

TEST_F(Lists, UpdateDataReplacesInPlaceAndForcesTheViews) {
    const auto list = BuildList(5);
    std::vector<int> forced;
    list->GetItemComponent(0)->RegisterDelegate(
        [&](const auto& entry, bool force) {
            if (force) forced.push_back(entry->data.template As<int>());
        },
        {}, {});
    list->UpdateData(std::vector{10, 11, 12});
    EXPECT_THAT(list->GetDataSource<int>(), ElementsAre(10, 11, 12));
    list->UpdateData(std::vector{1, 2, 3, 4});
    EXPECT_THAT(list->GetDataSource<int>(), ElementsAre(1, 2, 3, 4));
    list->UpdateData(std::vector<std::string>(4, "other"));
    // The last 1 comes from the update with strings: data of another type is not taken over, but
    // the view is bound again by force with what it had.
    EXPECT_THAT(forced, ElementsAre(10, 1, 1));
    list->UpdateData(std::vector<int>());
    EXPECT_EQ(list->ItemCount(), 0);
}

TEST_F(Lists, DelegatesGetTheKeptEntryAndTheLoadEffectPlaysOnceUntilCleared) {
    const auto list = BuildList(20);
    std::vector<std::string> calls;
    const auto view = list->GetItemComponent(2);
    view->RegisterDelegate(
        [&](const auto& entry, bool) {
            calls.push_back(Format("{0:0.00} {1}", entry->delay, entry->playAnimation ? "play" : "still"));
        },
        [&](bool) { calls.emplace_back("recycle"); }, [&] { calls.emplace_back("cache"); });
    view->RegisterLifeCycleDelegate({}, {}, [&](int id) { calls.push_back(std::to_string(id)); });
    list->UpdateView();
    list->DoEvent(5);
    list->Clear();
    list->AddDataRange(Numbers(3));
    Step();
    list->RemoveAllData();
    Step();
    // The entry for index 2 plays its effect once and is then still. Clear recycles the view and
    // lets the effect play again for new data, while RemoveAllData puts the view in the cache.
    EXPECT_THAT(calls, ElementsAre("0.09 play", "0.09 still", "5", "recycle", "0.09 play", "cache"));
    EXPECT_EQ(view->owner, list);
}

TEST_F(Lists, PullingPastAnEndIsReportedOnRelease) {
    const auto list = BuildList(5);
    float down = 0, up = 0;
    int atBottom = 0;
    list->OnDragDown.Subscribe([&](float pull) { down = pull; });
    list->OnDragUp.Subscribe([&](float pull) { up = pull; });
    list->OnDragToBottom.Subscribe([&] { ++atBottom; });
    // Downwards at the top end, as pointer y grows upwards. The pull reported is how far the
    // content gave way, 74.4, and not the way of the finger.
    Drag(kMiddle, kMiddle - Vector2(0, 200));
    EXPECT_NEAR(down, 74.4, 0.1);  // 180 pixels against the rubber band.
    EXPECT_EQ(atBottom, 0);
    list->ScrollToBottom();
    Drag(kMiddle, kMiddle + Vector2(0, 200));
    EXPECT_NEAR(up, 74.4, 0.1);
    // This event is raised repeatedly during one pull, so a handler must not take it for one call
    // per drag.
    EXPECT_GT(atBottom, 5);
}

TEST_F(Lists, ADelegateMayEmptyOrDestroyTheListWhileItIsBound) {
    const auto list = BuildList(9);
    std::function<void()> action;
    list->GetItemComponent(0)->RegisterDelegate(
        [&](const auto&, bool) {
            // The action is still empty while the delegate is registered, so a binding at that
            // point does nothing.
            if (action) action();
        },
        {}, {});
    // The list is emptied while it goes through its views to bind them, so the loop must cope with
    // losing them.
    action = [&] { list->RemoveAllData(); };
    list->UpdateView();
    EXPECT_THAT(list->DisplayedIndices(), IsEmpty());
    // View 0 is used again for the new data, so its delegate now destroys the list during the next
    // binding.
    action = [&] { DestroyImmediate(list->GetTransform().Owner()); };
    list->AddDataRange(Numbers(9));
    Step(2);
    EXPECT_FALSE(list);
}

TEST_F(Lists, WithoutADefaultItemTheyOnlySaySo) {
    // Neither adding nor clearing may fail without a template item. The message comes once for
    // each adapter.
    Box({})->AddComponent<ListViewAdapter>()->AddData(1);
    Box({})->AddComponent<TreeViewAdapter>()->Clear();
    Step(2);
    EXPECT_EQ(log.Count("TileView StartError, Please Set DefaultItem In Prefabs!"), 2);
}

TEST_F(Lists, ATreeExpandsOnATapAndKeepsItsSelection) {
    const auto tree = BuildTree();
    tree->AddDataRange(std::map<int, std::vector<int>>{{10, {11, 12}}}, false, true);
    tree->AddNode(20, 2, std::vector<Value>{21}, -1);
    // Position 5 is past the end and appends, as -1 does. Without children the row has no arrow.
    tree->AddNode(30, 2, std::nullopt, 5);
    Step();
    const auto rows = [&] {
        std::vector<std::string> texts;
        for (const int index : tree->DisplayedIndices()) {
            const auto& item = tree->GetItemComponent(index)->Node()->item;
            texts.push_back(Format("{0}/{1}", item->data.As<int>(), item->templateIndex));
        }
        return texts;
    };
    EXPECT_THAT(rows(), ElementsAre("10/0", "20/2", "30/2"));
    EXPECT_TRUE(Shows(tree->ViewOf(1), "Arrow"));
    EXPECT_FALSE(Shows(tree->ViewOf(2), "Arrow"));

    int bound = 0;
    tree->GetItemComponent(2)->OnSetData = [&](const auto& item, Ref<Transform>) {
        bound = item->data.template As<int>();
    };
    Tap(tree->ViewOf(1)->Owner());
    // A child takes the template after its parent's, 2 + 1 = 3. The window holds three rows, so 30
    // is pushed out of sight.
    EXPECT_THAT(rows(), ElementsAre("10/0", "20/2", "21/3"));
    EXPECT_EQ(bound, 21);
    EXPECT_EQ(tree->ViewOf(2)->GetTransform().Child(0).LocalPosition().x, 30);

    const auto first = (*tree->Nodes())[0];
    first->SetExpanded(true);
    // The tap selected 20 at index 1. Opening 10 puts 11 and 12 before it, and the selection moves
    // along to 3.
    EXPECT_EQ(tree->SelectedIndex(), 3);
    (*first->nodes)[0]->SetVisible(false);
    // A node added to its own children gives no row, or a second 10 would follow 12.
    first->nodes->Add(first);
    EXPECT_THAT(rows(), ElementsAre("10/0", "12/1", "20/2"));
    first->nodes->Clear();
    tree->Clear();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(tree->SelectedIndex(), -1);
}

TEST_F(Lists, TreeRowsComeInAtMostHalfASecondApart) {
    // The delay of 0.8 is cut to 0.5 for each row, so row 2 appears after 1.0 seconds and not
    // after 1.6. The checks at 0.9 and 1.1 lie on either side.
    const auto tree = BuildTree(R"("loadEffectDelay": 0.8)");
    for (int i = 0; i < 3; ++i) tree->AddNode(i, 0, std::nullopt, -1);
    StepSeconds(0.9);
    EXPECT_TRUE(Shows(tree->ViewOf(1), "Body"));
    EXPECT_FALSE(Shows(tree->ViewOf(2), "Body"));
    StepSeconds(0.2);
    EXPECT_TRUE(Shows(tree->ViewOf(2), "Body"));
    tree->PlayLoadAnimation();
    DestroyImmediate(tree->GetTransform().Owner());
    // Runs past the time when the rows would have appeared, so a reveal left over from the
    // destroyed tree would show itself.
    StepSeconds(1.1);
}

}  // namespace
