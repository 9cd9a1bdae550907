/*
 * Plays battle skills in a loop: a skill file's events on two heroes, the same file mirrored, then
 * a timeline skill on a separate pair. Prepare fills the content, the panel and the heroes before
 * BeginSkill first sets the clock, and until then Update does nothing. Update advances the clock,
 * hands due events to Play, and at the end of the file goes on to the mirrored run or to
 * BeginTimeline, which empties the clock. The timeline's stop event leads back to BeginSkill.
 */
#include <map>

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/text.h"
#include "framework/battle/common/tools.h"
#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/events/audio_event.h"
#include "framework/battle/events/camera_effect_event.h"
#include "framework/battle/events/play_effect_event.h"
#include "framework/battle/hook/resource_hook.h"
#include "framework/battle/panel/skill_show_panel.h"
#include "framework/battle/skill/skill_data.h"
#include "framework/battle/timeline/skill_action_controller.h"
#include "logic/content.h"

using namespace Engine;
using namespace Kavel::BattleSkill;
using Kavel::KavelHeroResourceHook::ResourceHook;

namespace Sample {
namespace {

constexpr int kHeroIds[] = {1001, 1002};
constexpr int kFormationPosition = 2;
constexpr float kHoldAt = 1.02f;  ///< The mirrored show pauses by itself, just after the first blow.
constexpr float kHoldFor = 1;
constexpr std::size_t kShownEvents = 5;

/// What the show needs, loaded before it begins.
struct Content {
    std::shared_ptr<SkillData> skill;
    std::vector<std::shared_ptr<Template>> heroes;
    std::map<std::string, std::shared_ptr<Template>> effects;
    std::map<std::string, std::shared_ptr<AudioClip>> sounds;
    std::shared_ptr<Template> timelineSkill;
};

// Takes a full location, as the path helpers give it, and cuts off the prefix that Load is about
// to add again. Location("") is that prefix with its slash, so its length is what has to go. The
// argument must begin with the prefix, since this is not checked.
template <class T>
Task<std::shared_ptr<T>> LoadAt(const std::string& location) {
    return Load<T>(location.substr(Location("").size()));
}

// Loads one item after another, and a failed load throws, so a Content that is returned is
// complete. Play relies on this: it looks effects and sounds up with at(), which throws for a
// missing name.
Task<Content> LoadContent(int skillId, std::string timelineSkill) {
    const auto hook = co_await ResourceHook::GetInstance();
    const std::string path =
        Format("{0}{1}{2}", Define::DATA_DIR, hook->GetSkillShowSet(skillId), Define::DATA_PATTERNS);
    const auto file = co_await LoadAt<TextAsset>(path);
    Content content;
    content.skill = SkillData::Deserialize(path, file->Text());
    if (!content.skill || !content.skill->movementData) throw ContentError(path + " holds no skill");

    const SkillData& skill = *content.skill;
    for (const auto& event : skill.movementData->events) {
        // The maps are keyed by name, so events that use the same effect share one template. A
        // repeated name is loaded again and replaces its entry.
        if (const auto* effect = dynamic_cast<const PlayEffectEvent*>(event.get())) {
            content.effects[effect->effectName] = co_await LoadAt<Template>(Tools::GetHeroEffectContentObjectPath(
                skill.GetEffectId(), effect->effectName, skill.movementData->atk_type));
        } else if (const auto* audio = dynamic_cast<const AudioEvent*>(event.get())) {
            content.sounds[audio->audioName] =
                co_await LoadAt<AudioClip>(Tools::GetAudioClipPath(audio->audioName, audio->audioType));
        }
    }
    // The order of kHeroIds is kept: Prepare puts the first hero on the left and the second on the
    // right.
    for (const int id : kHeroIds)
        content.heroes.push_back(co_await LoadAt<Template>(Tools::GetHeroContentObjectPath(id)));
    // This path comes from the scene's own field and is already below the prefix, hence Load and
    // not LoadAt.
    content.timelineSkill = co_await Load<Template>(timelineSkill);
    co_return content;
}

}  // namespace

/// Plays a skill file from the left, then mirrored from the right, then a timeline skill, over and over.
class SkillScene : public Component {
public:
    int skillId = 0;
    std::string timelineSkill;
    Ref<SceneObject> stage, duel;
    Ref<SkeletonAnimation> duelActor, duelTarget;
    Ref<Text> status, events;
    Ref<Button> pause;

