/*
 * Fills a screen of list widgets with sample content and gives them the callbacks that draw it.
 * The badge graph is the state they share: a repeating timer marks leaves in it, a listener on
 * "all" shows the total and updates the tree, and selecting a leaf's row clears that leaf. Tree
 * rows read their counts from the graph of the enclosing screen, while the other items draw just
 * the data or index they are handed. The public references have to be set before Start runs.
 */
#include <array>
#include <map>

#include "engine/scene/template.h"
#include "engine/ui/visuals/image.h"
#include "framework/widgets/badges/reddot_graph.h"
#include "framework/widgets/carousels/circle_scroll_rect.h"
#include "framework/widgets/carousels/loop_list.h"
#include "framework/widgets/drag/ui_parallax_animation.h"
#include "framework/widgets/drag/ui_round_animation.h"
#include "framework/widgets/drag/ui_scroll_animation.h"
#include "framework/widgets/lists/list_view_adapter.h"
#include "framework/widgets/lists/tree_view_adapter.h"
#include "framework/widgets/recycling/recycling_scroll_view.h"

namespace Sample {
namespace {

using namespace Engine;

constexpr Color kPlain = Color32{0x33, 0x43, 0x6B, 0xFF}.ToColor();
constexpr Color kMarked = Color32{0xB9, 0x84, 0x22, 0xFF}.ToColor();

struct Topic {
    std::string_view key;  ///< In the badge tree.
    std::string_view title;
};

// Each parent topic stands with its two leaves. The keys have to match nodes of the badge graph,
// and news is marked on the leaves alone.
constexpr std::array<std::pair<Topic, std::array<Topic, 2>>, 3> kTopics{{
    {{"mail", "邮件 Mail"}, {{{"mail_system", "系统 System"}, {"mail_friends", "好友 Friends"}}}},
    {{"heroes", "英雄 Heroes"}, {{{"hero_level", "升级 Level"}, {"hero_gear", "装备 Gear"}}}},
    {{"quests", "任务 Quests"}, {{{"quest_daily", "每日 Daily"}, {"quest_weekly", "每周 Weekly"}}}},
}};

void SetLabel(const SceneObject& object, std::string text) {
    object.GetComponentInChildren<Text>(true)->SetText(std::move(text));
}

void ShowBadge(SceneObject& badge, int count) {
    badge.SetActive(count > 0);
    // 99 is shown as it is and 100 becomes "99+". At 0 the badge is hidden, though its label is
    // still written.
    SetLabel(badge, count > 99 ? "99+" : std::to_string(count));
}

}  // namespace

class StageItem : public GameSelectionItem {
    // The data counts from zero, so 0 is shown as stage 1.
    void UpdateContent(Value data) override { SetLabel(Owner(), Format("关卡 Stage {0}", data.As<int>() + 1)); }
    void UpdateShow(bool isCenter) override { GetComponentInChildren<Image>()->SetColor(isCenter ? kMarked : kPlain); }
};

/// One of each list widget. News comes in at the leaves of the badge tree; a tap on a leaf's row reads it.
class ListsScene : public Component {
public:
    std::shared_ptr<ReddotGraph> badges;
    Ref<SceneObject> total;
    Ref<SceneObject> cell;
    Ref<TreeViewAdapter> tree;
    Ref<ListViewAdapter> tiles;
    Ref<RecyclingScrollView> rows;
    Ref<RecyclingScrollView> endless;
    Ref<LoopList> loop;
    Ref<UIRoundAnimation> ring;
    Ref<UIScrollAnimation> focus;
    Ref<UIParallaxAnimation> parallax;

    KAVEL_FIELDS(ListsScene, badges, total, cell, tree, tiles, rows, endless, loop, ring, focus, parallax)

private:
    void Start() override {
        FillTree();
        FillTiles();
        FillRecycling(*rows, "排名 Rank {0}");
        FillRecycling(*endless, "{0}");

        loop->Init([](Ref<SceneObject> slot, int index, int) { SetLabel(*slot, Format("{0} 月", index)); }, {});
        loop->SetCount(12);
        FillWithCards(*ring);
        ring->ReloadData(8, true);
        FillWithCards(*focus);
        // The callbacks are set before ReloadData, so they are in place for whatever it triggers.
        focus->SetStartCallback([this] { focus->SetFocus(3, true); });
        focus->ReloadData(9);
        Invoke("Roam", [this] { parallax->Roam(200, 700, 2); }, 0.2);
    }

    void OnDestroy() override {
        // The listener captures this object, so it has to be removed before the object goes. It is
        // still empty if Start never ran.
        if (listener_) badges->UnSubscrible("all", *listener_);
    }

