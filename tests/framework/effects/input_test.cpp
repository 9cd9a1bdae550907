/*
 * Feeds pointer and touch input to the input components frame by frame and checks which events,
 * callbacks and movements come out. Most tests write what they hear into one list and compare it
 * as a whole, so order, repeats and unexpected events all count. Input takes effect as frames
 * pass, which is why presses, moves and releases are separate steps and why time is advanced
 * between them. The joystick tests share a second fixture, whose measures turn drags into round
 * numbers.
 */
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "framework/effects/input/draw_straight_line.h"
#include "framework/effects/input/joystick.h"
#include "framework/effects/input/mouse_move.h"
#include "framework/effects/input/multi_graphic_button.h"
#include "framework/effects/input/repeat_dropdown.h"
#include "framework/effects/input/screen_tap_effect.h"
#include "framework/effects/input/ui_button_scale_helper.h"
#include "framework/effects/triggers/double_click_trigger.h"
#include "framework/effects/triggers/event_trigger_listener.h"
#include "framework/effects/triggers/long_press_trigger.h"
#include "screen_fixture.h"
#include "support/pointer.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class InputHelpers : public ScreenFixture {
protected:
    /// Notes the object's events of these kinds in `heard`.
    void Listen(Ref<SceneObject> object, std::initializer_list<UiEventType> types, const std::string& prefix = "") {
        for (const UiEventType type : types) {
            // The type and the prefix are captured by copy, because the action is called long
            // after this function has returned.
            EventTriggerListener::Get(object, type)->AddEventListener([=, this](PointerEvent&) {
                heard.push_back(prefix + std::string(EnumName(type)));
            });
        }
    }

    // Feeds one touch event and lets a frame take it up. To have two fingers in the same frame,
    // feed the first one directly.
    static void Touch(int finger, TouchPhase phase, Vector2 at) {
        Input::FeedTouch(finger, phase, at);
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(InputHelpers, EachListenerHearsItsOwnEventOnAnInvisibleTarget) {
    using enum UiEventType;
    const auto target = AddWith<Graphic>("{'type': 'EmptyForRaycast'}");
    const Ref<SceneObject> object = target->Owner();
    // Neither a scroll listener nor one asked for with the extra argument is created here, as the
    // count of two components shows.
    EXPECT_FALSE(EventTriggerListener::Get(object, Scroll));
    EXPECT_FALSE(EventTriggerListener::Get(object, PointerClick, true));
    EXPECT_EQ(object->Components().size(), 2);

    Listen(object,
           {PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Deselect});
    Tap(kMiddle);
    // The tap also selects the object, which is what makes the tap elsewhere end in Deselect.
    EXPECT_EQ(EventSystem::Selected(), object);
    // This point lies outside the target, so the pointer leaves it before anything else happens.
    Tap(Vector2(10, 10));
    EXPECT_THAT(heard,
                ElementsAre("PointerEnter", "PointerDown", "PointerUp", "PointerClick", "PointerExit", "Deselect"));
    heard.clear();
    // Qualified, because the enumerator Drag brought in above hides the function of that name.
    Testing::Drag(kMiddle, kMiddle + Vector2(30, 0), 1);
    // A drag also brings press and hover events; the test asks just for the three that belong to
    // dragging.
    EXPECT_THAT(heard, testing::IsSupersetOf({"BeginDrag", "Drag", "EndDrag"}));
    // The graphic catches the pointer without drawing a single vertex.
    EXPECT_TRUE(target->GetMesh().vertices.empty());
}

TEST_F(InputHelpers, AListenersActionsAddUpAndAreRemovedTogether) {
    const Ref<SceneObject> object = AddWith<Graphic>("{'type': 'Image'}")->Owner();
    const auto camera = Make<Camera>();
    // The automatic click has no pointer behind it, so its press position is computed by the
    // camera with this tag.
    camera->Owner().SetTag("MainCamera");
    camera->GetTransform().SetPosition({360, 639, -10});
    const auto click =
        EventTriggerListener::Get(object, UiEventType::PointerClick).As<PointerClickEventTriggerListener>();
    Listen(object, {UiEventType::PointerClick});
    click->AddEventListener([&](PointerEvent& event) {
        // The camera shares the object's x but stands one unit lower, so the object appears in the
        // middle column and above the centre of the screen.
        EXPECT_LT(Length(event.pressPosition - Vector2(360, 768)), 0.1f);
        heard.push_back("second");
    });
    // Raises the click without input; both actions run, in the order they were added.
    click->OnPointerClickAuto();
    // Takes away both actions at once, the one from Listen included, so the tap below adds nothing
    // to the list.
    click->RemoveEventListener();
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("PointerClick", "second"));
    // An action that takes no event is refused with an exception instead of being dropped
    // silently.
    EXPECT_THROW(click->AddEventListener([] {}), NotImplementedError);
}

