/*
 * Steps the guide's mask, typewriters and timer through simulated frames and checks what a player
 * would see or what a callback is told. The `Mask` tests read the window back from a material that
 * they share with the image. The `Typing` tests make a label and its effect with `Label`, then use
 * `Watch` to record the text frame by frame while `finished` counts the callbacks. The frame
 * lengths are chosen around each class's own waits, so changing a delay there means changing the
 * numbers here.
 */
#include "engine/async/time.h"
#include "engine/scene/template.h"
#include "engine/ui/visuals/image.h"
#include "framework/flowcharts/guide/guide_mask.h"
#include "framework/flowcharts/guide/plot_time_loop.h"
#include "framework/flowcharts/guide/typewriter_effect.h"
#include "framework/flowcharts/guide/typewriter_effect_for_rich.h"
#include "support/near.h"
#include "support/world.h"

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;

namespace {

class Mask : public Testing::World {
protected:
    /// The image is 400 x 200. The target is 80 x 20, with its centre at (300, 50) from the image's lower left.
    Mask() {
        // The root's offset and scale must not affect the window, which is measured within the
        // image.
        const auto root = Spawn(R"({"name": "Mask", "rect": {"anchoredPosition": [7, 9], "sizeDelta": [400, 200],
            "localScale": [2, 2, 1]}, "components": [{"type": "Image"}, {"type": "GuideMask"}],
            "children": [{"name": "Target", "rect": {"anchoredPosition": [100, -50], "sizeDelta": [80, 20]}}]})");
        root->GetComponent<Image>()->SetMaterial(material);
        mask = root->GetComponent<GuideMask>();
        target = root->GetTransform().Find("Target").As<RectTransform>();
    }

    // Builds a handle whose loading has already succeeded, so no asset file is needed. Copies
    // share the state, which lets a test see through its own copy that the mask released the
    // asset.
    static AssetHandle Holding(std::shared_ptr<Asset> asset) {
        const auto state = std::make_shared<Detail::LoadState>();
        state->status = OperationStatus::Succeeded;
        state->assets = {std::move(asset)};
        return AssetHandle(state);
    }

    // The window is left, bottom, width and height as fractions of the image. For the 80 x 20
    // target at (300, 50) that is 260/400, 40/200, 80/400 and 20/200, or 0.65, 0.2, 0.2 and 0.1.
    Vector4 Window() const { return material->GetVector("_MaskRect"); }

    std::shared_ptr<Material> material = std::make_shared<Material>();
    Ref<GuideMask> mask;
    Ref<RectTransform> target;
};

TEST_F(Mask, TheWindowOpensAfterAMomentRoundTheScaledTargetOrInTheSpritesShape) {
    Time::SetScale(0);
    mask->setTarget(target, {}, 1);
    // Two frames make 0.08 seconds, which is too short; the third opens the window. With the time
    // scale at 0, the wait must run on unscaled time.
    Step(2, 0.04);
    EXPECT_EQ(Window(), Vector4(0));
    Step(1, 0.04);
    EXPECT_THAT(Window(), Near(Vector4(0.65f, 0.2f, 0.2f, 0.1f)));

    mask->setTarget(target, {}, 2);
    // A new target closes the old window at once, before the wait for the new one.
    EXPECT_EQ(Window(), Vector4(0));
    Step(1, 0.1);
    // Scale 2 doubles the size about the same centre: the left edge is (300 - 80) / 400 and the
    // lower one (50 - 20) / 200.
    EXPECT_THAT(Window(), Near(Vector4(0.55f, 0.15f, 0.4f, 0.2f)));

    const auto texture = std::make_shared<Texture>(16, 8);
    const AssetHandle shape = Holding(std::make_shared<Sprite>(texture));
    mask->setTarget(target, shape, 1);
    Step(1, 0.1);
    // The sprite is twice as wide as high, so the window keeps the width of 80 and takes a height
    // of 40 instead of 20.
    EXPECT_THAT(Window(), Near(Vector4(0.65f, 0.15f, 0.2f, 0.2f)));
    EXPECT_EQ(material->GetTexture("_MaskTex"), texture);

    DestroyImmediate(mask->Owner());
    // The material outlives the mask, so the mask has to clear what it set there.
    EXPECT_EQ(Window(), Vector4(0));
    EXPECT_EQ(material->GetTexture("_MaskTex"), nullptr);
    EXPECT_FALSE(shape.IsValid());
}

