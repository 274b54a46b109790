/*
 * Builds a row of three controls under one group component, taps them, and checks which markers,
 * tints and callbacks result. The groups differ in what they report and in how many controls may
 * be on at once, so the recorded indices are compared in full and in order. The last test leaves
 * tapping aside and asks the reflection data for members by name.
 */
#include <gmock/gmock.h>

#include "core/ports.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/ui.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/choices/toggle_groups.h"

namespace vorda {
namespace {

using engine::Image;
using test::Find;
using testing::ElementsAre;

class ChoicesTest : public testing::Test {
 protected:
  /// A row of the controls a, b and c, with one component on it.
  void Show(const std::string& group, const std::string& control, const std::string& lastControl = "") {
    // Every control gets a blue, a red and a text child, so one row serves markers as well as
    // tints. The last control can differ from the others, which lets one test compare two setups.
    std::string children;
    for (const std::string name : {"a", "b", "c"}) {
      children += "{name: " + name + ", size: 100, color: '#fff', children: [{name: off, color: '#00f'}, " +
                  "{name: lit, color: '#f00'}, {name: label, text: x}], components: {" +
                  (name == "c" && !lastControl.empty() ? lastControl : control) + "}}, ";
    }
    // Each child ends in a comma, the last one too, so the layout reader has to accept a trailing
    // comma.
    root = test::ShowUiFrom("{row: {}, components: {" + group + "}, children: [" + children + "]}");
  }

  void Tap(const std::string& name) { test::TapOn(Find(root, name)); }
  // Looks at the object's own flag only, so a marker under a hidden parent still counts as shown.
  bool Shows(const std::string& path) { return root->FindChild(path)->IsActiveSelf(); }