TEST_F(InputHelpers, EventsPassDownAStackToTheFirstGraphicThatKeepsThem) {
    using enum UiEventType;
    // Lies at the bottom and must hear nothing, since the graphic above it keeps the click.
    Listen(AddWith<Graphic>("{'type': 'Image'}")->Owner(), {PointerClick}, "buried ");
    const auto keeper = AddWith<Graphic>("{'type': 'AlphaImage'}");
    Listen(keeper->Owner(), {PointerDown, PointerUp, PointerClick});
    // Does not take part in raycasts, so the events must skip it although it covers the one that
    // keeps them.
    AddWith<Graphic>("{'type': 'Image', 'raycastTarget': false}");
    // Three passing layers show that the event goes down step by step and still arrives once, not
    // once for each layer.
    for (int i = 0; i < 3; ++i) AddWith<Graphic>("{'type': 'Image'}, {'type': 'PassEventBehaviour'}");
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("PointerDown", "PointerUp", "PointerClick"));
    EXPECT_TRUE(keeper->GetMesh().vertices.empty());
}

TEST_F(InputHelpers, AnItemThatTakesDragsStillScrollsItsList) {
    Add(R"({'name': 'List', 'rect': {'sizeDelta': [200, 200]}, 'components': [
        {'type': 'ScrollView', 'content': 'Item', 'inertia': false}], 'children': [
        {'name': 'Item', 'rect': {'sizeDelta': [200, 900]}, 'components': [{'type': 'Image'}, {'type': 'ScrollRectEventSync'}]}]})");
    // Listening for drags makes the item the receiver of the drag, which would otherwise go to the
    // list around it.
    Listen(FindObject("Item"), {UiEventType::EndDrag});
    Drag(kMiddle, kMiddle + Vector2(0, 80), 4);
    Step(5);
    // The drag covers 80 in 4 frames of 20. The frame that begins it does not scroll yet, so 60
    // remain, and without inertia the further frames add nothing.
    EXPECT_THAT(On<RectTransform>("Item")->AnchoredPosition(), Near(Vector2(0, 60)));
    EXPECT_THAT(heard, ElementsAre("EndDrag"));
}

TEST_F(InputHelpers, APressScalesAButtonUntilItIsReleasedOrDisabled) {
    const auto helper = AddWith<UIButtonScaleHelper>(
        "{'type': 'Image'}, {'type': 'UIButtonScaleHelper', 'eType': 'CUSTOM', 'targetScale': 1.5, 'duration': 0.5}");
    const auto scale = [&] { return helper->GetTransform().LocalScale().x; };
    helper->GetTransform().SetLocalScale(Vector3(2));
    // The component has not started and has not noted a scale yet; disabling it must not overwrite
    // the 2 set just before.
    helper->SetEnabled(false);
    EXPECT_EQ(scale(), 2) << "disabled before it started";

    helper->SetEnabled(true);
    Press(kMiddle);
    StepSeconds(0.25);
    // Half of the duration takes the scale halfway from 2 to 2 x 1.5 = 3. The tolerance leaves
    // room for the frames the press itself takes.
    EXPECT_NEAR(scale(), 2.5, 0.07);
    Release();
    StepSeconds(0.6);
    EXPECT_EQ(scale(), 2);

    Press(kMiddle);
    StepSeconds(0.25);
    // Deactivating in the middle of a press restores the scale, and activating again must not
    // resume the growth, although the pointer is still down.
    helper->Owner().SetActive(false);
    helper->Owner().SetActive(true);
    StepSeconds(0.6);
    EXPECT_EQ(scale(), 2);
    Release();

    helper->duration = 0;
    Press(kMiddle);
    // With no duration the full scale is there as soon as the press has been taken up.
    EXPECT_EQ(scale(), 3);
}