TEST_F(Mask, NothingIsSetWhenTheTargetOrTheMaskGoesDuringTheWait) {
    // A copy is destroyed here, which leaves the fixture's own target for the second half.
    const auto other = Instantiate(target, target->Parent());
    mask->setTarget(other, {}, 1);
    DestroyImmediate(other->Owner());
    Step(2, 0.1);
    EXPECT_EQ(Window(), Vector4(0));

    mask->setTarget(target, {}, 1);
    DestroyImmediate(mask);
    Step(2, 0.1);
    EXPECT_EQ(Window(), Vector4(0));
}

class Typing : public Testing::World {
protected:
    template <class Effect>
    Ref<Effect> Label(const std::string& text = {}) {
        label = Spawn(R"({"name": "Line", "rect": {}, "components": [{"type": "Text"}]})")->GetComponent<Text>();
        // The text is set before the effect is added, so the effect finds the complete line when
        // it begins.
        label->SetText(text);
        const auto effect = label->Owner().AddComponent<Effect>();
        effect->FinishEvent = [this] { ++finished; };
        return effect;
    }

    /// What the label shows after each of the next frames.
    std::vector<std::string> Watch(int frames, double secondsEach) const {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Step(1, secondsEach);
            shown.push_back(label->GetText());
        }
        return shown;
    }

    Ref<Text> label;
    int finished = 0;
};

TEST_F(Typing, APlainLineComesInWholeCharactersAndFinishesOneStepAfterTheLast) {
    const auto effect = Label<TypewriterEffect>("你好a😀");
    effect->CharsPerSecond = 4;
    // At 4 characters a second each frame of 0.25 adds one, after a first frame that shows
    // nothing. The emoji takes four bytes in UTF-8 but still counts as one character.
    EXPECT_THAT(Watch(3, 0.25), ElementsAre("", "你", "你好"));
    effect->SetPause(true);
    EXPECT_THAT(Watch(1, 9), ElementsAre("你好"));
    effect->SetPause(false);
    EXPECT_THAT(Watch(2, 0.25), ElementsAre("你好a", "你好a😀"));
    EXPECT_EQ(finished, 0);
    Step(3, 0.25);
    EXPECT_EQ(finished, 1);

    label->SetText("再见");
    effect->OnStart();
    EXPECT_THAT(Watch(2, 0.25), ElementsAre("", "再"));
    // Stopping leads to the whole line without another call of `FinishEvent`.
    effect->Stop();
    EXPECT_THAT(Watch(1, 9), ElementsAre("再见"));
    EXPECT_EQ(finished, 1);
}

TEST_F(Typing, ARateOfZeroIsOneAndAFailingCallbackIsOnlyLogged) {
    Label<TypewriterEffect>("ab")->FinishEvent = [] { throw InvalidOperationError("No next line"); };
    // The rate is left at its default, and each one-second frame adds one character. The further
    // frames show that the failed callback is not tried again.
    EXPECT_THAT(Watch(5, 1), ElementsAre("", "a", "ab", "ab", "ab"));
    EXPECT_THAT(log.Errors(), ElementsAre("No next line"));
}

TEST_F(Typing, ARichLineNeverShowsAnOpenOrHalfTag) {
    const struct {
        bool rich;
        std::string line;
        std::vector<std::string> shown;
    } cases[] = {
        {true,
         "甲<color=#FF0000>乙\n丙</color>丁",
         {"甲", "甲<color=#FF0000>乙</color>", "甲<color=#FF0000>乙\n</color>", "甲<color=#FF0000>乙\n丙</color>",
          "甲<color=#FF0000>乙\n丙</color>丁"}},
        {true, "1<2>", {"1", "1<", "1<2", "1<2>"}},
        {true, "", {""}},
        {true, "a<color=#FF0000FF>", {"a", "a<color=#FF0000FF>"}},
        {false,
         "a<color=#FF0000FF>b<color=#00FF00FF>",
         {"a", "a<color=#FF0000FF>b", "a<color=#FF0000FF>b<color=#00FF00FF>"}},
    };
    Time::SetScale(0);
    // While a colour is open, a temporary closing tag follows the text shown so far. "<2>" is no
    // such tag and is typed character by character. Without rich text, a tag still appears in one
    // piece with the next character, but nothing is closed. The callback must have come by the
    // frame that shows the last text.
    for (const auto& [rich, line, shown] : cases) {
        const auto effect = Label<TypewriterEffectForRich>();
        label->SetRichText(rich);
        finished = 0;
        effect->WordByWord(line);
        EXPECT_FALSE(effect->isComplete());
        EXPECT_EQ(Watch(static_cast<int>(shown.size()), 0.05), shown);
        EXPECT_EQ(finished, 1) << line;
        EXPECT_TRUE(effect->isComplete() && !effect->isActive());
    }
}

