/*
 * Checks the sorting orders and layers that components derive from a canvas, and the clip
 * rectangles that a list item passes on. `UIAutoSortOrder` followers listen to a trigger on their
 * canvas, so a test changes the order through that trigger and reads the results at once. The
 * other sorters are called directly. Most expected orders are sums of the canvas's order, an
 * offset and the node's own starting order, with the fixture's canvas at 100.
 */
#include "framework/effects/sorting/list_item_mask_helper.h"
#include "framework/effects/sorting/observable_sorting_order_trigger.h"
#include "framework/effects/sorting/sort_canvas_child_order.h"
#include "framework/effects/sorting/ui_auto_sort_order.h"
#include "framework/effects/sorting/ui_effect_component.h"
#include "screen_fixture.h"

namespace {

using namespace Engine;
using namespace Testing;

class Sorting : public ScreenFixture {
protected:
    // A renderer takes precedence over a canvas on the same node, and the node must have one of
    // the two.
    static int OrderOf(std::string_view name) {
        const Ref<Renderer> renderer = On<Renderer>(name);
        return renderer ? renderer->SortingOrder() : On<Canvas>(name)->SortingOrder();
    }
    // The fixture's template has no such component on "Screen"; a follower that has started puts
    // it there, so call this after a step.
    static Ref<ObservableSortingOrderTrigger> Trigger() { return On<ObservableSortingOrderTrigger>("Screen"); }
};

// Covers a renderer, a canvas, a bare rectangle and a follower nested below another follower's
// canvas.
TEST_F(Sorting, NodesFollowTheirCanvasAndPassItOnToTheirOwnFollowers) {
    const auto sorter = Add(R"({'name': 'Sorter', 'rect': {}, 'components': [
        {'type': 'UIAutoSortOrder', 'UiSortOrderOffset': 10, 'SceneObjectLists': ['Spark', 'Panel', 'Bare']}], 'children': [
        {'name': 'Spark', 'components': [{'type': 'SpriteRenderer', 'sortingOrder': 3, 'sortingLayer': 'Top'}]},
        {'name': 'Bare', 'rect': {}},
        {'name': 'Panel', 'rect': {}, 'components': [{'type': 'Canvas', 'overrideSorting': true, 'sortingOrder': 5}],
         'children': [{'name': 'Inner', 'components': [{'type': 'UIAutoSortOrder', 'AutoFindChild': true}], 'children': [
            {'name': 'Glow', 'components': [{'type': 'SpriteRenderer', 'sortingOrder': 1}]}]}]}]})");
    const auto orders = [] {
        return std::vector{OrderOf("Spark"), OrderOf("Panel"), OrderOf("Bare"), OrderOf("Glow")};
    };
    Step();
    // Each is 100 + 10 + its own order: 3, 5 and 0. Glow counts from Panel instead, 115 + 1, so
    // Panel has to be settled first.
    EXPECT_THAT(orders(), testing::ElementsAre(113, 115, 110, 116));
    EXPECT_EQ(On<Renderer>("Spark")->SortingLayerName(), "Default");
    // The bare rectangle was given a canvas so that it could be sorted, with three extra channels
    // switched on.
    EXPECT_EQ(On<Canvas>("Bare")->ExtraChannels(), 7);

    std::vector<int> published;
    Trigger()->OnSortingOrderChangedAsObservable().Subscribe([&](int order) { published.push_back(order); });
    // Disabling does not unsubscribe the sorter, as the orders below still move by 100.
    sorter->GetComponent<UIAutoSortOrder>()->SetEnabled(false);
    Trigger()->SetSortingOrder(200);
    // The repeated value is not published again.
    Trigger()->SetSortingOrder(200);
    EXPECT_THAT(orders(), testing::ElementsAre(213, 215, 210, 216));
    EXPECT_THAT(published, testing::ElementsAre(200));

    // Only destroying the sorter ends the subscription, so Spark keeps 213 when the canvas goes to
    // 300.
    DestroyImmediate(sorter->GetComponent<UIAutoSortOrder>());
    Trigger()->SetSortingOrder(300);
    EXPECT_EQ(OrderOf("Spark"), 213);
}