TEST_F(InputHelpers, ALongPressRepeatsAndIsNoClick) {
    const auto trigger = AddWith<LongPressTrigger>("{'type': 'Image'}, {'type': 'LongPressTrigger'}");
    const Subscription presses = trigger->OnLongPressAsObservable().Subscribe([&] { heard.push_back("long"); });
    trigger->onClick().Subscribe([&] { heard.push_back("click"); });
    // Clears the list first and returns a copy, so each call reports just its own press.
    const auto hold = [&](double seconds, Vector2 releaseAt = kMiddle) {
        heard.clear();
        Press(kMiddle);
        StepSeconds(seconds);
        MovePointer(releaseAt);
        Release();
        return heard;
    };
    // A long hold fires again and again while it lasts, and its release is then not counted as a
    // click.
    EXPECT_THAT(hold(1.23), ElementsAre("long", "long", "long"));
    // Still too short for a long press, so the release counts as a click.
    EXPECT_THAT(hold(0.9), ElementsAre("click"));
    trigger->EnableRepeat = false;
    // Without repeating, even 3 seconds give one long press. The pointer is let go outside the
    // button.
    EXPECT_THAT(hold(3, {10, 10}), ElementsAre("long"));
    // The mark left by a long press must be cleared by the next press, even if the release before
    // it happened elsewhere.
    EXPECT_THAT(hold(0.1), ElementsAre("click")) << "after a long press that slid off";

    DestroyImmediate(trigger);
    // Destroying the trigger ends the subscription from its side.
    EXPECT_FALSE(presses.IsActive());
}

TEST_F(InputHelpers, PressesPairUpIntoDoubleClicksInRealTime) {
    int count = 0;
    AddWith<DoubleClickTrigger>("{'type': 'Image'}, {'type': 'DoubleClickTrigger'}")
        ->OnDoubleClickAsObservable()
        .Subscribe([&] { ++count; });
    // Scaled time stands still from here on, so the gaps can be measured in real time alone.
    Time::SetScale(0);
    // The second tap comes 0.3 seconds after the first, too late, and begins a new pair that the
    // third completes. The fourth cannot use the third again, so it waits for the fifth to make
    // the second double click.
    for (const auto [gap, expected] : {std::pair(0.1, 0), {0.3, 0}, {0.2, 1}, {0.1, 1}, {0.1, 2}}) {
        // Taking off two frames makes up for those the tap itself uses, so the gap runs from press
        // to press.
        StepSeconds(gap - 2 * kFrame);
        Tap(kMiddle);
        EXPECT_EQ(count, expected);
    }
}

TEST_F(InputHelpers, ADropdownReportsTheSameChoiceAgainOnlyWhenAsked) {
    // The list hangs 200 below the menu, which keeps it from covering the button when it is open.
    // It is an inactive template, whose item is copied for each option and numbered from 0.
    Add(R"({'name': 'Menu', 'rect': {}, 'components': [{'type': 'Image'},
        {'type': 'RepeatDropdown', 'options': ['a', 'b'], 'listTemplate': 'List'}], 'children': [
        {'name': 'List', 'active': false, 'rect': {'anchoredPosition': [0, -200]}, 'children': [
        {'name': 'Viewport', 'rect': {}, 'children': [{'name': 'Content', 'rect': {}, 'children': [
        {'name': 'Item', 'rect': {'sizeDelta': [100, 40]}, 'components': [{'type': 'Image'}, {'type': 'Toggle'}]}]}]}]}]})");
    const auto menu = On<RepeatDropdown>("Menu");
    std::vector<int> values;
    menu->onValueChanged.Subscribe([&](int value) { values.push_back(value); });
    // The first tap opens the list and the second chooses, after which the list has to be closed
    // again.
    const auto pick = [&](const char* item) {
        Tap(kMiddle);
        Tap(FindObject(item));
        EXPECT_FALSE(menu->IsOpen());
    };
    pick("Item 1");
    // Choosing the current entry again is silent by default.
    pick("Item 1");
    menu->AlwaysCallback = true;
    pick("Item 1");
    pick("Item 0");
    // The first 1 comes from the change, the second from the repeated choice after the flag was
    // set, and the 0 from a change again.
    EXPECT_THAT(values, ElementsAre(1, 1, 0));
}

