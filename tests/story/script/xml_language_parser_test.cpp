/*
 * Reads stories from XML into a StoryItem and its steps, writes one back, and pins down what the
 * format accepts, ignores and refuses. Most tests go through Story, which wraps steps in a root
 * element, or OnlyProbe, which wraps fields in a single ProbeMeta whose members cover the kinds of
 * value a step can hold. Text that does not fit fails with a ParseError, while an unknown
 * enumeration name is merely logged. The later tests load the sample stories from the content
 * folder and follow them to their actions and stages.
 */
#include "story/script/xml_language_parser.h"

#include <gmock/gmock.h>

#include "design/framework/ports.h"
#include "design/stages/stage_config.h"
#include "design/stories/story_config.h"
#include "engine/io/bytes.h"
#include "engine/io/file.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "fixtures/story_probes.h"
#include "story/actions/c_action_base.h"
#include "story/actions/scene_actions.h"
#include "story/panels/story_panel.h"
#include "story/script/meta_base.h"
#include "story/script/meta_type_conf.h"
#include "story/script/story_item.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/isolation.h"
#include "support/panels.h"

namespace vorda {
namespace {

using engine::ParseError;
using test::ProbeMeta;
using test::ProbeMood;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Both arguments are pasted into the XML as they are, without escaping, so a test can also pass
// broken or hostile markup on purpose.
std::shared_ptr<StoryItem> Story(std::string_view list, std::string_view attributes = "") {
  return StoryItem::FromXml(fmt::format("<StoryItem {}><list>{}</list></StoryItem>", attributes, list));
}

// The result lives inside the static story, so it holds only until the next call, which replaces
// that story. Copy what you need before calling again. If the one step is of another kind, the
// cast throws.
const ProbeMeta& OnlyProbe(std::string_view fields) {
  static std::shared_ptr<StoryItem> kept;
  kept = Story(fmt::format("<ProbeMeta>{}</ProbeMeta>", fields));
  EXPECT_EQ(kept->list.size(), 1u);
  return dynamic_cast<const ProbeMeta&>(*kept->list.front());
}

TEST(StoryScript, TheRootsAttributesSetTheStorysFlags) {
  // A root without attributes gives the defaults: the skip button shows, the effects and the
  // clothes lock are off, and the Id is the text "0".
  const auto plain = Story("");
  EXPECT_TRUE(plain->ShowSkipBtn);
  EXPECT_FALSE(plain->HasStartEffect || plain->HasEndEffect || plain->HasHonjinUnlockEffect ||
               plain->EnableSpaClothesLock);
  EXPECT_EQ(plain->BackType, "");
  EXPECT_EQ(plain->Id, "0");

  // Flags are read without regard to case or to blanks around them, so FALSE, True and " true "
  // all count.
  const auto set = Story("", R"(showSkip="FALSE" startEffect="True" endEffect=" true " backHonjin="HonJin2"
                            HasHonjinUnlockEffect="true" enableSpaClothesLock="false")");
  EXPECT_FALSE(set->ShowSkipBtn);
  EXPECT_TRUE(set->HasStartEffect && set->HasEndEffect && set->HasHonjinUnlockEffect);
  EXPECT_EQ(set->BackType, StoryItem::BackHonjin2);

  // Names are matched exactly, and the attributes win over elements of the same names.
  EXPECT_TRUE(Story("", R"(ShowSkip="false")")->ShowSkipBtn);
  // The element leaves the flag at true although no attribute speaks against it. Name, in
  // contrast, is taken from its element.
  EXPECT_TRUE(
      StoryItem::FromXml("<StoryItem><ShowSkipBtn>false</ShowSkipBtn><Name>Dawn</Name></StoryItem>")->ShowSkipBtn);
  EXPECT_EQ(StoryItem::FromXml("<StoryItem><Name>Dawn</Name></StoryItem>")->Name, "Dawn");
  // A flag knows true and false alone; any other word fails the story instead of falling back to
  // the default.
  EXPECT_THROW(Story("", R"(showSkip="no")"), ParseError);
}

TEST(StoryScript, EachFieldIsReadByItsType) {
  // Several values sit at the edge of their type, such as -32768 for 16 bits with a sign and
  // 18446744073709551615, the largest in 64 bits without one. A leading plus and an exponent are
  // accepted too.
  const ProbeMeta& probe = OnlyProbe(R"(
      <flag> TRUE </flag><small>-32768</small><count>+12</count><big>-9000000000</big>
      <unsignedSmall>65535</unsignedSmall><unsignedCount>4000000000</unsignedCount>
      <unsignedBig>18446744073709551615</unsignedBig><ratio>-1.5e-1</ratio><precise>2.25</precise>
      <text>  two
 lines  </text><mood>Cross</mood><startPostion><y>4.5</y><x>3</x></startPostion>
      <hightLight><z>9</z></hightLight>
      <names><System.String>a</System.String><System.String/><System.String>c</System.String></names>
      <parts><ProbePart><label>arm</label><weight>2</weight></ProbePart><ProbePart/></parts>
      <main><weight>0.25</weight></main>
      <preDelayTime>0.5</preDelayTime><pass>false</pass><parallel>true</parallel><index>3</index><count>13</count>)");
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.small, -32768);
  EXPECT_EQ(probe.count, 13) << "the last of two wins";
  EXPECT_EQ(probe.big, -9000000000);
  EXPECT_EQ(probe.unsignedSmall, 65535);
  EXPECT_EQ(probe.unsignedCount, 4000000000u);
  EXPECT_EQ(probe.unsignedBig, 18446744073709551615u);
  EXPECT_FLOAT_EQ(probe.ratio, -0.15f);
  EXPECT_DOUBLE_EQ(probe.precise, 2.25);
  // A text keeps its blanks and its line break, whereas the blanks around the flag's TRUE are
  // dropped.
  EXPECT_EQ(probe.text, "  two\n lines  ");
  EXPECT_EQ(probe.mood, ProbeMood::Cross);
  // The coordinates are matched by name, not by position: y comes before x in the XML.
  EXPECT_EQ(probe.startPostion, engine::Vector2(3, 4.5f));
  EXPECT_EQ(probe.hightLight, engine::Vector3(0, 0, 9));
  EXPECT_THAT(probe.names, ElementsAre("a", "c")) << "an item without text is dropped";
  ASSERT_EQ(probe.parts.size(), 2u);
  EXPECT_EQ(probe.parts[0].label, "arm");
  // An empty part still makes an item, with its defaults, while an empty string in a list of names
  // makes none.
  EXPECT_EQ(probe.parts[1].weight, 0);
  EXPECT_EQ(probe.main.weight, 0.25f);
  EXPECT_EQ(probe.preDelayTime, 0.5f);
  EXPECT_FALSE(probe.pass);
  EXPECT_TRUE(probe.parallel);
  EXPECT_EQ(probe.index, 3);
}

// An element without content counts like one that is missing, so count stays at 7 and the text at
// "unset", not at 0 and "".
TEST(StoryScript, FieldsLeftOutOrEmptyKeepTheirDefaults) {
  const ProbeMeta& probe = OnlyProbe("<count/><text></text>");
  EXPECT_EQ(probe.count, 7);
  EXPECT_EQ(probe.text, "unset");
  EXPECT_EQ(probe.startPostion, engine::Vector2(1, 2));
  EXPECT_TRUE(probe.pass);
  EXPECT_EQ(probe.comment, "");
}

// The comment splits the text into separate children, and what follows the first is lost. A CDATA
// section is a child like any other, and the markup inside it stays plain text.
TEST(StoryScript, OnlyTheFirstChildOfATextCounts) {
  EXPECT_EQ(OnlyProbe("<text>kept<!-- note -->dropped</text>").text, "kept");
  EXPECT_EQ(OnlyProbe("<text><![CDATA[<b>a</b>]]></text>").text, "<b>a</b>");
}

// The comment is a child too and uses up slot 0, which stays empty, so b lands in slot 1 and c in
// slot 2. The array has three slots; a fourth child fails, as a later test shows.
TEST(StoryScript, AnArraySlotIsTheChildsPosition) {
  const ProbeMeta& probe =
      OnlyProbe("<slots><!-- first --><System.String>b</System.String><System.String>c</System.String></slots>");
  EXPECT_THAT(probe.slots, ElementsAre("", "b", "c"));
}

TEST(StoryScript, NumbersIgnoreTheLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // The text that setlocale returns may be overwritten by the next call, so it is copied before
  // the locale changes.
  const std::string saved = before ? before : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
  const float ratio = OnlyProbe("<ratio>1.25</ratio>").ratio;
  // The locale is process-wide, so it is put back before the checks. German writes its fractions
  // with a comma, which the format must refuse all the same.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(ratio, 1.25f);
  EXPECT_THROW(OnlyProbe("<ratio>1,25</ratio>"), ParseError);
}

// The C library's own number parsers take these words for valid values, so they have to be turned
// down explicitly.
TEST(StoryScript, AFractionIsWrittenInDecimalsAlone) {
  EXPECT_EQ(OnlyProbe("<ratio> -1.5e2 </ratio>").ratio, -150.0f);
  for (const std::string_view word : {"inf", "-infinity", "nan", "NaN"}) {
    EXPECT_THROW(OnlyProbe("<ratio>" + std::string(word) + "</ratio>"), ParseError) << word;
  }
}

TEST(StoryScript, TextsMarkedAsKeysAreLocalised) {
  test::PackContent({{"locale/Honjin/story.yaml", "greet: Welcome to the inn"}});
  test::StartBundles();
  // The player's name reaches the parser through this port, which stands in for a logged-in
  // player.
  engine::Global<DesignPorts>().playerName = [] { return std::string("Ren"); };
  // The mere presence of the description attribute marks a text as a key, even if it is empty. A
  // key without a translation is shown as it is. The #PlayerName# mark is filled in without any
  // attribute.
  EXPECT_EQ(OnlyProbe(R"(<text description="">greet</text>)").text, "Welcome to the inn");
  EXPECT_EQ(OnlyProbe(R"(<text description="a key">missing_key</text>)").text, "missing_key");
  EXPECT_EQ(OnlyProbe("<text>Good night, #PlayerName#.</text>").text, "Good night, Ren.");
  EXPECT_EQ(OnlyProbe("<text>greet</text>").text, "greet");
}

TEST(StoryScript, CommentsFillTheCommentFieldOnlyWhenAsked) {
  const auto root = engine::XmlNode::Parse("<ProbeMeta><!-- one --><count>2</count><!-- two --></ProbeMeta>");
  const auto& withComments = engine::TypeOf<std::shared_ptr<MetaBase>>();
  // Each comment replaces the one before it, so the last stays, with its blanks.
  EXPECT_EQ(XMLLanguageParser::ParseXml<ProbeMeta>(root, true)->comment, " two ");
  EXPECT_EQ(XMLLanguageParser::ParseXml<ProbeMeta>(root, false)->comment, "");
  EXPECT_EQ(XMLLanguageParser::ParseXml<ProbeMeta>(root, false)->count, 2);
  (void)withComments;
}

TEST(StoryScript, AnUnknownEnumerationNameIsLoggedAndTheStoryStillLoads) {
  test::ExpectError("错误：ProbeMood has no value \"Gloomy\"");
  EXPECT_EQ(OnlyProbe("<mood>Gloomy</mood><count>3</count>").count, 3);
  EXPECT_EQ(OnlyProbe("<mood>Gloomy</mood>").mood, ProbeMood::Calm);
  // A number is taken as the value itself. Names joined by a comma are combined into one value,
  // here 3, though no single name has to stand for it.
  EXPECT_EQ(OnlyProbe("<mood>4</mood>").mood, ProbeMood::Sleepy);
  EXPECT_EQ(OnlyProbe("<mood>Cheerful,Cross</mood>").mood, static_cast<ProbeMood>(3));
}

// One misfit anywhere throws, so a half-read story never comes back: unknown fields, numbers of
// the wrong form or range, text between elements, items of the wrong kind, too many array items,
// and steps that are no step type.
TEST(StoryScript, AnythingThatDoesNotFitFailsTheWholeStory) {
  for (const std::string_view bad : {
           "<ProbeMeta><nothing>1</nothing></ProbeMeta>",
           "<ProbeMeta><count>twelve</count></ProbeMeta>",
           "<ProbeMeta><count>1.5</count></ProbeMeta>",
           "<ProbeMeta><small>40000</small></ProbeMeta>",
           "<ProbeMeta><unsignedCount>-1</unsignedCount></ProbeMeta>",
           "<ProbeMeta><flag>yes</flag></ProbeMeta>",
           "<ProbeMeta>loose text</ProbeMeta>",
           "<ProbeMeta><main><label>a</label><extra/></main></ProbeMeta>",
           "<ProbeMeta><startPostion><q>1</q></startPostion></ProbeMeta>",
           "<ProbeMeta><names><ProbePart/></names></ProbeMeta>",
           "<ProbeMeta><parts><System.String>a</System.String></parts></ProbeMeta>",
           "<ProbeMeta><slots><System.String>a</System.String><System.String>b</System.String>"
           "<System.String>c</System.String><System.String>d</System.String></slots></ProbeMeta>",
           "<NoSuchMeta/>",
           "<ProbePart/>",
           "loose text",
       }) {
    EXPECT_THROW(Story(bad), ParseError) << bad;
  }
  EXPECT_THROW(StoryItem::FromXml("<Story><list/></Story>"), ParseError);
  // Malformed XML gives the same error type as content that does not fit, so a caller needs to
  // catch just one.
  EXPECT_THROW(StoryItem::FromXml("<StoryItem><list>"), ParseError);
}

TEST(StoryScript, MisspeltNamesAreTheNamesOfTheFormat) {
  const auto story = Story("<OtherProbeMeta><touchConsitions>both hands</touchConsitions></OtherProbeMeta>");
  EXPECT_EQ(dynamic_cast<const test::OtherProbeMeta&>(*story->list.front()).touchConsitions, "both hands");
  // Naming one coordinate does not build on the field's default of (1, 2): the vector starts from
  // zero, so y becomes 0 and not 2.
  EXPECT_EQ(OnlyProbe("<startPostion><x>5</x></startPostion>").startPostion, engine::Vector2(5, 0));
}

// ProbeMeta does not bring a Create of its own, so the call ends in the base class, which throws
// and names the type at fault.
TEST(StoryScript, AKindWithoutAnActionSaysSo) {
  EXPECT_THAT([] { Story("<ProbeMeta/>")->list.front()->Create(); },
              ThrowsMessage<std::logic_error>(HasSubstr("have to rewrite Create method by test::ProbeMeta")));
}

// The values are chosen to lose digits easily: 0.1, 1e-300 and the largest 64-bit number. They are
// compared for equality, so the writer has to put out enough digits for each to read back as the
// very same value.
TEST(StoryScript, WhatTheWriterWritesReadsBackTheSame) {
  const ProbeMeta& probe = OnlyProbe(R"(
      <flag>true</flag><count>-4</count><unsignedBig>18446744073709551615</unsignedBig><ratio>0.1</ratio>
      <precise>1e-300</precise><text>a &lt; b</text><mood>Sleepy</mood><startPostion><x>1.5</x></startPostion>
      <names><System.String>x</System.String></names><parts><ProbePart><label>leg</label></ProbePart></parts>)");
  StoryItem story;
  story.Name = "Round trip";
  // Stores a copy, so the original stays untouched for the comparison below.
  story.list.push_back(std::make_shared<ProbeMeta>(probe));
  const engine::XmlNode written = XMLLanguageParser::UnParseXml(engine::Any(story), "StoryItem");
  const auto read = StoryItem::FromXml(written.ToString());
  ASSERT_EQ(read->list.size(), 1u);
  const auto& again = dynamic_cast<const ProbeMeta&>(*read->list.front());
  EXPECT_EQ(read->Name, "Round trip");
  EXPECT_EQ(again.flag, probe.flag);
  EXPECT_EQ(again.count, probe.count);
  EXPECT_EQ(again.unsignedBig, probe.unsignedBig);
  EXPECT_EQ(again.ratio, probe.ratio);
  EXPECT_EQ(again.precise, probe.precise);
  EXPECT_EQ(again.text, "a < b");
  EXPECT_EQ(again.mood, ProbeMood::Sleepy);
  EXPECT_EQ(again.startPostion, probe.startPostion);
  EXPECT_EQ(again.names, probe.names);
  EXPECT_EQ(again.parts[0].label, "leg");
}

TEST(StoryScript, EntitiesAndTheByteOrderMark) {
  EXPECT_EQ(XMLLanguageParser::Encode("<b>1 > 0</b>"), "&lt;b&gt;1 &gt; 0&lt;/b&gt;");
  // The ampersand matters here: decoding must not take the one that came from the text for the
  // start of an entity.
  EXPECT_EQ(XMLLanguageParser::Unencode(XMLLanguageParser::Encode("a<b>&c")), "a<b>&c");
  EXPECT_EQ(XMLLanguageParser::Encode(""), "");
  const std::vector<std::byte> mark{std::byte{0xEF}, std::byte{0xBB}, std::byte{0xBF}};
  std::vector<std::byte> more = mark;
  more.push_back(std::byte{'<'});
  // The three bytes of the mark alone do not count; there must be something after them. No bytes
  // at all is a plain no.
  EXPECT_FALSE(XMLLanguageParser::IsWithBOM(mark));
  EXPECT_TRUE(XMLLanguageParser::IsWithBOM(more));
  EXPECT_FALSE(XMLLanguageParser::IsWithBOM(std::nullopt));
}

TEST(StoryScript, EverySampleStoryReadsAndEachOfItsStepsMakesItsAction) {
  test::StartBundles();
  const std::string folder = test::ContentFolder() + "/stories";
  const std::vector<std::string> files = engine::Directory::ListFiles(folder);
  // A file known to be there guards against an empty listing, with which the loop would check
  // nothing and still pass.
  ASSERT_THAT(files, testing::Contains("main/10012.xml"));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::shared_ptr<StoryItem> story = StoryItem::FromXml(engine::File::ReadAllText(folder + "/" + file));
    ASSERT_TRUE(story);
    for (const auto& meta : story->list) EXPECT_TRUE(meta->Create());
  }
}