TEST_F(Sorting, ASorterWhoseTriggerIsGoneFollowsTheNextCanvasItIsEnabledUnder) {
    const auto node = AddWith<Renderer>("{'type': 'SpriteRenderer'}, {'type': 'UIAutoSortOrder'}");
    const auto other = AddWith<Canvas>("{'type': 'Canvas', 'overrideSorting': true, 'sortingOrder': 7}");
    // Switching the node off and on again is what gives its sorter a chance to look for a canvas.
    const auto move = [&] {
        node->Owner().SetActive(false);
        node->GetTransform().SetParent(other->GetTransform());
        node->Owner().SetActive(true);
    };
    Step();
    move();
    // The first trigger is still alive, so the sorter stays with it despite its new parent.
    EXPECT_EQ(node->SortingOrder(), 100);

    bool told = false;
    Trigger()->OnDestroyAsObservable().Subscribe([&] { told = true; });
    DestroyImmediate(Trigger());
    // The parent is already right; with the trigger gone, enabling now binds to the canvas at 7.
    move();
    EXPECT_TRUE(told);
    EXPECT_EQ(node->SortingOrder(), 7);
}

TEST_F(Sorting, MistakesInContentAreLoggedOrHarmless) {
    // The list holds a missing entry, a duplicate, and the sorter itself, which has neither a
    // renderer nor a rectangle.
    Add(R"({'name': 'Sorter', 'components': [{'type': 'UIAutoSortOrder', 'SceneObjectLists': ['A', null, 'A', '.']}],
        'children': [{'name': 'A', 'components': [{'type': 'SpriteRenderer', 'sortingOrder': 2}]}]})");
    Spawn(R"({"name": "Lost", "components": [{"type": "SpriteRenderer"}, {"type": "UIAutoSortOrder"}]})");
    // This sorter is told to follow the canvas on its own node. Writing the new order back must
    // not set off another round.
    AddWith<Canvas>(R"({'type': 'Canvas', 'overrideSorting': true},
        {'type': 'UIAutoSortOrder', 'Canvas': '.', 'UiSortOrderOffset': 1})");
    Step();
    On<ObservableSortingOrderTrigger>("Node")->SetSortingOrder(50);

    // 50 + 1, with the offset applied once.
    EXPECT_EQ(OrderOf("Node"), 51) << "a canvas that follows itself";
    // 100 + 2: being listed twice does not add anything twice.
    EXPECT_EQ(OrderOf("A"), 102);
    // The messages say that the list contains an empty object, that A was given more than once,
    // and that no parent with a canvas was found. Their wording and the node's path are part of
    // the check.
    EXPECT_EQ(log.Count("Screen.Sorter节点树列表中包含空对像,请在编辑器中移除"), 1);
    EXPECT_EQ(log.Count("重复指定了 A 在 Sorter, 请移除多余的对像"), 1);
    EXPECT_EQ(log.Count("Sorter: 'Sorter' has no renderer"), 1);
    EXPECT_EQ(log.Count("节点树中未找到包含Canvas组件的父节点 Lost"), 1);
}

