/*
 * Checks how marked-up text is parsed and then shown: typed out, revealed by a moving edge,
 * scrolled, backed by a sized image, or filtered as it is entered. Most cases build a small UI,
 * start a widget, then step frames or seconds, since typing, stays and callbacks progress with
 * stepped time. The order of starts, steps and checks therefore matters. End callbacks append to a
 * list or raise a counter, which shows both whether an end was reported and whether it was
 * reported twice.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/ui.h"
#include "ui/displays/tm_pro_input_filter.h"
#include "ui/widgets/text/label_helpers.h"
#include "ui/widgets/text/text_alpha_moving_controller.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

using engine::Text;
using test::Find;
using test::StepFrames;
using test::StepSeconds;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(XmlStringTest, TurnsMarkersIntoTags) {
  const struct {
    // The length counts visible characters and leaves tags out: a, x, y, z and ! make 5 in the
    // fourth case. A backslash followed by n in the source becomes one line break and counts as
    // one. An unclosed marker stays literal, so its 13 characters all count.
    const char *source, *text;
    int length;
  } cases[] = {
      {"", "", 0},
      {R"(a\nb)", "a\nb", 3},
      {"font(b){灯笼}", "<b>灯笼</b>", 2},
      {"a＃font(color=red,b){xy}z$font(i){!}", "a<color=red><b>xy</b></color>z<i>!</i>", 5},
      {"} $font(b){x}", "} <b>x</b>", 3},
      {"a font of wisdom", "a font of wisdom", 16},
      {"$font(b){open", "$font(b){open", 13},
  };
  for (const auto& [source, text, length] : cases) {
    const XmlString parsed(source);
    EXPECT_EQ(parsed.Text(), text);
    EXPECT_EQ(parsed.Length(), length) << source;
    EXPECT_EQ(parsed.SubText(0, length), text);
  }
}

TEST(XmlStringTest, CutsByWhatIsSeen) {
  const XmlString text("ab$font(b){灯笼}cd");
  EXPECT_EQ(text.SubString(1, 4), "b灯笼c");
  // Indexes skip tags: a is 0, 灯 is 2, 笼 is 3, c is 4. A cut inside a marker must reopen and close
  // its tag around the part that is kept.
  EXPECT_EQ(text.SubText(3, 2), "<b>笼</b>c");
  EXPECT_EQ(text.GetCharByIndex(2), U'灯');
  // Character 4 is c, which lies in the third node after "ab" and the marker, hence node index 2.
  // Index 6 is one past the last character and gives a null node.
  EXPECT_EQ(text.GetNodeByIndex(4)->Index(), 2);
  EXPECT_FALSE(text.GetNodeByIndex(6));
  // The range starts on the last character, d, but asks for two. It throws and is not shortened.
  EXPECT_THROW(text.SubString(5, 2), std::out_of_range);
  // Scripts read a character by what is seen too.
  LuaEnv lua;
  lua.DoString("seen = vorda.XmlString('ab$font(b){灯笼}cd'):GetCharByIndex(2)", "test");
  EXPECT_EQ(lua.Global().Get<int>("seen"), static_cast<int>(U'灯'));
  // And a tag by its two halves, of which the closing one has the name alone.
  lua.DoString("tag = vorda.FontTag('color=red'); halves = tag:BeginTag() .. tag:EndTag()", "test");
  EXPECT_EQ(lua.Global().Get<std::string>("halves"), "<color=red></color>");
}

class TypewriterTest : public testing::Test {
 protected:
  // Members initialise in declaration order, so the object must come before the writer and label
  // that are looked up on it.
  Handle<GameObject> object = test::ShowUiFrom("{text: '', size: 600, components: {TextMeshWriterTool: {}}}");
  Handle<TextMeshWriterTool> writer = object->GetComponent<TextMeshWriterTool>();
  Handle<Text> label = object->GetComponent<Text>();
  std::vector<bool> ends;
  // Records the interrupted flag of a report: false for a text that ran out, true for one cut
  // short. An empty list means nothing has been reported yet.
  Action<bool> note = [this](bool isInterrupted) { ends.push_back(isInterrupted); };
};

TEST_F(TypewriterTest, TypesThenStaysThenReports) {
  writer->Play("<b>灯笼</b>23456789", note, 1);
  StepFrames(13);
  EXPECT_EQ(label->MaxVisibleCharacters(), 5);
  StepFrames(13);
  EXPECT_EQ(label->MaxVisibleCharacters(), 10);
  // The ten characters are already visible, so this stop neither reports nor cuts the one-second
  // stay. The report comes after the stay, as not interrupted.
  writer->Stop(true);
  EXPECT_THAT(ends, IsEmpty());
  StepSeconds(1.1);
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(TypewriterTest, AStartPastTheEndCompletesAtOnceAndKeepsItsCount) {
  // The fourth argument is the starting count. The label is held to the text's 10 characters while
  // the writer keeps 15, and the end still arrives through later frames.
  writer->Play("0123456789", note, 0, 15);
  StepFrames(1);
  EXPECT_EQ(label->MaxVisibleCharacters(), 10);
  // Scripts read the count that the frame worked out, past the end as it is.
  LuaEnv lua;
  lua.Global().Set("writer", writer.Get());
  lua.DoString("count = writer._visibleCount", "test");
  EXPECT_EQ(lua.Global().Get<int>("count"), 15);
  StepFrames(1);
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(TypewriterTest, PausesAtTheEndOfALine) {
  writer->Play(R"(abc\ndefghijk)", note, 0.5f, 0, 0);
  StepSeconds(0.6);
  // Three letters and the line break make 4. Typing is still held there at 0.6 seconds, with eight
  // letters to come.
  EXPECT_EQ(label->MaxVisibleCharacters(), 4);
  StepSeconds(0.7);
  EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(TypewriterTest, AnEarlierPlayNeverEndsALaterOne) {
  writer->Play("a", nullptr, 0.5f);
  StepSeconds(0.2);
  writer->Play(std::string(40, 'b'), [this](bool) { writer->Play("the next line", note); });
  StepSeconds(1);
  // The first text's half-second stay would have run out during this second. Had it ended the
  // second text, the callback would have replaced these 40 characters.
  EXPECT_EQ(label->CharacterCount(), 40);
  // Stopping a text that is still typing runs its callback before returning, and that callback
  // starts "the next line". The second stop therefore hits the new text, shows its 13 characters
  // and reports true, with no frame in between.
  writer->Stop(true);
  writer->Stop(true);
  EXPECT_EQ(label->MaxVisibleCharacters(), 13);
  EXPECT_THAT(ends, ElementsAre(true));

  // Play without arguments returns a routine that types the last text again. The handle tests true
  // while it runs and false once it has finished.
  const RoutineHandle replay = writer->StartRoutine(writer->Play());
  StepSeconds(0.5);
  EXPECT_TRUE(replay);
  StepSeconds(0.3);
  EXPECT_FALSE(replay);
}

TEST(TextWidgetsTest, APlainWriterShowsAtOnceAndReplaysItsLastText) {
  const auto object = test::ShowUiFrom("{text: '', components: {UGUITextWriterTool: {}}}");
  const auto writer = object->GetComponent<UGUITextWriterTool>();
  const auto label = object->GetComponent<Text>();
  std::vector<bool> ends;
  writer->Play("a line", [&](bool isInterrupted) { ends.push_back(isInterrupted); });
  // The report arrives inside Play itself, so no frame is stepped before the check.
  EXPECT_THAT(ends, ElementsAre(false));
  EXPECT_EQ(label->GetText(), "a line");
  label->SetText("");
  // Starting the routine restores the text immediately, which shows that the writer remembers it
  // apart from the label just cleared.
  writer->StartRoutine(writer->Play());
  EXPECT_EQ(label->GetText(), "a line");
  VordaLua::Globals().Set("writer", writer);
  // To a script, _text is the label component and not the string that was played.
  EXPECT_TRUE(VordaLua::DoString("return writer._text").at(0).As<Handle<Text>>() == label);
}

TEST(TextWidgetsTest, TheSoftEdgeCountsHalfWidthsAndSkipsToTheNextRow) {
  const auto object = test::ShowUiFrom("{text: '', components: {TextAlphaMovingController: {}}}");
  EXPECT_FALSE(object->GetComponent<TextAlphaMovingController>()) << "it needs a material";

  Material shared;
  // The material must be set before the component is added, because adding it without one leaves
  // no component.
  object->GetComponent<Text>()->SetMaterial(&shared);
  const auto edge = object->AddComponent<TextAlphaMovingController>();
  int ends = 0;
  edge->StartMoving(
      XmlString(R"(a\n灯)"), [&] { ++ends; }, 0.5f);
  StepSeconds(0.3);
  EXPECT_EQ(edge->curPosition, 945);
  EXPECT_EQ(ends, 0);
  StepSeconds(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(edge->IsEnabled());

  edge->StartMoving(XmlString("灯笼"), [&] { ++ends; });
  // Stopping drops the callback, so the count stays 1 even after a full second.
  edge->Stop();
  StepSeconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(object->GetComponent<Text>()->GetMaterial()->GetFloat("_aphaX"), 60);
  // The edge writes to the label's own material. The shared one keeps 0, so other users of it are
  // unaffected.
  EXPECT_EQ(shared.GetFloat("_aphaX"), 0);
}

TEST(TextWidgetsTest, TheSoftEdgeKeepsItsSpeedAndEachTextItsOwnEnd) {
  const auto object = test::ShowUiFrom("{text: '', components: {TextAlphaMovingController: {}}}");
  Material shared;
  object->GetComponent<Text>()->SetMaterial(&shared);
  const auto edge = object->AddComponent<TextAlphaMovingController>();
  // Lets the component start and work out its speed, so the interval changed below comes too late
  // to slow it.
  StepFrames(1);
  edge->charInterval = 10;
  std::vector<std::string> ends;
  edge->StartMoving(XmlString("灯笼"), [&] {
    ends.push_back("first");
    edge->StartMoving(
        XmlString("灯笼"), [&] { ends.push_back("second"); }, 1);
  });
  StepSeconds(0.3);
  EXPECT_THAT(ends, ElementsAre("first")) << "at the speed worked out as it started";
  EXPECT_TRUE(edge->IsEnabled()) << "the text that the callback began goes on";

  // Replaces the second text during its one-second stay. Its callback is dropped, and the third
  // text is still moving when checked.
  edge->StartMoving(XmlString(std::string(40, 'b')), [&] { ends.push_back("third"); });
  StepSeconds(1);
  EXPECT_THAT(ends, ElementsAre("first")) << "the second's stay ends nothing of the third";
}

TEST(TextWidgetsTest, AMarqueeRunsLeftAndBeginsAgain) {
  const auto object = test::ShowUiFrom("{text: '', size: 100, components: {RevolvingText: {}}}");
  StepSeconds(4.2);
  // The label jumps back between 4.2 and 4.3 seconds, from about -840 to beyond 400.
  EXPECT_NEAR(object->GetTransform()->LocalPosition().x, -840, 10);
  StepSeconds(0.1);
  EXPECT_GT(object->GetTransform()->LocalPosition().x, 400);
}

TEST(TextWidgetsTest, BackgroundsFollowTheirLabel) {
  const auto root = test::ShowUiFrom(R"(
children:
  - {name: label, text: one, size: 400}
  - {name: byLines, size: 10, components: {UITextBgAdjustor: {_uiText: label}}}
  - {name: bySize, color: '#fff', components: {AdjustTextBg: {text: label, image: ., adjust: true, offsetX: 6, revertXY: true}}}
)");
  const auto label = Find<Text>(root, "label");
  EXPECT_EQ(Find(root, "byLines")->Size().y, 70);
  // With revertXY the label's rendered height, plus the offset of 6, becomes the background's
  // width.
  EXPECT_NEAR(Find(root, "bySize")->Size().x, label->RenderedSize().y + 6, 0.01);
  label->SetText("1\n2\n3");
  StepFrames();
  // One line gave 70 and three give 142, so a further line adds 36. The width of 10 is left alone.
  EXPECT_EQ(Find(root, "byLines")->Size(), Vector2(10, 142));
}

TEST(TextWidgetsTest, AnOpenedDropDownIsAsTallAsItsOptions) {
  const auto root = test::ShowUi("kit/dropdown");
  const auto dropdown = root->GetComponent<engine::Dropdown>();
  root->FindInTree("Content")->AddComponent<OptionLabel>()->target = dropdown;
  dropdown->SetOptions({"a", "b", "c", "d", "e", "f", "g"});
  dropdown->Open();
  StepFrames();
  // Seven options at 48 each make 336.
  EXPECT_EQ(Find(root, "Dropdown List")->Size().y, 7 * 48);
}

TEST(TextWidgetsTest, TheFilterTrimsWhatTheFontLacksFromTheEnds) {
  const auto field = test::ShowUi("kit/input")->GetComponent<engine::InputField>();
  field->GetGameObject()->AddComponent<TMProInputFilter>();
  test::TapOn(field);
  // The lantern must be removed before d is typed. Once d followed it, it would no longer be at an
  // end and would stay, as the one between a and 灯 does below.
  test::TypeText("abc🏮");
  test::TypeText("d");
  EXPECT_EQ(field->GetText(), "abcd");
  field->SetText("🏮a🏮灯🏮");
  EXPECT_EQ(field->GetText(), "a🏮灯");
  field->SetText("🏮");
  EXPECT_EQ(field->GetText(), "");
  // Spaces are drawn; a line break is not, so one at an end goes too.
  field->SetText("\na b\u3000 \n");
  EXPECT_EQ(field->GetText(), "a b\u3000 ");
}

}  // namespace
}  // namespace vorda