// A story's battle is the stage that the story opens: one that the chapter map holds back until the story is read, and
// that its reading clears.
TEST(StoryScript, EachSampleStorysBattleIsTheStageThatItOpens) {
  test::StartBundles();
  const std::string folder = test::ContentFolder() + "/stories/";
  int battles = 0;
  for (const StoryConfig* row : StoryConfig::_()->Rows()) {
    SCOPED_TRACE(row->storyId);
    const std::string path = folder + row->storyPath + ".xml";
    // The table may name stories that have no file among the samples; those rows are passed over.
    if (!engine::File::Exists(path)) continue;
    const std::shared_ptr<StoryItem> story = StoryItem::FromXml(engine::File::ReadAllText(path));
    for (const auto& meta : story->list) {
      const auto* battle = dynamic_cast<const PushStageBattleMeta*>(meta.get());
      if (!battle) continue;
      ++battles;
      const StageConfig* stage = StageConfig::_()->GetData(battle->stageId);
      ASSERT_TRUE(stage) << battle->stageId;
      // Goes from the battle's stage back to the story: the stage must list this very story among
      // its own.
      EXPECT_THAT(stage->mainStorys, testing::Contains(testing::Field(&StoryConfig::storyId, row->storyId)))
          << "stage " << battle->stageId;
    }
  }
  // Without this count the test would pass even if no sample story held a battle.
  EXPECT_GT(battles, 0);
}