TEST_F(Typing, ASpaceWaitsAndALongFrameCatchesUp) {
    Label<TypewriterEffectForRich>()->WordByWord("a bcdefgh");
    EXPECT_THAT(Watch(2, 0.05), ElementsAre("a", "a "));
    // The frame after the space adds nothing, however long it is. The next one, of 0.15 seconds,
    // then adds three characters at 0.05 each.
    EXPECT_THAT(Watch(1, 1), ElementsAre("a "));
    EXPECT_THAT(Watch(1, 0.15), ElementsAre("a bcd"));
}

TEST_F(Typing, QuickShowEndsALineOnceUnlessAFadeIsRunning) {
    const auto effect = Label<TypewriterEffectForRich>();
    effect->WordByWord("abc");
    Step();
    float faded = 0;
    effect->doFadeTweener = Tweens::Value(0, 1, 9, [&](float value) { faded = value; });
    // With a fade running, the call only takes the fade to its end value and leaves the line at
    // "a". It needs a further call to show the line, and a repeated one must not finish it twice.
    effect->QuickShow();
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(label->GetText(), "a");

    effect->QuickShow();
    effect->QuickShow();
    EXPECT_THAT(Watch(1, 1), ElementsAre("abc"));
    EXPECT_EQ(finished, 1);

    effect->WordByWord("never begun");
    // Ending a line before its first frame still calls back, but shows none of its text.
    effect->Finish();
    EXPECT_THAT(Watch(1, 1), ElementsAre(""));
    EXPECT_EQ(finished, 2);
}

TEST_F(Typing, TheFinishCallbackMayBeginTheNextLine) {
    const auto effect = Label<TypewriterEffectForRich>();
    effect->FinishEvent = [&] {
        if (++finished == 1) effect->WordByWord("xy");
    };
    effect->WordByWord("ab");
    // The second frame completes "ab" and calls back; the callback begins the next line, which
    // empties the label at once, so "ab" is never seen.
    EXPECT_THAT(Watch(4, 0.05), ElementsAre("a", "", "x", "xy"));
    EXPECT_EQ(finished, 2);
}

TEST(HexDigits, AnythingElseCountsAsFifteen) {
    // Capital and small letters count alike, as "a" gives 10 and "E" gives 14.
    std::vector<int> values;
    for (const char32_t digit : std::u32string(U"09aEg中"))
        values.push_back(TypewriterEffectForRich::HexToDecimal(digit));
    EXPECT_THAT(values, ElementsAre(0, 9, 10, 14, 15, 15));
}

using PlotTimer = Testing::World;

TEST_F(PlotTimer, CallsBackEverySoManySecondsUntilItIsDestroyed) {
    const auto timer = Make<PlotTimeLoop>();
    std::vector<double> moments;
    timer->TargetCount = 3;
    timer->TimerHandle = [&] { moments.push_back(Time::Now()); };
    Step(1, 0);
    // Seven seconds bring the calls at 3 and 6. A target of 0 then acts like one second, with
    // calls at 8 and 9. Quarter seconds are exact in binary, so the moments can be compared for
    // equality.
    Step(28, 0.25);
    timer->TargetCount = 0;
    Step(8, 0.25);
    Destroy(timer);
    Step(8, 0.25);
    EXPECT_THAT(moments, ElementsAre(3, 6, 8, 9));
}

}  // namespace