    void FillTree() {
        // The items carry Topic values, and both the select handler and TopicRow cast them back to
        // that type.
        tree->AddDataRange(kTopics, true, true);
        tree->onSelect.Subscribe(*this, [this](int index, Ref<ItemView> view) {
            const auto& node = view.As<TreeViewComponentAdapter>()->Node();
            // A parent's row clears nothing; its leaves have to be read one by one.
            if (!node->HasChildren()) badges->ClearAllTag(node->item->data.As<Topic>().key);
            tree->Deselect(index);
        });

        // The tree is updated along with the total because TopicRow keeps no count of its own and
        // reads the graph when its data is set.
        listener_ = [this](bool, int count) {
            ShowBadge(*total, count);
            tree->UpdateView();
        };
        // Subscribed before the news timer is set up, so the first delivery already finds the
        // listener.
        badges->Subscrible("all", *listener_);
        const auto deliver = [this] {
            // The topic changes with each delivery and the leaf after every four. Deliveries 0 to
            // 3 go to mail_system, hero_level, quest_daily and mail_system; delivery 4 has topic 4
            // % 3 = 1 and leaf 4 / 4 % 2 = 1, which is hero_gear. After 24 deliveries each leaf
            // has had four and the pattern repeats.
            const auto& leaves = kTopics[news_ % kTopics.size()].second;
            badges->Mark(leaves[news_ / 4 % leaves.size()].key, 1, "news", false);
            ++news_;
        };
        InvokeRepeating("News", deliver, 0, 0.3);
    }

    void FillTiles() {
        // The entries are ints, and ItemTile reads them back as int, so the two have to change
        // together.
        for (int item = 1; item <= 500; ++item) tiles->AddData(item);
        tiles->Select(4, false);
    }

    static void FillRecycling(RecyclingScrollView& view, std::string_view format) {
        // The provider keeps a view of the format, not a copy, so the text has to outlive the
        // list. Both callers pass string literals, which last as long as the program.
        view.SetCellProvider(
            [format](Ref<LoopScrollCell> shown, int index) { SetLabel(*shown->Root, Format(format, index + 1)); });
        view.RefillCells();
        view.HideContentCell();
        view.PlayItemTween();
    }

    void FillWithCards(UIItemDragAnimation& view) {
        view.SetCreateCallback([this, &view](Ref<SceneObject> child, int index, int tag) {
            const Ref<SceneObject> card = Instantiate(cell, child->GetTransform());
            card->SetActive(true);
            // Index 0 gives "A" and index 8, the last of the nine focus cards, gives "I". Past
            // index 25 the result is no longer a letter.
            SetLabel(*card, std::string(1, static_cast<char>('A' + index)));
            view.AddComp(tag, index, card->GetComponent<Image>());
        });
        view.SetHighlightCallback([&view](int highlighted) {
            // The loop needs no count: it ends at the first index for which the view has no image.
            // Every card is recoloured, so the one highlighted before returns to the plain colour.
            for (int index = 0; const auto face = view.GetComp(index).As<Ref<Image>>(); ++index) {
                face->SetColor(index == highlighted ? kMarked : kPlain);
            }
        });
    }

    // Kept so that OnDestroy can unsubscribe the same listener that FillTree subscribed.
    std::optional<ReddotListener> listener_;
    // Deliveries made so far, from which the next leaf is worked out.
    std::size_t news_ = 0;
};

/// Shows a topic in a row of the tree.
class TopicRow : public Component {
    void OnCreate() override {
        GetComponent<TreeViewComponentAdapter>()->OnSetData = [this](const auto& item, Ref<Transform> body) {
            const Topic topic = item->data.template As<Topic>();
            // The graph belongs to the ListsScene above this row, so the row has to be inside that
            // screen when its data is set.
            const ReddotNode* node = GetComponentInParent<ListsScene>()->badges->GetNodeByKey(topic.key);
            SetLabel(body->Owner(), std::string(topic.title));
            ShowBadge(body->Find("Badge")->Owner(), node->TotalCount());
        };
    }
};

/// Shows a number in a tile.
class ItemTile : public Component {
    void OnCreate() override {
        const auto show = [this](const ListViewAdapter::Entry& entry, bool) {
            SetLabel(Owner(), Format("道具 {0}", entry->data.As<int>()));
        };
        GetComponent<ListViewComponentAdapter>()->RegisterDelegate(show, {}, {});
    }
};

KAVEL_REGISTER(StageItem)
KAVEL_REGISTER(ListsScene)
KAVEL_REGISTER(TopicRow)
KAVEL_REGISTER(ItemTile)

}  // namespace Sample