TEST_F(InputHelpers, AButtonTintsAllOfItsGraphics) {
    Add(R"({'name': 'Button', 'rect': {}, 'components': [{'type': 'MultiGraphicButton', 'targetGraphic': 'Back',
        'colors': {'pressed': [0.25, 0.25, 0.25, 0.5], 'multiplier': 2}}], 'children': [
        {'name': 'Back', 'rect': {}, 'components': [{'type': 'Image'}]},
        {'name': 'Icon', 'rect': {}, 'components': [{'type': 'Image', 'color': '#FF0000'}]}]})");
    Press(kMiddle);
    StepSeconds(0.2);
    // The multiplier goes into the alpha too: 0.25 x 2 = 0.5 and 0.5 x 2 = 1. The icon is tinted
    // although the button names just the other image as its target.
    for (const char* name : {"Back", "Icon"}) EXPECT_EQ(On<Graphic>(name)->Tint(), (Color{0.5, 0.5, 0.5, 1}));
    // Changing the colour in the middle must not matter, because the button goes back to the
    // colour it remembered.
    On<Graphic>("Icon")->SetColor(Color::Black());
    Release();
    StepSeconds(0.2);
    EXPECT_EQ(On<Graphic>("Icon")->Tint(), (Color{1, 0, 0, 1})) << "selected: the colour it was first seen with";

    On<Control>("Button")->transition = Transition::None;
    // A change of state needs a tint transition; with none the button throws.
    EXPECT_THROW(On<Control>("Button")->SetInteractable(false), NotSupportedError);
}

TEST_F(InputHelpers, AStrokeConnectsEachTargetOnce) {
    const auto drawer = Add(R"({'name': 'Board', 'rect': {}, 'components': [
        {'type': 'DrawStraightLine', 'ParentRect': 'Lines', '_TargetList': ['A', 'B']}], 'children': [
        {'name': 'Lines', 'rect': {}}, {'name': 'A', 'rect': {}}, {'name': 'B', 'rect': {'anchoredPosition': [200, 200]}}]})")
                            ->GetComponent<DrawStraightLine>();
    drawer->OnTargetLink.Subscribe([&](int index) { heard.push_back(ToText(index)); });
    drawer->OnMouseUpEvent.Subscribe([&] { heard.push_back("up"); });
    // Packs the x position, length, thickness and angle of one line into a single vector for
    // comparison.
    const auto line = [](int index) {
        const RectTransform& rect = *On<Transform>("Lines")->Child(index).Owner().GetRectTransform();
        return Vector4(rect.LocalPosition().x, rect.Size(), rect.LocalEulerAngles().z);
    };

    // The stroke begins 50 below the centre of the first target, which does not count as on it,
    // and so crossing the second one links nothing.
    Drag(kMiddle - Vector2(0, 50), kMiddle + Vector2(200, 200));
    EXPECT_THAT(heard, ElementsAre()) << "a stroke must begin on a target";

    Press(kMiddle + Vector2(50, 0));
    MovePointer(kMiddle + Vector2(50, 120));
    // The line begins at the target's centre and takes the pointer's way since the press: from
    // (50, 0) to (50, 120) is 120 straight up.
    EXPECT_THAT(line(0), Near(Vector4(0, 120, 10, 90)));
    MovePointer(kMiddle + Vector2(160, 250));
    MovePointer(kMiddle);
    // Once linked, the line runs from centre to centre: the root of 200² + 200² is 282.843, at 45
    // degrees. The loose line now begins at the second target.
    EXPECT_THAT(line(0), Near(Vector4(0, 282.843, 10, 45)));
    EXPECT_EQ(line(1).x, 200);
    Release();
    EXPECT_EQ(On<Transform>("Lines")->ChildCount(), 0);

    Tap(kMiddle);
    // The first target was used up by the stroke, so this tap adds neither a link nor a release.
    EXPECT_THAT(heard, ElementsAre("0", "1", "up"));
    // Setting the same list again frees all targets for a new stroke.
    drawer->SetTargetList(drawer->TargetList());
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("0", "1", "up", "0", "up"));
}

