/*
 * Checks that scrolling a list costs about the same however many rows it has. Two kinds of list, a
 * recycling scroll view and a list adapter, are each filled, moved to their middle and scrolled at
 * a fixed speed, one frame per iteration. The long lists may take 1.2 times as long as those of
 * 1,000 rows. A further figure requires that the recycling view, once warm, creates no more
 * objects on balance while it scrolls.
 */
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/visuals/image.h"
#include "framework/widgets/lists/list_view_adapter.h"
#include "framework/widgets/recycling/recycling_scroll_view.h"
#include "measure.h"

namespace {

using namespace Engine;

// Enough for the whole movement: from row 500, a run of 400 rows stays clear of both ends.
constexpr int kShort = 1000;
constexpr float kRow = 100;

/// A screen that is one list, for as long as it is measured. Lists start at their middle.
class Screen {
public:
    // The step after Destroy lets the removal take effect before another screen is built and
    // measured.
    ~Screen() {
        Destroy(root_);
        Frame::Step(1.0 / 60);
    }

    /// Up and down over 400 rows, a third of a row a frame.
    void Scroll() {
        // 2000 units a second are 33.3 a frame, so 1200 frames cover 40,000 units, or 400 rows of
        // 100. Frames 0 to 1199 go one way and 1200 to 2399 back. Setting the speed in each frame
        // keeps the scroller's own slowing down from adding up.
        scroller_->SetVelocity({0, frames_++ / 1200 % 2 == 0 ? 2000 : -2000});
        Frame::Step(1.0 / 60);
    }

protected:
    Screen() {
        root_->AddComponent<Canvas>();
        view_->GetRectTransform()->SetSizeDelta({600, 1200});
        content_->SetAnchorMin({0, 1});
        content_->SetAnchorMax({1, 1});
        content_->SetPivot({0, 1});
        content_->SetSizeDelta({0, 0});
        item_->GetRectTransform()->SetSizeDelta({600, kRow});
        item_->AddComponent<Image>();
        // The item serves only as the pattern for rows, so it is not shown itself.
        item_->SetActive(false);
    }

    void WarmUp() {
        for (int i = 0; i < 200; ++i) Scroll();
    }

    // The root has to stay first, because the initializers of the view and the item use it as
    // their parent.
    Ref<SceneObject> root_ = SceneObject::CreateRect("Canvas");
    Ref<SceneObject> view_ = SceneObject::CreateRect("View", root_->GetTransform());
    Ref<SceneObject> item_ = SceneObject::CreateRect("Item", root_->GetTransform());
    Ref<RectTransform> content_ = SceneObject::CreateRect("Content", view_->GetTransform())->GetRectTransform();
    Ref<Scroller> scroller_;

private:
    int frames_ = 0;
};

struct RecyclingScreen : Screen {
    explicit RecyclingScreen(int count) {
        content_->Owner().AddComponent<VerticalLayout>()->SetExpands(Axis::Horizontal, true);
        content_->Owner().AddComponent<ContentFitter>()->SetFit(false, true);
        item_->AddComponent<LayoutElement>()->SetPreferredHeight(kRow);
        const auto view = view_->AddComponent<RecyclingVerticalScrollView>();
        view->m_Content = content_;
        view->CellLoadType = LoopScrollCellLoadType::Static;
        view->CellSource = item_;
        view->Count = count;
        view->SetCellProvider([](Ref<LoopScrollCell> cell, int index) { cell->SetIndex(index); });
        // Comes after the source, the count and the provider, which filling the view draws on.
        // WarmUp has to wait for scroller_, since Scroll uses it.
        view->RefillCells(count / 2);
        scroller_ = view;
        WarmUp();
    }
};

struct ListScreen : Screen {
    explicit ListScreen(int count) {
        const auto list = view_->AddComponent<ListViewAdapter>();
        list->scrollView = view_->AddComponent<ScrollView>();
        list->scrollView->content = content_;
        list->defaultItem = item_->AddComponent<ListViewComponentAdapter>();
        for (int i = 0; i < count; ++i) list->AddData(i);
        // The middle exists only once all rows have been added.
        list->ScrollTo(count / 2);
        scroller_ = list->scrollView;
        WarmUp();
    }
};

// Building and warming the screen happens before the loop, so only the scrolling frames are timed.
template <class Kind, int count>
void Scrolling(benchmark::State& state) {
    Kind screen(count);
    for (auto _ : state) screen.Scroll();
}

// The ratio macro makes a variable name out of the side's name and would split a template's
// arguments at the comma, so each instantiation gets a plain name.
constexpr Bench::Side LongRecycling = Scrolling<RecyclingScreen, 1'000'000>;
constexpr Bench::Side ShortRecycling = Scrolling<RecyclingScreen, kShort>;
constexpr Bench::Side LongList = Scrolling<ListScreen, 100'000>;
constexpr Bench::Side ShortList = Scrolling<ListScreen, kShort>;

double ObjectsMadeOnceWarm() {
    RecyclingScreen screen(1'000'000);
    const std::size_t warm = Object::LiveCount();
    // After the 200 warm-up frames, these run to frame 5,200 and pass four changes of direction,
    // at 1200, 2400, 3600 and 4800.
    for (int i = 0; i < 5000; ++i) screen.Scroll();
    return static_cast<double>(Object::LiveCount() - warm);
}

KAVEL_SOLO_RATIO("scroll-scale", 1.2, LongRecycling, ShortRecycling)
KAVEL_COUNT("scroll-new-cells", 0, ObjectsMadeOnceWarm)
KAVEL_SOLO_RATIO("list-scale", 1.2, LongList, ShortList)

}  // namespace