  Handle<GameObject> root;
  std::vector<int> heard;
  // Copies of this action all write to the same list, so several sources can be checked for their
  // order against each other.
  Action<int> listen = [this](int index) { heard.push_back(index); };
};

// The first two controls show a marker when selected, while the third has none and changes its
// tint from black to white.
TEST_F(ChoicesTest, AButtonGroupShowsOneByMarkerOrTint) {
  Show("ButtonGroup: {buttons: [a, b, c]}", "Button: {}, ButtonGroupItem: {imgSelect: lit}",
       "Button: {}, ButtonGroupItem: {normal: '#000'}");
  const auto group = root->GetComponent<ButtonGroup>();
  group->AddClick(listen);
  EXPECT_TRUE(Shows("a/lit") && !Shows("b/lit"));
  EXPECT_EQ(Find<Image>(root, "c")->GetColor(), Color::kBlack);

  Tap("c");
  EXPECT_FALSE(Shows("a/lit"));
  EXPECT_EQ(Find<Image>(root, "c")->GetColor(), Color::kWhite);
  group->SetState(1);
  group->Reselect();
  // An index past the end is still reported and still clears the marker of b. SetState and
  // Reselect together add just one entry, the 1.
  group->Select(7);
  EXPECT_FALSE(Shows("b/lit"));
  EXPECT_THAT(heard, ElementsAre(2, 1, 7));
  // Asking for an item past the end yields null, not a failure.
  EXPECT_FALSE(group->Item(3));
  EXPECT_EQ(group->Item(0)->button, Find<engine::Button>(root, "a"));
}

TEST(ChoicesSampleTest, AButtonWithAMarkerTakesNoSpriteForItsSelection) {
  // The panel is loaded from the bundles, so they have to be started first.
  test::StartBundles();
  const auto panel = test::ShowUi("UIMain/Panels/FoodTryPanel");
  EXPECT_FALSE(Find<ButtonGroupItem>(panel, "kindAll")->sprHightLight);
}

TEST_F(ChoicesTest, ATabCanBeRefusedOrGreyedOut) {
  Show("ButtonGroupEx: {buttons: [a, b, c]}",
       "Button: {}, ButtonGroupItemEx: {_ImageList: [['off', lit]], _TextList: [[label, '#000', '#fff']]}");
  const auto group = root->GetComponent<ButtonGroupEx>();
  // The sound port and the click handler feed the same list, so each tap leaves its index followed
  // by the 11 passed to the port.
  engine::Global<TouchFeedbackPort>().playUISFX = listen;
  group->OnClick = [&](int index) {
    listen(index);
    // Backing out from inside the handler returns the selection to b, so c keeps its unselected
    // image and its black text. The sound follows all the same.
    if (index == 2) group->Backout();
  };
  group->Init();
  Tap("b");
  Tap("c");
  EXPECT_THAT(heard, ElementsAre(1, 11, 2, 11));
  EXPECT_TRUE(Shows("b/lit") && !Shows("b/off") && Shows("c/off"));
  EXPECT_EQ(Find<engine::Text>(root, "c/label")->GetColor(), Color::kBlack);

  group->Item(0)->Disable();
  Tap("a");
  // A disabled item ignores the tap: the selection stays at b, and the image is faded to half
  // until it is enabled again.
  EXPECT_EQ(group->selected, 1);
  EXPECT_EQ(Find<Image>(root, "a/off")->GetColor().a, 0.5f);
  group->Item(0)->Enable();
  EXPECT_EQ(Find<Image>(root, "a/off")->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(ChoicesTest, TheFirstToggleExcludesTheOthers) {
  Show("ToggleGroupMono: {list: [a, b, c]}", "Toggle: {}");
  const auto group = root->GetComponent<ToggleGroupMono>();
  // One element with the value 0, so the first toggle starts selected. The group shares this list
  // and writes the player's taps into it.
  const auto mine = std::make_shared<std::vector<int>>(1, 0);
  group->Init(mine);
  // Set after Init, so nothing that Init switches is heard.
  group->OnClick = listen;

  Tap("c");
  Tap("b");
  EXPECT_THAT(*mine, ElementsAre(2, 1));
  Tap("a");
  EXPECT_THAT(*mine, ElementsAre(0));
  // Toggles that the group switches off are reported before the tapped one: c gives 0 and 2, b
  // gives 1, and a gives 1, 2 and 0.
  EXPECT_THAT(heard, ElementsAre(0, 2, 1, 1, 2, 0));

  // The shared list receives the new selection, but later taps no longer reach it: after c the
  // group holds 1 and 2 while the list still holds 1.
  group->ReInit({1});
  Tap("c");
  EXPECT_THAT(group->Selected(), ElementsAre(1, 2));
  EXPECT_THAT(*mine, ElementsAre(1));
  EXPECT_FALSE(group->list[0]->IsOn());

  group->ReInit({2, 2});
  Tap("c");
  EXPECT_THAT(group->Selected(), ElementsAre(2)) << "a switch takes out one of its places at a time";

  // Scripts hand the handling a toggle; none is none of the group's.
  heard.clear();
  VordaLua::Globals().Set("group", group);
  // Lua counts from one, so this entry is b, which is reported as 1. The nil must neither report
  // nor change the selection.
  VordaLua::DoString("group:onClick(group.list[2]) group:onClick(nil)");
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_THAT(group->Selected(), ElementsAre(2, 1));
}

TEST_F(ChoicesTest, ToggleItemsReportTheirOwnIndex) {
  Show("ToggleItemGroup: {Items: [a, b, c]}", "ToggleItem: {Index: 40, ControlObj: lit}",
       "ToggleItem: {Index: 7, ControlObj: lit, IsReverse: true}");
  root->GetComponent<ToggleItemGroup>()->m_onToggleItemSelected.Add(listen);
  Tap("a");
  // The item of c is reversed, so its marker shows while it is not selected and hides once it is.
  EXPECT_TRUE(Shows("a/lit") && !Shows("b/lit") && Shows("c/lit"));
  Tap("c");
  Tap("c");
  EXPECT_FALSE(Shows("a/lit") || Shows("c/lit"));
  // What is heard is the Index set on the item, not its place in the row. A second tap on c
  // reports again and leaves it selected.
  EXPECT_THAT(heard, ElementsAre(40, 7, 7));
}

TEST_F(ChoicesTest, AToggleSwapsTheChildrenOfItsGraphics) {
  root = test::ShowUiFrom(R"({color: '#fff', components: {Toggle: {checkMark: mark}, UiToggleExtension: {}},
                              children: [{name: dark}, {name: mark, color: '#f00', children: [{name: lit}]}]})");
  // A toggle starts off, so the child of its own graphic shows and the child of the check mark is
  // hidden; one tap swaps the two.
  EXPECT_TRUE(Shows("dark") && !Shows("mark/lit"));
  Tap("mark");
  EXPECT_TRUE(!Shows("dark") && Shows("mark/lit"));
}

// Scripts reach a widget's state by the names of its fields, private ones too.
TEST(WidgetFieldsTest, ScriptsFindTheStateOfWidgetsByName) {
  // The names are matched letter by letter, odd spellings included, so renaming a field in C++
  // breaks the scripts that use it. The nested listener is registered under its full name with the
  // namespace.
  const std::vector<std::pair<const char*, const char*>> fields = {
      {"ToggleItemGroup", "itemClickedCallback"},
      {"UiToggleExtension", "_Tog"},
      {"ButtonGroupItem", "button"},
      {"ButtonGroupItemEx", "_Animation"},
      {"NewOpenDoorPanel", "m_doorAnimTime"},
      {"PanelAnimation", "_isIn"},
      {"PanelAnimation", "_trans"},
      {"TMProInputFilter", "_inputField"},
      {"UITextBgAdjustor", "_rectTrans"},
      {"TextMeshWriterTool", "_textComponent"},
      {"TextMeshWriterTool", "_textInfo"},
      {"TextMeshWriterTool", "_visibleCount"},
      {"KeepScale", "_scalex"},
      {"KeepScale", "scaleTmp"},
      {"AdjustParticleRange", "keepScale"},
      {"TextAlphaMovingController", "_mat"},
      {"TextAlphaMovingController", "_label"},
      {"AutoLayoutItem", "rectTransform"},
      {"RectTransformCorner", "rfm"},
      {"AnimatorEvent", "m_animator"},
      {"AnimationEventController", "_anim"},
      {"AnimationEventController", "_events"},
      {"vorda::AnimationEventController::EventListener", "FrameTime"},
      {"vorda::AnimationEventController::EventListener", "_isExcuted"},
  };
  for (const auto& [type, field] : fields) EXPECT_NE(engine::GetClass(type).FindField(field), nullptr) << type << field;
  // The lookup returns a set of methods, and an empty set means that the name is unknown.
  EXPECT_FALSE(engine::GetClass("ToggleItemGroup").FindMethods("NotifySelected").methods.empty());
  for (const char* group : {"ButtonGroup", "ButtonGroupEx"}) {
    EXPECT_FALSE(engine::GetClass(group).FindMethods("Fresh").methods.empty()) << group;
  }
  EXPECT_FALSE(engine::GetClass("RectTransformCorner").FindMethods("RectTransform").methods.empty());
  for (const char* step : {"Excute", "Reset"}) {
    EXPECT_FALSE(engine::GetClass("vorda::AnimationEventController::EventListener").FindMethods(step).methods.empty())
        << step;
  }
  for (const char* flag : {"NormalAttack", "SPAttack", "PassiveAttack", "Hit"}) {
    const engine::Class::Member* found = engine::GetClass("TestSoundCtrl").FindField(flag);
    // Stops here when the field is missing, since the next line goes through the pointer.
    ASSERT_NE(found, nullptr) << flag;
    // A static address means that scripts can reach the flag through the class, without an object.
    EXPECT_NE(found->field->staticAddress, nullptr) << flag;
  }
}

}  // namespace
}  // namespace vorda
