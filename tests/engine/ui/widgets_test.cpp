// The controls as the kit builds them, worked by real input.
#include <gmock/gmock.h>

#include "engine/io/device.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "support/content.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "support/ui.h"

namespace engine {
namespace {

using test::Find;
using test::TapOn;
using testing::ElementsAre;

// Each test has a fixture of its own and so a newly shown gallery, whose controls are found by
// name.
class UiKit : public testing::Test {
 protected:
  const Handle<GameObject> gallery = test::ShowUi("samples/KitGallery");
};

TEST_F(UiKit, TabsKeepExactlyOneOn) {
  std::vector<std::string> reports;
  for (const std::string name : {"tabAll", "tabFood"}) {
    // `name` is captured by value because the loop's string is gone by the time a tap calls the
    // listener.
    Find<Toggle>(gallery, name)->onValueChanged.Add([&, name](bool on) { reports.push_back(name + (on ? "+" : "-")); });
  }
  TapOn(Find(gallery, "tabFood"));
  TapOn(Find(gallery, "tabFood"));
  // The second tap lands on the tab that is already on and changes nothing. The old tab goes off
  // before the new one comes on.
  EXPECT_THAT(reports, ElementsAre("tabAll-", "tabFood+"));
  EXPECT_EQ(Find<ToggleGroup>(gallery, "tabs")->ActiveToggle()->Name(), "tabFood");

  const Handle<Toggle> checkbox = Find<Toggle>(gallery, "checkbox");
  TapOn(checkbox);
  EXPECT_TRUE(checkbox->IsOn());
  TapOn(checkbox);
  EXPECT_FALSE(checkbox->IsOn());
}

TEST_F(UiKit, ASliderFollowsTheFingerWithinItsRange) {
  const Handle<Slider> slider = Find<Slider>(gallery, "slider");
  slider->SetRange(0, 10);
  const Vector2 middle = test::ScreenRectOf(slider).Center();
  test::Tap(middle);
  EXPECT_NEAR(slider->Value(), 5, 0.01);
  // The finger runs past the slider's end and off its height, yet the value keeps following and
  // stops at 10.
  test::Drag(middle, middle + Vector2(400, 90));
  EXPECT_EQ(slider->Value(), 10);

  slider->SetDirection(SlideDirection::RightToLeft);
  // The value is still 10 and the high end now lies at the left, so the whole grip stands left of
  // the middle.
  EXPECT_LT(test::ScreenRectOf(Find(slider->GetGameObject(), "_grip")).Max().x, middle.x);
}

TEST_F(UiKit, ADropdownChoosesOrIsDismissed) {
  const Handle<Dropdown> dropdown = Find<Dropdown>(gallery, "dropdown");
  std::vector<int> reports;
  dropdown->onValueChanged.Add([&](int value) { reports.push_back(value); });
  TapOn(dropdown);
  TapOn(Find(gallery, "Item 2"));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(Find<Text>(gallery, "_caption")->GetText(), "好感度");

  TapOn(dropdown);
  // The open list takes this tap: it closes, the checkbox stays off and no value is reported.
  TapOn(Find(gallery, "checkbox"));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_FALSE(Find<Toggle>(gallery, "checkbox")->IsOn());
  EXPECT_THAT(reports, ElementsAre(2));

  dropdown->SetOptions(std::vector<std::string>(20, "more"));
  TapOn(dropdown);
  // A list of twenty opens upwards: y grows up the screen, so its lower edge must lie above the
  // dropdown's.
  EXPECT_GT(test::ScreenRectOf(Find(gallery, "Dropdown List")).y, test::ScreenRectOf(dropdown).y);
}

TEST_F(UiKit, AFieldEditsCharactersNotBytes) {
  const Handle<InputField> field = Find<InputField>(gallery, "input");
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  field->SetCharacterLimit(6);
  // Typed before the field has focus, so none of it may appear in the result.
  test::TypeText("unheard");
  TapOn(field);
  test::TypeText("铃音<b>");
  test::HitKey(Key::Home);
  test::HitKey(Key::Right);
  // Home and Right put the caret after 铃, which Backspace removes, leaving the four characters
  // 音<b>.
  test::HitKey(Key::Backspace);
  // The newline is dropped, a and b bring the count to the limit of 6, and c is refused.
  test::TypeText("a\nbc");
  // Counting <b> as three characters shows that the label does not read typed text as tags.
  EXPECT_EQ(field->Label()->CharacterCount(), 6);
  EXPECT_TRUE(Input::IsTyping());

  test::HitKey(Key::Return);
  TapOn(Find(gallery, "slider"));
  // Return and the tap elsewhere report the end of editing once between them.
  EXPECT_THAT(ended, ElementsAre("ab音<b>"));
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(UiKit, AFieldHidesPasswordsAndKeepsItsCaretInView) {
  const Handle<InputField> field = Find<InputField>(gallery, "input");
  field->SetContent(InputContent::Password);
  TapOn(field);
  Device::SetClipboardText(std::string(60, 'x'));
  // Control goes down with no release posted, so it is still held when v is hit, and the two
  // paste.
  Input::Post(KeyEvent{Key::Control});
  test::HitKey(Key{'v'});
  EXPECT_EQ(field->GetText().size(), 60);
  EXPECT_THAT(field->Label()->GetText(), testing::Not(testing::HasSubstr("x")));
  EXPECT_TRUE(test::ScreenRectOf(field).Contains(test::ScreenRectOf(Find(field->GetGameObject(), "_caret")).Center()));

  TapOn(Find(gallery, "notes"));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(Input::IsTyping());
}

TEST_F(UiKit, IsPicturedAtBothSizes) {
  const Color32 coral = *Color::FromHex("#F26B55");
  // Gives a point near the right end, half way up: for a rectangle of 200 by 60 it is (190, 30)
  // from the lower left corner. The rectangle is read at each call, so it follows a change of
  // screen size.
  const auto faceOf = [&](std::string_view name) {
    const Rect rect = test::ScreenRectOf(Find(gallery, name));
    return rect.Min() + rect.Size() * Vector2(0.95f, 0.5f);
  };
  for (const auto& [width, height] : {std::pair(1334, 750), std::pair(2160, 1080)}) {
    const auto picture = [size = std::to_string(width)](std::string name) { return test::Picture(name + size); };
    Screen::Resize(width, height);
    // The gallery is kept between the sizes, so the second pass starts on the displays tab, where
    // the first one ended.
    TapOn(Find(gallery, "tabControls"));
    const Bitmap controls = picture("kit_controls_");
    EXPECT_TRUE(test::Shows(controls, faceOf("btnBattle"), coral));
    EXPECT_FALSE(test::Shows(controls, faceOf("btnLocked"), coral));

    TapOn(Find(gallery, "notes"));
    test::TypeText("Meet me at the gate at dusk. 黄昏时分，在山门前见。");
    TapOn(Find(gallery, "checkbox"));
    TapOn(Find(gallery, "dropdown"));
    picture("kit_dropdown_");
    // Choosing an item closes the list; left open, it would take the tap meant for the next tab.
    TapOn(Find(gallery, "Item 1"));

    TapOn(Find(gallery, "tabDisplays"));
    const Vector2 list = test::ScreenRectOf(Find(gallery, "list")).Center();
    test::Drag(list, list + Vector2(0, 25), 40);
    EXPECT_LT(Find<ScrollView>(gallery, "list")->NormalizedPosition().y, 1);
    picture("kit_displays_");

    const auto popup =
        Instantiate(test::LoadAsset<Template>("samples/KitPopup")->Root(), gallery->GetTransform()->Parent());
    // The popup has to be gone before the next size, or it would lie over the gallery there. The
    // handle is captured by value and turns false once its object is destroyed.
    Find<Button>(popup, "btnClose")->onClick.Add([=] { DestroyNow(popup); });
    test::StepFrames();
    picture("kit_popup_");
    TapOn(Find(popup, "btnClose"));
    EXPECT_FALSE(popup);
  }
}

}  // namespace
}  // namespace engine