TEST_F(InputHelpers, TapEffectsAppearUnderThePointerAndAreUsedAgain) {
    Add(R"({'name': 'Taps', 'rect': {}, 'components': [{'type': 'ScreenTapEffect', 'fxContentObject': 'Ring',
        'fxContainer': 'Shown'}], 'children': [{'name': 'Ring', 'rect': {}}, {'name': 'Shown', 'rect': {}}]})");
    const Transform& shown = *On<Transform>("Shown");
    Tap(kMiddle + Vector2(30, -40));
    // The ring is just a pattern to copy, so it is hidden itself.
    EXPECT_FALSE(FindObject("Ring"));
    EXPECT_EQ(shown.Child(0).LocalPosition(), Vector3(30, -40, 0));
    Step(58);
    // The effect stays for about 60 frames, counting those of the tap, and is then switched off,
    // not destroyed.
    EXPECT_TRUE(shown.Child(0).Owner().ActiveSelf());
    Step(2);
    EXPECT_FALSE(shown.Child(0).Owner().ActiveSelf());

    Application::Host().platform = Platform::Android;
    // Fed without a step, so that both fingers begin in the same frame.
    Input::FeedTouch(0, TouchPhase::Began, kMiddle);
    Touch(1, TouchPhase::Began, kMiddle + Vector2(5, 5));
    Step();
    // Two touches need two effects: the idle one is moved to the first finger and one new copy is
    // made for the second.
    ASSERT_EQ(shown.ChildCount(), 2);
    EXPECT_TRUE(shown.Child(0).Owner().ActiveSelf());
    EXPECT_EQ(shown.Child(0).LocalPosition(), Vector3(0));

    const auto empty = Make<utils::ScreenTapEffect>();
    Step();
    // With no effect to show, the component reports it once and turns itself off.
    EXPECT_FALSE(empty->Enabled());
    EXPECT_EQ(log.Count("没有找到屏幕特效"), 1);
}

TEST_F(InputHelpers, OnlySidewaysSwipesAreReported) {
    std::vector<int> swipes;
    Make<MouseMove>()->MoveHandle.Subscribe([&](int direction) { swipes.push_back(direction); });
    // The larger part of the movement decides: 90 against 80 is a swipe to the right, 80 against
    // 90 is none, and a drag that goes nowhere is none either.
    for (const Vector2& by : {Vector2(90, 80), {-90, 0}, {80, -90}, {0, 0}}) Drag(kMiddle, kMiddle + by);
    EXPECT_THAT(swipes, ElementsAre(1, 0));

    Application::Host().platform = Platform::Android;
    // A cancelled touch has moved just as far but must not count, so a single 1 is added.
    for (const TouchPhase end : {TouchPhase::Canceled, TouchPhase::Ended}) {
        Touch(0, TouchPhase::Began, kMiddle);
        Touch(0, end, kMiddle + Vector2(90, 0));
        Step();
    }
    EXPECT_THAT(swipes, ElementsAre(1, 0, 1));
}

/// A base of 300 x 400 and a stick 60 wide give a range of 500 x 2 / (2 x 300 / 60) = 100.
class Stick : public InputHelpers {
protected:
    Stick() {
        // The effect curve runs from scale 1 to 2 within a second, and the colour belongs to the
        // knob while nothing touches it.
        data.Write("stick.asset", R"({"type": "JoystickConfiguration", "MovementRange": 2, "Axis": "AllAxis",
            "ForegroundImageCustomization": {"FingerDownEffect": [[0, 1], [1, 2]], "NotTouchedColor": "#FF0000"}})");
        joystick = Add(R"({'name': 'Pad', 'rect': {}, 'components': [{'type': 'Joystick', 'Config': 'stick.asset',
            'JoystickBackground': 'Base', 'JoystickForeground': 'Knob'}], 'children': [
            {'name': 'Base', 'rect': {'sizeDelta': [300, 400], 'anchoredPosition': [0, 10]}, 'components': [{'type': 'Image'}],
             'children': [{'name': 'Knob', 'rect': {'sizeDelta': [60, 60]}, 'components': [{'type': 'Image'}]}]}]})")
                       ->GetComponent<Joystick>();
        // Lets the joystick start and note where its base rests before a test presses it.
        Step();
    }

    /// Presses anew and drags, without letting go.
    Vector2 Push(Vector2 by, int frames = 1) const {
        // A press left over from an earlier call is ended first, so that each push is measured
        // from the middle again.
        if (joystick->Pressed()) Release();
        Press(kMiddle);
        SlidePointer(kMiddle + by, frames);
        return joystick->Direction();
    }

    Ref<Joystick> joystick;
};

