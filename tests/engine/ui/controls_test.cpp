/*
 * Operates buttons, toggles, sliders and dropdowns through simulated pointer input and checks
 * their looks, places and events. Each test builds its control on the canvas, subscribes to the
 * change or click event, then taps, presses or drags and compares the recorded values. Tints and
 * events are checked together, since a change must show and be reported once.
 */
#include "engine/async/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "ui_world.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

using Controls = UiWorld;

TEST_F(Controls, AButtonFadesBetweenItsStatesInRealTime) {
    // Game time stands still, so a fade that followed it would never move.
    Time::SetScale(0);
    const auto button = Panel({0, 0, 100, 100})->AddComponent<Button>();
    button->colors = {
        .highlighted{0.8f, 0, 0, 1}, .pressed{0.2f, 0, 0, 1}, .selected{0.6f, 0, 0, 1}, .disabled{0.1f, 0, 0, 1}};
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    // Steps first and reads the tint afterwards; with 0 frames it reads the present value.
    const auto redAfter = [&](int frames) { return Step(frames), button->targetGraphic->Tint().r; };

    MovePointer({50, 50});
    EXPECT_FLOAT_EQ(redAfter(6), 0.8f);
    Press({50, 50});
    // Three frames are half of the fade from 0.8 to 0.2.
    EXPECT_NEAR(redAfter(3), 0.5f, 0.001);
    Release();
    EXPECT_FLOAT_EQ(redAfter(6), 0.6f);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap(button->Owner());
    EXPECT_FLOAT_EQ(redAfter(6), 0.1f);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    Press({50, 50});
    button->Owner().SetActive(false);
    // The press was dropped when the button was hidden, so this release makes no click.
    Release();
    button->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(redAfter(0), 1) << "hidden while it was pressed, it comes back at rest";
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AToggleReportsChangesAndShowsItsCheckmark) {
    const auto toggle =
        Spawn(R"({"name": "Toggle", "rect": {}, "components": [{"type": "Toggle", "checkmark": "Check"}],
        "children": [{"name": "Check", "rect": {}, "components": [{"type": "Image"}]}]})",
              canvas->GetTransform())
            ->GetComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    EXPECT_EQ(toggle->checkmark->Tint().a, 0);
    Tap(toggle->Owner());
    // It is on already, so no event follows.
    toggle->SetIsOn(true);
    StepSeconds(0.1);
    EXPECT_EQ(toggle->checkmark->Tint().a, 1);
    Tap(toggle->Owner());
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsThePointerAndKeepsItsGrip) {
    const auto track = Panel({100, 100, 200, 20});
    const auto fill = Panel({}, track), handle = Panel({-15, 0, 30, 0}, track);
    const auto slider = track->AddComponent<Slider>();
    slider->fill = fill->GetRectTransform();
    slider->handle = handle->GetRectTransform();
    slider->minValue = 10;
    slider->maxValue = 110;
    slider->wholeNumbers = true;
    // Clamped to the minimum of 10, and done before subscribing so that it is not recorded.
    slider->SetValue(0);
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float value) { values.push_back(value); });

    // 200 pixels cover 100 units: 50.4 pixels give 35.2, rounded to 35. The fill is then 50 wide,
    // and the handle is centred on 150.
    Tap({150.4f, 110});
    EXPECT_THAT(Place(fill), IsAt(100, 100, 50, 20));
    EXPECT_THAT(Place(handle), IsAt(135, 100, 30, 20));
    // Lands on the handle, 10 pixels right of its centre. That distance is kept, so the value does
    // not jump, and a move to 164 means 154, or 37.
    Press({160, 110});
    MovePointer({164, 300});
    MovePointer({700, 300});
    // The value is already at its maximum, so this move reports nothing.
    MovePointer({710, 300});
    Release();
    EXPECT_THAT(values, ElementsAre(35, 37, 110));

    slider->direction = TrackDirection::RightToLeft;
    slider->SetValue(35);
    // 35 is a quarter of the range, now measured from the right edge at 300.
    EXPECT_THAT(Place(fill), IsAt(250, 100, 50, 20));
    fill->GetComponent<Image>()->SetMode(ImageMode::Filled);
    slider->SetValue(85);
    EXPECT_EQ(fill->GetComponent<Image>()->FillAmount(), 0.75f);
    slider->maxValue = slider->minValue;
    // With an empty range the position would be a division by zero; the result must be the minimum
    // even for NaN.
    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 10);
}