    KAVEL_FIELDS(SkillScene, skillId, timelineSkill, stage, duel, duelActor, duelTarget, status, events, pause)

private:
    struct Hero {
        Ref<SceneObject> object;
        Ref<SkeletonGraphic> graphic;
        Vector2 home{0};
    };

    void Start() override { Prepare().Forget(); }

    Task<> Prepare() {
        // Taken before the first wait, to tell afterwards whether the component was destroyed
        // while the content loaded.
        const Ref self{this};
        // Held in a local until that check is done, because the members are gone if the component
        // is.
        Content content = co_await LoadContent(skillId, timelineSkill);
        if (!self) co_return;
        content_ = std::move(content);
        panel_.Open(stage, {content_.skill});
        const SkillShowPanelMono& scene = *panel_.SceneRefs();
        heroes_[0].object = content_.heroes[0]->Instantiate(scene.leftHeroNodes.at(0));
        heroes_[1].object = content_.heroes[1]->Instantiate(scene.rightHeroNodes.at(0));
        for (Hero& hero : heroes_) hero.graphic = hero.object->GetComponentInChildren<SkeletonGraphic>();
        pause->onClick.Subscribe(*this, [this] { SetPaused(!paused_); });
        BeginSkill(false);
    }

    // Starts the skill file from zero. The direction is stored first because Attacker, Defender
    // and the status text written by SetPaused all read it.
    void BeginSkill(bool reversed) {
        reversed_ = reversed;
        clock_ = 0;
        ShowTimeline(false);
        // Home is the position of the parent node and not the hero's own, so a hero that the last
        // run left displaced does not shift it.
        for (Hero& hero : heroes_) hero.home = hero.object->GetTransform().Parent()->Position();
        panel_.AddSort(3, Attacker().object->GetTransform(), true);
        panel_.AddSort(2, Defender().object->GetTransform(), true);
        SetPaused(false);
        Console::Log(reversed ? "Sample: skill mirrored" : "Sample: skill");
    }

    void Update() override {
        // The clock is empty until Prepare is done and again during the timeline.
        if (!clock_ || paused_) return;
        const SkillMovementData& movement = *content_.skill->movementData;
        const float before = std::exchange(*clock_, *clock_ + Time::Delta());
        // The span includes its start but not its end, so that successive frames neither repeat a
        // moment nor skip one. If the clock goes from 1.00 to 1.05, the hold at 1.02 falls in this
        // frame, while an event at exactly 1.05 waits for the next. Events at 0 are caught by the
        // first frame.
        const auto passed = [&](float moment) { return moment >= before && moment < *clock_; };
        for (const auto& event : movement.events) {
            if (passed(event->startTime)) Play(*event);
        }
        if (reversed_ && passed(kHoldAt)) {
            // This must come before the Invoke, because SetPaused cancels any pending "Resume" and
            // would cancel the new one too.
            SetPaused(true);
            Invoke("Resume", [this] { SetPaused(false); }, kHoldFor);
        } else if (*clock_ > movement.totalTime) {
            reversed_ ? BeginTimeline() : BeginSkill(true);
        }
    }