TEST_F(Stick, FollowsTheDragWithinItsRangeAndSpringsBack) {
    joystick->JoystickStartHandle.Subscribe([&](Joystick&) { heard.push_back("start"); });
    joystick->JoystickMoveHandle.Subscribe([&](Joystick&) { heard.push_back("move"); });
    joystick->JoystickEndHandle.Subscribe([&](Joystick&) { heard.push_back("end"); });
    // The drag divided by the range of 100 gives the direction.
    EXPECT_THAT(Push({30, -40}), Near(Vector2(0.3, -0.4)));
    EXPECT_EQ(joystick->Delta(), Vector2(30, -40));
    Step(29);
    // The delta is the movement of the latest frame, so it returns to zero while the pointer
    // rests, though the direction is kept.
    EXPECT_EQ(joystick->Delta(), Vector2(0));
    EXPECT_THAT(On<Transform>("Knob")->LocalScale(), Near(Vector3(1.5)));

    MovePointer(kMiddle + Vector2(-300, 400));
    // The pointer is 500 away and the knob stops at 100 in the same direction: -300 / 5 and 400 /
    // 5.
    EXPECT_THAT(On<RectTransform>("Knob")->AnchoredPosition(), Near(Vector2(-60, 80)));
    Release();
    Step(5);
    EXPECT_EQ(joystick->Direction(), Vector2(0));
    EXPECT_EQ(On<RectTransform>("Knob")->AnchoredPosition(), Vector2(0));
    EXPECT_EQ(On<Transform>("Knob")->LocalScale(), Vector3(1));
    EXPECT_EQ(On<Image>("Knob")->GetColor(), (Color{1, 0, 0, 1}));
    // The frames at rest between the two moves report nothing.
    EXPECT_THAT(heard, ElementsAre("start", "move", "move", "end"));
}

TEST_F(Stick, ObeysItsConfiguration) {
    JoystickConfiguration& config = *joystick->Config;
    config.Axis = JoystickConfiguration::AxisKind::Vertical;
    EXPECT_THAT(Push({30, 40}), Near(Vector2(0, 0.4)));
    config.Axis = JoystickConfiguration::AxisKind::Horizontal;
    config.ClampMovementMagnitude = true;
    config.ClampMagnitudeRange = 25;
    // The clamp comes before the axis: (30, 40) is 50 long and is cut to (15, 20), of which 15 /
    // 100 stays. The other order would give 0.25.
    EXPECT_THAT(Push({30, 40}), Near(Vector2(0.15, 0)));

    config.MoveType = JoystickConfiguration::MoveKind::Follow;
    // Seven frames of 24 each stay below the clamp of 25, which applies to the movement of one
    // frame.
    EXPECT_THAT(Push({168, 0}, 7), Near(Vector2(1, 0)));
    // The fifth frame takes the knob to its limit of 100, and the last two carry the base along by
    // 24 each.
    EXPECT_THAT(On<RectTransform>("Base")->AnchoredPosition(), Near(Vector2(48, 10)));

    config.InterpolateForeground = true;
    config.InterpolateForegroundSpeed = 30;
    // At speed 30 a frame of a sixtieth of a second covers half the way, so 0.2 becomes 0.1.
    EXPECT_THAT(Push({20, 0}), Near(Vector2(0.1, 0)));
    // The release inside Push has brought the base back from where it had followed to.
    EXPECT_EQ(On<RectTransform>("Base")->AnchoredPosition(), Vector2(0, 10));

    // A range of zero must give no direction instead of a division by zero.
    config.MovementRange = 0;
    EXPECT_EQ(Push({20, 0}), Vector2(0));
}

TEST_F(Stick, CountsInCanvasUnitsAndItsBaseStaysPutOnTheFirstPress) {
    Application::Host().screenSize = {1440, 2560};
    joystick->Config->InterpolateBackground = true;
    // The canvas needs a frame to take up the doubled screen size.
    Step();
    Press(kMiddle * 2.f);
    MovePointer(kMiddle * 2.f + Vector2(100, 0));
    // One canvas unit is two pixels now, so 100 pixels are 50 units, half of the range.
    EXPECT_THAT(joystick->Direction(), Near(Vector2(0.5, 0)));
    EXPECT_EQ(On<RectTransform>("Base")->AnchoredPosition(), Vector2(0, 10));
}

}  // namespace