// A kind without a category gives Unknown, and asking for the list of Unknown gives none, so the
// result has to be tested before it is read.
TEST(StoryScript, KindsFallIntoTheirCategories) {
  EXPECT_EQ(MetaTypeConf::GetCategoryType(StoryMetaType::StopSound), MetaCategory::Sound);
  EXPECT_EQ(MetaTypeConf::GetCategoryType(StoryMetaType::Talk), MetaCategory::Unknown);
  EXPECT_THAT(*MetaTypeConf::GetMetaTypeList(MetaCategory::CGImage),
              ElementsAre(StoryMetaType::CGImage, StoryMetaType::UnCGImage, StoryMetaType::CGMotion,
                          StoryMetaType::UnCGMotion));
  EXPECT_FALSE(MetaTypeConf::GetMetaTypeList(MetaCategory::Unknown));
}

// Reflection must not only list these methods but also hold a way to call them, or a script would
// find the name and still be unable to use it.
TEST(StoryMembers, ScriptsCanCallTheStepsActionAndTheBacklogOfAList) {
  const auto creates = engine::ClassOf<MetaBase>().FindMethods("Create").methods;
  ASSERT_EQ(creates.size(), 1u);
  EXPECT_TRUE(creates[0]->calling);
  const auto talks = engine::ClassOf<StoryPanel>().FindMethods("AddPassedTalk").methods;
  ASSERT_EQ(talks.size(), 2u) << "a list and one line";
  for (const engine::Method* method : talks) EXPECT_TRUE(method->calling);
}

}  // namespace
}  // namespace vorda