TEST_F(Sorting, ChildrenAreSortedAtTheirCanvasPlusAnOffset) {
    const auto sorter = Add(R"({'name': 'Show', 'rect': {}, 'components': [
        {'type': 'Canvas', 'overrideSorting': true, 'sortingOrder': 20, 'sortingLayer': 'Skill'},
        {'type': 'SortCanvasChildOrder', '_nodeSorts': [{'nodeTr': 'Fx', 'orderOffset': 1}, {'nodeTr': null},
            {'nodeTr': 'Ui', 'orderOffset': 2, 'isSortUI': true}, {'nodeTr': 'Off', 'orderOffset': 3}]}], 'children': [
        {'name': 'Fx', 'rect': {}, 'children': [{'name': 'Hidden', 'active': false, 'components': [{'type': 'SpriteRenderer'}]}]},
        {'name': 'Ui', 'rect': {}, 'components': [{'type': 'SpriteRenderer'}]},
        {'name': 'Off', 'rect': {}, 'active': false, 'components': [{'type': 'SpriteRenderer'}]}]})")
                            ->GetComponent<SortCanvasChildOrder>();
    const auto orders = [&] {
        std::vector<int> found;
        // `true` includes inactive objects, so the order is Hidden, Ui, Off.
        for (const auto& each : sorter->Owner().GetComponentsInChildren<Renderer>(true)) {
            found.push_back(each->SortingOrder());
            EXPECT_EQ(each->SortingLayerName(), "Skill");
        }
        return found;
    };
    Step();
    // The canvas's 20 plus the offsets 1, 2 and 3. The entry without a node is skipped, and
    // inactive nodes are sorted as well.
    EXPECT_THAT(orders(), testing::ElementsAre(21, 22, 23));
    sorter->SortSubOrder();
    // This call adds to the present orders, 21 + 21, 22 + 22 and 23 + 23, so repeating it would
    // raise them further.
    EXPECT_THAT(orders(), testing::ElementsAre(42, 44, 46));
    sorter->SortSameOrder();
    // Offsets are ignored here, which also resets the sums from above.
    EXPECT_THAT(orders(), testing::ElementsAre(20, 20, 20));
    sorter->SortOrderAndAndCanvas();
    // Fx's renderer gets 20 + 1. Ui is marked as UI, so its canvas is sorted while its renderer
    // keeps 20. Off is inactive and keeps 20 without receiving a canvas.
    EXPECT_THAT(orders(), testing::ElementsAre(21, 20, 20));
    EXPECT_EQ(On<Canvas>("Fx")->SortingOrder(), 21);
    EXPECT_EQ(On<Canvas>("Ui")->SortingOrder(), 22);
    EXPECT_EQ(On<Canvas>("Ui")->GetSortingLayer().Name(), "Skill");
    EXPECT_FALSE(sorter->GetTransform().Find("Off")->GetComponent<Canvas>());
}

TEST_F(Sorting, ASortLayerCountsFromTheCanvasAboveWhenThereIsOne) {
    // Both nodes are called "Node", so they are told apart by reference and not looked up by name.
    const auto plain = AddWith<Transform>("{'type': 'UiSortLayer', 'offect': 4}");
    const auto relative = AddWith<Transform>("{'type': 'UiSortLayer', 'offect': 4, 'checkParent': true}");
    Spawn(
        R"({"name": "Alone", "rect": {}, "components": [{"type": "UiSortLayer", "offect": 4, "checkParent": true}]})");
    Step();
    EXPECT_EQ(plain->GetComponent<Canvas>()->SortingOrder(), 4);
    EXPECT_EQ(relative->GetComponent<Canvas>()->SortingOrder(), 104);
    // With no canvas above there is nothing to add, and the offset alone remains.
    EXPECT_EQ(OrderOf("Alone"), 4);
}