class Dropdowns : public UiWorld {
protected:
    // The dropdown is built by its member initialiser, so it exists by the time this body
    // subscribes.
    Dropdowns() {
        dropdown->onValueChanged.Subscribe([this](int value) { values.push_back(value); });
    }

    Ref<SceneObject> Find(std::string_view path) const { return dropdown->GetTransform().Find(path)->Owner(); }

    std::vector<int> values;
    Ref<Dropdown> dropdown = Spawn(R"({"name": "Choice", "rect": {"sizeDelta": [200, 40]},
      "components": [{"type": "Image"},
        {"type": "Dropdown", "listTemplate": "Template", "captionText": "Caption", "options": ["甲", "乙", "丙"]}],
      "children": [
        {"name": "Caption", "rect": {"sizeDelta": [200, 40]}, "components": [{"type": "Text"}]},
        {"name": "Template", "active": false,
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 300]}, "children": [
          {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
            {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
             "children": [{"name": "Item", "rect": {"sizeDelta": [200, 30]},
                           "components": [{"type": "Text"}, {"type": "Toggle"}]}]}]}]}]})",
                                   canvas->GetTransform())
                                 ->GetComponent<Dropdown>();
};

TEST_F(Dropdowns, TheListOpensOverLaterSiblingsAndAChoiceClosesIt) {
    // A later sibling that covers the area where the list will open, and would hide it without its
    // own sorting.
    Panel({0, 0, 720, 620});
    Tap(dropdown->Owner());
    // The control's lower edge is at 620. Three rows of 30 make the list 90 high, not the
    // template's 300.
    EXPECT_THAT(Place(Find("Dropdown List")), IsAt(260, 530, 200, 90));
    const Transform& content = Find("Dropdown List/Viewport/Content")->GetTransform();
    // The item that serves as the pattern stays as an inactive first child, so the options start
    // at index 1.
    ASSERT_EQ(content.ChildCount(), 4);
    EXPECT_FALSE(content.Child(0).Owner().ActiveSelf());
    EXPECT_TRUE(content.Child(1).GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(content.Child(3).GetComponent<Text>()->GetText(), "丙");

    // The lowest row spans 530 to 560, so this is the third option, index 2. Choosing it again
    // below closes the list without another event.
    Tap({360, 545});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->captionText->GetText(), "丙");
    Tap(dropdown->Owner());
    Tap({360, 545});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_THAT(values, ElementsAre(2));

    dropdown->SetOptions({});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->captionText->GetText(), "");
}

TEST_F(Dropdowns, TheOpenListBlocksTheScreenUntilItCloses) {
    int clicks = 0;
    Panel({0, 0, 100, 100})->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    dropdown->Show();
    // Outside the list: the tap closes it and is used up, so the button underneath stays
    // unclicked.
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(dropdown->IsOpen());

    dropdown->Show();
    // Whatever blocks the screen has to go with the dropdown, or the next tap would be swallowed.
    Destroy(dropdown->Owner());
    Step();
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(values, ElementsAre());
}

TEST_F(Dropdowns, NearTheBottomTheListOpensUpwards) {
    dropdown->GetRectTransform().SetAnchoredPosition({0, -600});
    dropdown->Show();
    // The control now spans 20 to 60, which leaves too little room below for 90, so the list
    // starts at its upper edge.
    EXPECT_THAT(Place(Find("Dropdown List")), IsAt(260, 60, 200, 90));
    dropdown->Hide();
    dropdown->listTemplate = nullptr;
    EXPECT_THROW(dropdown->Show(), InvalidOperationError);
}

}  // namespace
