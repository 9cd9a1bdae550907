/*
 * Runs a tutorial flowchart over a hero's card. Start gives the graph's steps their adapters and
 * then starts the processor, after which a step that is executed ends up in Say, PointAt or
 * CheckLevel. Each step is over when SetFinish is called on it: at once for a check, after typing
 * and reading time for a line, and at the next tap for a highlight.
 */
#include "engine/base/console.h"
#include "engine/ui/controls/button.h"
#include "framework/flowcharts/guide/guide_mask.h"
#include "framework/flowcharts/guide/plot_time_loop.h"
#include "framework/flowcharts/guide/typewriter_effect_for_rich.h"
#include "framework/flowcharts/nodes/checkers.h"
#include "framework/flowcharts/nodes/guide_ui.h"
#include "framework/flowcharts/nodes/plot_ui.h"
#include "framework/flowcharts/runtime/graph_processor.h"

using namespace Engine;
using namespace Flowcharts;

namespace Sample {

/// A hero's card, and the adapters with which a tutorial's flowchart talks about it, points at it and asks about it.
class GuideScene : public Component {
public:
    std::shared_ptr<Graph> graph;
    Ref<Button> backdrop;
    Ref<Button> upgrade;
    Ref<Text> level;
    Ref<Text> status;
    Ref<GuideMask> mask;
    Ref<SceneObject> dialogue;
    Ref<Text> speaker;
    Ref<TypewriterEffectForRich> line;

    KAVEL_FIELDS(GuideScene, graph, backdrop, upgrade, level, status, mask, dialogue, speaker, line)

private:
    static constexpr float kWindowScale = 1.2f;

    /// Hands a step to a method of the scene. The graph may outlive the scene.
    template <class Step>
    struct Adapter : NodeAdapter {
        Ref<GuideScene> scene;
        void (GuideScene::*perform)(Step&) = nullptr;

        void Execute() override {
            if (scene) (*scene.*perform)(*node.As<Step>());
        }
    };

    // Gives each step of one type its own adapter. The type is deduced from the method's
    // parameter, so passing Say covers the PlotUI steps.
    template <class Step>
    void Adapt(void (GuideScene::*perform)(Step&)) {
        for (Step* step : graph->NodesOf<Step>()) {
            const auto adapter = std::make_shared<Adapter<Step>>();
            adapter->scene = this;
            adapter->perform = perform;
            adapter->Bind(step);
            step->NodeAdapter = adapter;
        }
    }

    void Start() override {
        SetLevel(1);
        upgrade->onClick.Subscribe(*this, [this] {
            // The level rises before OnTap finishes the highlighted step, so a level check that
            // follows it in the graph sees the new value.
            SetLevel(heroLevel_ + 1);
            OnTap();
        });
        backdrop->onClick.Subscribe(*this, [this] { OnTap(); });

        Adapt(&GuideScene::Say);
        Adapt(&GuideScene::PointAt);
        Adapt(&GuideScene::CheckLevel);
        processor_ = std::make_unique<GraphProcessor>(graph);
        processor_->FinishHandler = [this](const std::string& name) {
            dialogue->SetActive(false);
            status->SetText("引导结束 The guide is over");
            Console::Log("Sample: finished " + name);
        };
        // Comes last, because steps may execute from here on and need their adapters and the
        // finish handler in place.
        processor_->Run();
    }

    // The processor's finish handler uses this scene, so the processor must not outlive it.
    void OnDestroy() override { processor_.reset(); }

    void SetLevel(int value) {
        heroLevel_ = value;
        level->SetText(Format("骑士 Knight  <color=#F2B84B>Lv.{0}</color>", value));
    }

    /// Types the line, and leaves it to be read for the step's `autoTime`.
    void Say(PlotUI& step) {
        speaker->SetText(step.title);
        // Set before the typing starts, so that even a line that ends at once finds the handler of
        // its own step.
        line->FinishEvent = [this, step = Ref(step)] {
            const Ref<PlotTimeLoop> timer = Owner().AddComponent<PlotTimeLoop>();
            timer->TargetCount = step->autoTime;
            // The timer removes itself before it finishes the step, and the next line adds a new
            // one.
            timer->TimerHandle = [timer, step] {
                Destroy(timer);
                step->SetFinish();
            };
        };
        line->WordByWord(step.content);
    }

    /// Highlights the step's target until the next tap, wherever that lands.
    void PointAt(GuideUI& step) {
        pointing_ = step;
        mask->Owner().SetActive(step.showMask);
        // The target is looked up below "Card", so a step names it relative to that object.
        mask->setTarget(GetTransform().Find("Card/" + step.guideClickTarget).As<RectTransform>(), {}, kWindowScale);
    }

    void CheckLevel(Checker::HeroLevel& check) {
        // Reaching the level is enough: a hero at level 2 passes a check for 2.
        check.condition = heroLevel_ >= check.heroLevel;
        check.SetFinish();
    }

    // Both buttons end up here. A tap also completes a line that is still being typed.
    void OnTap() {
        line->QuickShow();
        mask->Owner().SetActive(false);
        // The field is emptied before SetFinish, because finishing may lead straight to the next
        // PointAt, which fills it again. Clearing it afterwards would lose that new step, and no
        // tap could finish it.
        if (const Ref<GuideUI> step = std::exchange(pointing_, {})) step->SetFinish();
    }

    std::unique_ptr<GraphProcessor> processor_;
    Ref<GuideUI> pointing_;
    int heroLevel_ = 0;
};

KAVEL_REGISTER(GuideScene)

}  // namespace Sample
