/*
 * Tests preview panels for effects, particles and videos, and a shader's matrix, mostly by
 * clicking in the GUI and comparing the component behind it. The tests on the bare World spawn
 * their scene from JSON. The video tests boot the whole sample through PanelScene::Open, so
 * whatever they publish must be in place before that call.
 */
#include "engine/async/time.h"
#include "engine/content/packages.h"
#include "engine/graphics/renderer.h"
#include "panel_scene.h"
#include "panels/preview/play_controul.h"
#include "panels/preview/test_play_video.h"
#include "panels/preview/test_prictle.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using PreviewPanels = World;

TEST_F(PreviewPanels, AnEffectIsReplayedByHandOrEveryFewSecondsAndTurned) {
    const auto scene =
        Spawn(R"({"name": "Scene", "components": [{"type": "play_controul", "taget": "Effect", "replaytime": 1}],
        "children": [{"name": "Effect", "children": [{"name": "Late", "components": [{"type": "GDelay", "delayTime": 0.5}]}]}]})");
    const auto panel = scene->GetComponent<play_controul>();
    const auto lateShowsAfter = [](double seconds) {
        StepSeconds(seconds);
        return static_cast<bool>(FindObject("Late"));
    };
    EXPECT_TRUE(lateShowsAfter(1.2));
    // The click lands 10 left of the label's edge and turns automatic replay on. With a replay
    // each second, Late still shows after 0.9 s, is hidden at 1.1 s because the effect has just
    // begun again, and is back at 1.6 s, past its delay of 0.5 s.
    ClickGui(FindGui("自动重播1秒").rect.Min() + Vector2(-10, 10));
    EXPECT_TRUE(lateShowsAfter(0.9));
    EXPECT_FALSE(lateShowsAfter(0.2));
    EXPECT_TRUE(lateShowsAfter(0.5));

    PressGui("重播一次");
    // A replay by hand also ends the loop, and the delay of 0.5 s counts from this press.
    EXPECT_FALSE(panel->isloop);
    EXPECT_FALSE(lateShowsAfter(0.4));
    EXPECT_TRUE(lateShowsAfter(0.2));

    ClickGui({400, 1270});
    EXPECT_THAT(panel->taget->GetTransform().EulerAngles(), Near(Vector3(0, 180, 0)));
    EXPECT_NO_THROW(FindGui("目标旋转：180"));

    DestroyImmediate(panel->taget);
    PressGui("重播一次");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PreviewPanels, TheShadersMatrixFollowsRealTimeOnItsOwnMaterial) {
    const auto object =
        Spawn(R"({"name": "Quad", "components": [{"type": "SpriteRenderer"}, {"type": "TestScript"}]})");
    // Scaled time stands still, so only real time can move the matrix: ten frames of pi/60 s make
    // pi/6 s.
    Time::SetScale(0);
    Step(10, kPi / 60);
    const Matrix4 sm = object->GetComponent<Renderer>()->GetMaterial()->GetMatrix("sm");
    EXPECT_THAT(sm * Vector4(1), Near(Vector4(0.625, 0.6443, 0.5625, 1)));
    EXPECT_EQ(Material::Default()->Find("sm"), nullptr);
}

TEST_F(PreviewPanels, ParticlesPausePlayAndRiseOverTheMask) {
    Spawn(R"({"name": "Scene", "components": [{"type": "testPrictle", "root": "."}], "children": [
        {"name": "Sparks", "components": [{"type": "ParticleSystem"}, {"type": "ParticleRenderer", "sortingOrder": 5}]},
        {"name": "Unseen", "components": [{"type": "ParticleSystem"}]},
        {"name": "Gone", "components": [{"type": "ParticleSystem"}]}]})");
    // The panel gets a frame with all three systems before one is destroyed, so its buttons meet a
    // system that is gone and, in Unseen, one that the scene gives no renderer.
    Step();
    DestroyImmediate(FindObject("Gone"));
    const auto system = FindObject("Sparks")->GetComponent<ParticleSystem>();
    PressGui("暂停");
    EXPECT_TRUE(system->IsPaused());
    PressGui("播放");
    EXPECT_TRUE(system->IsPlaying());

    PressGui("更改层级");
    PressGui("更改层级");
    EXPECT_EQ(system->GetComponent<Renderer>()->SortingOrder(), 2005);
    EXPECT_EQ(system->GetComponent<Renderer>()->SortingLayerName(), "BT_MASK_LAYER");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