TEST_F(Sorting, AParticleEffectIsDelayedSortedAndPlayed) {
    const auto effect = AddWith<UIEffectComponent>(R"({'type': 'ParticleSystem', 'startDelay': 0.3, 'rate': 100},
        {'type': 'ParticleRenderer', 'sortingLayer': 'Top'}, {'type': 'UIEffectComponent', 'offset': 5})");
    // The system's own delay of 0.3 s has passed, and at a rate of 100 particles would be out by
    // now. The component therefore holds them back longer, until some point before 0.55 s.
    StepSeconds(0.45);
    EXPECT_TRUE(On<ParticleSystem>("Node")->Particles().empty());
    StepSeconds(0.1);
    EXPECT_FALSE(On<ParticleSystem>("Node")->Particles().empty());
    EXPECT_EQ(On<Renderer>("Node")->SortingLayerName(), "Default");
    EXPECT_EQ(OrderOf("Node"), 105);
    effect->SetNextSortOrder();
    EXPECT_EQ(OrderOf("Node"), 106);
    effect->SetLastSortOrder();
    effect->isUseNormal = true;
    effect->SetCurrSortOrder();
    effect->SetCurrSortOrder();
    // In this mode each call adds the canvas's 100 to the present order: 105, 205, 305.
    EXPECT_EQ(OrderOf("Node"), 305);

    const auto state = [&] { return std::pair(effect->isPlaying(), effect->isPauseing()); };
    effect->SetPuase();
    EXPECT_EQ(state(), std::pair(false, true));
    effect->SetPlay();
    EXPECT_EQ(state(), std::pair(true, false));
    effect->SetStop();
    EXPECT_EQ(state(), std::pair(false, false));
}

TEST_F(Sorting, AListItemHandsItsMaskToRenderersAndEffects) {
    // Null entries stand in several lists on purpose; they must be passed over without stopping
    // the rest.
    const auto helper = Add(R"({'name': 'Item', 'rect': {}, 'components': [
        {'type': 'MaskRenderList', 'CurRenderList': [null, 'B']},
        {'type': 'TextOutLineList', 'CurRenderList': ['A']}, {'type': 'RectMask2DEffectList', 'CurRenderList': ['B']},
        {'type': 'ListItemMaskHelper', 'Renderers': ['A'], 'RenderLists': [null, '.'], 'TextOutLineList': ['.', null],
         'RectMask2DEffectList': ['.']}], 'children': [
        {'name': 'A', 'rect': {}, 'components': [{'type': 'SpriteRenderer'}, {'type': 'TextOutLine'}]},
        {'name': 'B', 'rect': {}, 'components': [{'type': 'SpriteRenderer'}, {'type': 'RectMask2DEffect'}]}]})")
                            ->GetComponent<ListItemMaskHelper>();
    // Without a mask nothing is written to the renderer.
    EXPECT_TRUE(On<Renderer>("A")->GetPropertyBlock().IsEmpty());

    PropertyBlock own;
    // A property set by someone else, which the clip values must join and not replace.
    own.SetFloat("_Glow", 2);
    On<Renderer>("B")->SetPropertyBlock(own);
    helper->Mask = On<RectTransform>("Item");
    helper->DoMask();
    // The area is in screen pixels, not relative to the canvas's middle: (360, 640) plus and minus
    // 50.
    const Vector4 area(310, 590, 410, 690);
    EXPECT_EQ(On<Renderer>("A")->GetPropertyBlock().GetVector("_ClipRect"), area);
    EXPECT_EQ(On<Renderer>("A")->GetPropertyBlock().Find("_ClipRect1"), nullptr);
    // Index 1 selects the property `_ClipRect1`, where index 0 used `_ClipRect`.
    helper->MaskIndex = 1;
    helper->Refresh();
    // B is reached through the `MaskRenderList`, whereas A is named by the helper directly.
    const PropertyBlock block = On<Renderer>("B")->GetPropertyBlock();
    EXPECT_EQ(block.GetVector("_ClipRect1"), area);
    EXPECT_EQ(block.GetInt("_UseClip"), 1);
    EXPECT_EQ(block.GetFloat("_Glow"), 2);

    helper->SetTextOutLineMask(helper->Mask);
    helper->SetRectMask2DEffectMask(helper->Mask);
    EXPECT_EQ(On<TextOutLine>("A")->Mask(), helper->Mask);
    EXPECT_EQ(On<Framework::utils::RectMask2DEffect>("B")->Mask(), helper->Mask);
}

}  // namespace