    // Finds out the event's kind by casting and passes it the objects that kind works on. An event
    // of another kind does nothing here but is still listed on the screen.
    void Play(BaseEvent& event) {
        const SkillShowPanelMono& scene = *panel_.SceneRefs();
        const Hero& attacker = Attacker();
        const Hero& defender = Defender();
        if (auto* actor = dynamic_cast<ActorAniEvent*>(&event)) {
            actor->Execute(attacker.object, attacker.graphic, attacker.home, defender.object, defender.graphic,
                           defender.home, scene.centrePosRectTransform, reversed_);
        } else if (auto* effect = dynamic_cast<PlayEffectEvent*>(&event)) {
            const auto nodeOf = [&](const Hero& hero) {
                return Kavel::Tools::GetNodeInEditor(hero.object->GetTransform(), effect->nodeName);
            };
            // Use picks the attacker's node, and every other type the defender's.
            const Ref<Transform> node = nodeOf(NodeType{effect->nodeType} == NodeType::Use ? attacker : defender);
            // The copy hangs under this scene and not under the node, so it has to be moved to the
            // node's position by hand.
            const Ref<SceneObject> copy = content_.effects.at(effect->effectName)->Instantiate(GetTransform());
            copy->GetTransform().SetPosition(node->Position());
            effect->Execute(node, scene.frontShowSkillLayer, copy, copy, nodeOf(defender), scene.centrePosRectTransform,
                            reversed_);
        } else if (auto* camera = dynamic_cast<CameraEffectEvent*>(&event)) {
            camera->Execute(reversed_, false, kFormationPosition, kFormationPosition,
                            scene.atkMaskRectTransform->Owner(), scene.battleCamera);
        } else if (auto* audio = dynamic_cast<AudioEvent*>(&event)) {
            // The sounds share the one source on this object, so a new sound takes the place of
            // the previous clip.
            const Ref<AudioSource> source = GetComponent<AudioSource>();
            source->clip = content_.sounds.at(audio->audioName);
            source->Play();
            audio->Execute(source);
        }
        // The oldest line goes before the new one is added, which keeps the list at five lines or
        // fewer.
        if (shown_.size() == kShownEvents) shown_.erase(shown_.begin());
        shown_.push_back(Format("{0:0.00}  {1}", event.startTime, event.GetMark()));
        events->SetText(Join(shown_, "\n"));
    }

    // Events and skeletons are touched only when the state really changes, but the status text is
    // written each time, as BeginSkill may have changed the direction. Cancelling "Resume" first
    // lets a tap during the automatic hold end it for good: otherwise the late call could undo a
    // pause made after that tap.
    void SetPaused(bool paused) {
        CancelInvoke("Resume");
        if (std::exchange(paused_, paused) != paused) {
            for (const auto& event : content_.skill->movementData->events) paused ? event->Pause() : event->Resume();
            for (const Hero& hero : heroes_) hero.graphic->GetSkeleton().SetTimeScale(paused ? 0 : 1);
        }
        status->SetText(content_.skill->name + (reversed_ ? " · 镜像 mirrored" : "") +
                        (paused ? " · 暂停 paused" : ""));
    }

    void BeginTimeline() {
        clock_.reset();
        ShowTimeline(true);
        status->SetText("时间轴技能 Timeline skill");
        const Ref<SceneObject> show = content_.timelineSkill->Instantiate(duel->GetTransform());
        SkillActionController& controller = *show->GetComponent<SkillActionController>();
        // The duellists belong to the scene and not to the template, so each new copy has to be
        // given them.
        controller._actor = duelActor;
        controller._targets = {duelTarget};
        controller._originPointer = duelActor->GetTransform();
        controller._targetPointer = duelTarget->GetTransform();
        Director& director = *show->GetComponentInChildren<Director>();
        director.bindings["Actor"] = duelActor;
        director.bindings["Move"] = duelActor->Owner();
        // The next skill is started through Invoke, even with no delay, so that it does not begin
        // inside the director's own callback.
        controller.stoppedEvent.Subscribe(*this, [this, show](Director&) {
            Destroy(show);
            Invoke("Again", [this] { BeginSkill(false); }, 0);  // Dropped when it stopped because the scene is going.
        });
        Console::Log("Sample: skill timeline");
    }

    // Swaps the duel for the panel's heroes and empties the event list for the next show. The
    // pause button goes too, because SetPaused acts only on the skill file's events and heroes.
    void ShowTimeline(bool shown) {
        duel->SetActive(shown);
        panel_.SceneRefs()->HeroesRectTransform->Owner().SetActive(!shown);
        pause->Owner().SetActive(!shown);
        shown_.clear();
        events->SetText("");
    }

    // Index 0 stands on the left and 1 on the right, so in the mirrored run the right hero
    // attacks.
    const Hero& Attacker() const { return heroes_[reversed_ ? 1 : 0]; }
    const Hero& Defender() const { return heroes_[reversed_ ? 0 : 1]; }

    Content content_;
    SkillShowPanel panel_;
    std::array<Hero, 2> heroes_;
    std::optional<float> clock_;  ///< Seconds into the skill file; none while it is not being played.
    std::vector<std::string> shown_;
    bool reversed_ = false;
    bool paused_ = false;
};

KAVEL_REGISTER(SkillScene)

}  // namespace Sample