class VideoPanel : public PanelScene {
protected:
    static constexpr char kTemplate[] = "Assets/DynamicRes/Prefabs/Effect/SkillTemp/Video/morvit1_00.prefab";

    // Replaces the template in version 27, which the deployment's usual reply names, before Open
    // starts the client. The log is cleared last because PanelScene's destructor fails a test that
    // leaves errors in it.
    void ExpectRefused(const std::string& content, const std::string& error) {
        deployment.PublishMain("27", {{kTemplate, content}});
        const auto panel = Open<TestPlayVideo>("video");
        StepUntil([&] { return log.Has(error); });
        Step(2);
        EXPECT_THAT(GuiTexts(), IsEmpty());
        EXPECT_EQ(panel->status, TestPlayVideo::VideoStatus::None);
        log.Clear();
    }
};

TEST_F(VideoPanel, ButtonsFollowThePlayer) {
    const auto panel = Open<TestPlayVideo>("video");
    StepUntil([] { return Shows("暂停"); });
    const auto player = panel->GetComponent<VideoPlayer>();
    StepUntil([&] { return player->IsPlaying(); });
    PressGui("暂停");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(GuiTexts(), ElementsAre("继续", "停止", "当前速度 x1", "加速"));
    PressGui("继续");
    EXPECT_TRUE(player->IsPlaying());
    PressGui("停止");
    EXPECT_THAT(GuiTexts(), ElementsAre("播放", "当前速度 x1", "加速"));

    PressGui("播放");
    StepUntil([&] { return player->IsPlaying(); });
    // The press hands this speed to the player. The clip then runs to its end, and the play button
    // comes back without a press of stop.
    panel->speed = 4;
    PressGui("加速");
    EXPECT_EQ(player->playbackSpeed, 4);
    StepUntil([] { return Shows("播放"); });
    EXPECT_EQ(panel->status, TestPlayVideo::VideoStatus::Completed);
}

TEST_F(VideoPanel, PlaysTheFileInTheApplicationsFolderOnceItIsThere) {
    const auto panel = Open<TestPlayVideo>("video");
    StepUntil([] { return Shows("停止"); });
    const auto player = panel->GetComponent<VideoPlayer>();
    const auto video = player->clip->Source().bytes;
    PressGui("停止");

    Application::Host().dataPath = home.Path();
    panel->isVideoAssetFromUrl = true;
    PressGui("播放");
    // The file is not there yet, so this attempt must end in Error; the same button must work once
    // the file is written.
    StepUntil([&] { return panel->status == TestPlayVideo::VideoStatus::Error; });
    log.Clear();
    home.Write("DynamicRes/Video/BattleSkill/morvit1_00.mp4", AsText(*video));
    PressGui("播放");
    StepUntil([] { return Shows("暂停"); });
    panel->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPanel, LeavesNothingBehindWhenItIsClosedWhileLoadingOrPlaying) {
    // Closes the panel just after opening, then without a single frame after spawning, then during
    // playback. No frame runs after the last, so the destruction itself must release the object
    // and the package handle.
    DestroyImmediate(Open<TestPlayVideo>("video")->Owner());
    constexpr char kPanel[] = R"({"name": "Video", "rect": {},
        "components": [{"type": "RawImage"}, {"type": "TestPlayVideo", "autoPlay": true}]})";
    DestroyImmediate(Spawn(kPanel));
    const auto second = Spawn(kPanel);
    StepUntil([] { return Shows("暂停"); });
    DestroyImmediate(second);
    EXPECT_FALSE(FindObject("morvit1_00"));
    EXPECT_EQ(Packages::Default()->HandleCount(kTemplate), 0);
}

TEST_F(VideoPanel, StaysBlankWhenItsTemplateHasNoClip) {
    ExpectRefused(R"({"name": "Video", "components": [{"type": "WeightProperty"}]})", "holds no video clip");
}

TEST_F(VideoPanel, StaysBlankWhenItsTemplateDoesNotLoad) { ExpectRefused("broken", "loading isn't asset"); }

}  // namespace
