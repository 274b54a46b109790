// Follows every link of the sample tables. docs/tables.md describes the rules.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "assets/content_gaps.h"
#include "core/text/text.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/i18n.h"
#include "design/framework/table/csv_loader.h"
#include "design/framework/table/table_store.h"
#include "design/game_design.h"
#include "design/growth/warrior_road_configs.h"
#include "design/home/gaiden_configs.h"
#include "design/home/olla_configs.h"
#include "design/items/item_config.h"
#include "design/shop/lottery_configs.h"
#include "design/stories/story_chapter_config.h"
#include "design/stories/story_config.h"
#include "design/tasks/newbie_configs.h"
#include "engine/io/file.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "features/social/newbie_task_panel.h"
#include "net/records/constants.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "ui/displays/navigation.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

/// One value of a cell, as text. Empty values and numbers below 1 refer to nothing, and are left out.
struct Value {
  std::string text;
  /// "stages/Wave.csv:12".
  std::string where;
};

struct Column {
  std::vector<Value> values;
  bool isText = false;

  void Add(const std::string& text, const std::string& where) {
    isText = true;
    if (!text.empty()) values.push_back({text, where});
  }
  void Add(int number, const std::string& where) {
    if (number > 0) values.push_back({std::to_string(number), where});
  }
  template <class T>
  void Add(const ParsedColumn::Wrapper<T>& list, const std::string& where) {
    for (const T& element : list.items) Add(element, where);
  }
  void Add(const auto& /*fraction*/, const std::string&) {}
};

struct Table {
  std::string keyColumn;
  std::map<std::string, Column> columns;
  /// By column name.
  std::map<std::string, std::string> rules;
};

bool HasText(std::string_view key) { return I18n::Instance()->AllDic().Find(key).has_value(); }

bool LooksLikePath(const Value& value) {
  return value.text.find('/') != std::string::npos && value.text.find_first_of(" :{(") == std::string::npos;
}

/// The words of a key are joined by _ or -, which tells it from a plain word or number in the same column.
bool LooksLikeKey(const Value& value) { return value.text.find_first_of("_-") != std::string::npos; }

class SampleTables : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    I18n::Instance()->Init();
    for (const fs::path file : fs::recursive_directory_iterator(TABLES_FOLDER)) {
      if (file.extension() == ".csv") ReadTable(file);
      if (file.filename() == "_links.yaml") ReadRules(file);
    }
  }

  void CheckColumn(const Table& table, const std::string& name, const Column& column) {
    const std::string rule = RuleFor(table, name, column);
    const bool holdsKeys = std::ranges::any_of(
        column.values, [](const Value& value) { return LooksLikeKey(value) && HasText(value.text); });
    for (const Value& value : column.values) {
      std::string wanted = rule;
      if (wanted.empty() && holdsKeys && LooksLikeKey(value)) wanted = "text {0}";
      if (wanted.empty() && LooksLikePath(value)) wanted = "asset {0}";
      if (wanted.empty() || Meets(value.text, wanted)) continue;
      ADD_FAILURE() << value.where << ", column " << name << ": " << value.text << " is not found (" << wanted << ")";
    }
  }

  std::map<std::string, Table> tables;

 private:
  void ReadTable(const fs::path& file) {
    CSVInfo csv;
    csv.name = file.stem();
    CSVInfo::ParseCsv(csv, engine::File::ReadAllText(file));
    csv.OnAfterDeserialize();
    const std::string shownPath = fs::relative(file, TABLES_FOLDER);
    Table& table = tables[csv.name];
    table.keyColumn = csv.keyNameList[csv.keyIndexList.empty() ? 0 : csv.keyIndexList.front()];
    for (const ParsedColumn& parsed : csv.parsedColumns) {
      Column& column = table.columns[parsed.key];
      const auto addCells = [&](const auto& cells) {
        if constexpr (requires { cells[0]; }) {
          constexpr int kFirstLine = 3;
          for (int row = 0; row < csv.RowCount; ++row)
            column.Add(cells[row], Format("{0}:{1}", shownPath, row + kFirstLine));
        }
      };
      parsed.VisitCells(addCells);
    }
  }

  void ReadRules(const fs::path& file) {
    const engine::Data links = test::Yaml(engine::File::ReadAllText(file));
    for (const auto& [tableName, rules] : links.AsMap()) {
      for (const auto& [rule, columns] : rules.AsMap()) {
        for (const engine::Data& column : columns.AsList()) {
          if (tableName == "*") {
            commonRules[ToLower(column.AsString())] = rule;
          } else {
            tables[tableName].rules[column.AsString()] = rule;
          }
        }
      }
    }
  }

  /// Empty when there is none.
  std::string RuleFor(const Table& table, const std::string& name, const Column& column) const {
    if (table.rules.contains(name)) return table.rules.at(name);
    const auto common = commonRules.find(ToLower(name));
    return common == commonRules.end() || column.isText ? "" : common->second;
  }

  bool Meets(const std::string& value, const std::string& rule) const {
    if (rule == "nothing") return true;
    if (rule == "page") return IsWebPage(value);
    const auto filled = [&] { return Format(rule.substr(rule.find(' ') + 1), value); };
    if (rule.starts_with("text ")) return HasText(filled());
    if (rule.starts_with("asset ")) return static_cast<bool>(test::LoadAsset<engine::Object>(filled()));
    return std::ranges::any_of(ExtentionBase::_Split(rule, " or "),
                               [&](const std::string& target) { return IsListed(value, target); });
  }

  /// A web address, or a page shipped with the game that is there.
  static bool IsWebPage(const std::string& value) {
    const std::string address = UtilGame::PageAddress(value);
    if (address.empty()) return false;
    return address.starts_with("http") || engine::File::Exists(engine::File::FromUrl(address));
  }

  /// `target` is "Table" or "Table.column".
  bool IsListed(const std::string& value, const std::string& target) const {
    const std::vector<std::string> names = SplitAny(target, ".");
    const auto table = tables.find(names[0]);
    if (table == tables.end()) return false;
    const Column& column = table->second.columns.at(names.size() > 1 ? names[1] : table->second.keyColumn);
    return std::ranges::find(column.values, value, &Value::text) != column.values.end();
  }

  /// By column name, in lower case.
  std::map<std::string, std::string> commonRules;
};

TEST_F(SampleTables, EveryLinkLeadsSomewhere) {
  for (const auto& [tableName, table] : tables) {
    for (const auto& [name, rule] : table.rules) {
      EXPECT_TRUE(table.columns.contains(name)) << "a rule names the unknown column " << name << " of " << tableName;
    }
    for (const auto& [name, column] : table.columns) CheckColumn(table, name, column);
  }
}

/// Fails the test for each text that is looked up in vain, once.
struct TextWatch : engine::Object {
  TextWatch() { engine::Global<ContentGaps>().onTextMissing.Add(Bind(this, &TextWatch::Report)); }

  void Report(std::string_view key) {
    if (reported.emplace(key).second) ADD_FAILURE() << doing << ": there is no text for " << key;
  }

  std::string doing;
  std::set<std::string> reported;
};

/// Calls a method without parameters.
engine::Any Call(const engine::Method& method, void* self) {
  void* arguments[] = {&self};
  return engine::Any::Emplace(*method.calling->signature->result.type,
                              [&](void* result) { method.calling->invoke(method.code, arguments, result); });
}

bool IsTextProperty(const engine::Method* method) {
  if (!method->calling || !method->Is(engine::Method::kPublic) || method->Is(engine::Method::kStatic)) return false;
  const engine::Parameter result = method->calling->signature->result;
  return method->Parameters().empty() && result.type == &engine::TypeOf<std::string>() &&
         result.passing == engine::Passing::Value;
}

/// Gives the number of rows.
int ReadTextProperties(const engine::Class& type, SingletonConfigBase& table, TextWatch& watch) {
  const engine::Any rows = Call(*type.FindMethods("GetDataList").methods.at(0), dynamic_cast<void*>(&table));
  int number = 0;
  rows.GetType()->ForEach(rows.Address(), [&](const void*, const void* row) {
    ++number;
    for (const engine::Method* method : type.methods) {
      if (!IsTextProperty(method)) continue;
      watch.doing = Format("{0}::{1} of row {2}", type.Name(), method->name, number);
      EXPECT_NO_THROW(Call(*method, *static_cast<void* const*>(row))) << watch.doing;
    }
  });
  return number;
}

// Many keys are put together in code, so the classes themselves are asked.
TEST(SampleTablesClasses, EachHasRowsAndFindsItsTexts) {
  test::StartBundles();
  const std::set<std::string_view> keepNoRows{"CardTagConfig", "PokeRewardConfig"};
  TextWatch watch;
  watch.doing = "loading the tables";
  GameDesign::Init();
  for (const engine::Class* type : engine::AllClasses()) {
    const bool isTable = type->IsA(engine::ClassOf<SingletonConfigBase>()) && type->construct;
    if (!isTable || type->qualifiedName.starts_with("test::")) continue;
    watch.doing = Format("loading {0}", type->Name());
    SingletonConfigBase* table = engine::CreateByName<SingletonConfigBase>(type->qualifiedName)->Store().Instance();
    const int rowCount = ReadTextProperties(*type, *table, watch);
    // A column that a reader misspells shows only when a row is read.
    EXPECT_TRUE(rowCount > 0 || keepNoRows.contains(type->Name())) << type->Name() << " has no rows";
  }
}

// The row of a card's step count holds the cost of its next step, so a card at step 0 needs one too.
TEST(SampleTablesClasses, EveryCardHasAStarRowForEachStepItCanStandOn) {
  test::StartBundles();
  GameDesign::Init();
  for (const CardConfig* card : CardConfig::_()->Rows()) {
    for (int step = 0; step <= card->starMax; ++step) {
      EXPECT_NE(CardStarUpgradeConfig::_()->GetItem(card->CardId, step), nullptr)
          << "card " << card->CardId << " at step " << step;
    }
  }
}

// A card's class picks her class's mark and her weapon: the skills that she fights with are of her class, and so is
// every other card of her heroine.
TEST(SampleTablesClasses, EachCardsSkillsAndHeroinesCardsAreOfHerClass) {
  test::StartBundles();
  GameDesign::Init();
  std::map<int, CardClass> heroines;
  for (const CardConfig* card : CardConfig::_()->Rows()) {
    const CardClass hers = heroines.emplace(card->HeroId, card->Class).first->second;
    EXPECT_EQ(hers, card->Class) << "card " << card->CardId << " against her heroine's other cards";
    for (const int id : card->BaseSkillIDs()) {
      const SkillConfig* skill = id != 0 ? SkillConfig::_()->GetData(id) : nullptr;
      if (skill) EXPECT_EQ(skill->Class, card->Class) << "card " << card->CardId << ", skill " << id;
    }
  }
}

// A step asks for a level that the card can reach where she stands, and the cap of a step is never below the one
// before it, so that the star-up tab's caps only rise.
TEST(SampleTablesClasses, EachStarStepAsksForALevelWithinItsCap) {
  test::StartBundles();
  GameDesign::Init();
  for (const CardConfig* card : CardConfig::_()->Rows()) {
    for (int step = 0; step < card->starMax; ++step) {
      const CardStarUpgradeConfig* row = CardStarUpgradeConfig::_()->GetItem(card->CardId, step);
      const CardStarUpgradeConfig* next = CardStarUpgradeConfig::_()->GetItem(card->CardId, step + 1);
      if (!row || !next) continue;
      EXPECT_LE(row->Limitlevel, row->levelMax) << "card " << card->CardId << " at step " << step;
      EXPECT_LE(row->levelMax, next->levelMax) << "card " << card->CardId << " at step " << step;
    }
  }
}

/// A featured card's raise in a pool, in percent, as the gacha's script gives it to the rates screen, which shows it to
/// the hundredth.
float Raise(int pageID, int cardID) {
  const float raise = VordaLua::Globals().GetInPath<LuaFunction>("CanCardLotteryUpPercent").Call<float>(pageID, cardID);
  return std::floor(raise * 100) / 100;
}

// A pool's rates screen lists the chance of each rarity and of each card, a featured card's raise included: the
// rarities make up every draw, and the cards of a rarity make up its chance.
TEST(SampleTablesClasses, EachGachaPoolsRatesAddUpAsItsRatesScreenShowsThem) {
  test::StartBundles();
  GameDesign::Init();
  VordaLua::DoFileString("main");
  for (const LotteryConfig* pool : LotteryConfig::_()->Rows()) {
    std::map<std::string, float> byRarity;
    float total = 0;
    for (const LotteryExplain* line : LotteryExplain::_()->Rows()) {
      if (line->itemid != 0 || std::ranges::find(line->relatedlottery, pool->LotteryType) == line->relatedlottery.end())
        continue;
      // A kind's label begins with its rarity, "SSR cards".
      byRarity[line->name.substr(0, line->name.find(' '))] = line->probability;
      total += line->probability;
    }
    EXPECT_NEAR(total, 100, 1e-3) << "the rarities of pool " << pool->LotteryType;
    for (const auto& [card, percent] : LotteryExplain::_()->GetCardExplain(pool->LotteryType)) {
      const std::string rarity = engine::EnumName(card->Rarity);
      ASSERT_TRUE(byRarity.contains(rarity)) << "pool " << pool->LotteryType << " shows no chance of " << rarity;
      byRarity[rarity] -= percent + Raise(pool->openConfig->id, card->CardId);
    }
    for (const auto& [rarity, left] : byRarity) {
      EXPECT_NEAR(left, 0, 1e-3) << "the " << rarity << " cards of pool " << pool->LotteryType << " against its chance";
    }
  }
}

/// What each attribute of a growth level adds to the level before it, in percent; none below the first level or
/// above the last.
std::map<int, double> GrowthStep(int level) {
  std::map<int, double> step;
  const auto add = [&](int at, double sign) {
    const WarriorRoadGrowthConfig* row = WarriorRoadGrowthConfig::_()->GetData(at);
    for (std::size_t i = 0; row && i < row->Attributes.size() && i < row->Values.size(); ++i)
      step[row->Attributes[i]] += sign * static_cast<double>(row->Values[i]) * 100;
  };
  if (!WarriorRoadGrowthConfig::_()->GetData(level)) return step;
  add(level, 1);
  add(level - 1, -1);
  std::erase_if(step, [](const auto& entry) { return std::abs(entry.second) < 1e-6; });
  return step;
}

// Each node that she studies takes her a growth level higher, and a node that tells of attributes must tell what that
// level adds, at each level at which it can be studied: after its parents, before the nodes that follow it.
TEST(SampleTablesClasses, AGrowthNodeGivesTheAttributesThatItTellsOf) {
  test::StartBundles();
  GameDesign::Init();
  std::set<int> heroes;
  for (const WarriorRoadConfig* node : WarriorRoadConfig::_()->Rows()) heroes.insert(node->heroId);
  EXPECT_EQ(WarriorRoadConfig::_()->GetItems(-1), std::nullopt)
      << "a heroine without a tree has none, not an empty one";
  for (const int hero : heroes) {
    const std::vector<WarriorRoadConfig*> tree = *WarriorRoadConfig::_()->GetItems(hero);
    const auto parentOf = [&](const WarriorRoadConfig* node) {
      return WarriorRoadConfig::_()->GetItems(hero, node->parentID);
    };
    const std::function<int(int)> followers = [&](int grid) {
      int count = 0;
      for (const WarriorRoadConfig* node : tree) count += node->parentID == grid ? 1 + followers(node->gridID) : 0;
      return count;
    };
    for (const WarriorRoadConfig* node : tree) {
      if (node->awardType != Game::WarriorRoadAwardType::WarriorRoadAwardType_Prop) continue;
      std::map<int, double> told;
      for (const std::string& entry : node->awardParam) {
        int attribute = 0;
        Fix64 value;
        WarriorRoadConfig::ParseAwardParam(entry, attribute, value);
        told[attribute] += value.ToDouble() * 100;
      }
      int first = 1;
      for (const WarriorRoadConfig* above = parentOf(node); above; above = parentOf(above)) ++first;
      const int last = static_cast<int>(tree.size()) - followers(node->gridID);
      for (int level = first; level <= last; ++level) {
        const std::map<int, double> given = GrowthStep(level);
        EXPECT_EQ(given.size(), told.size())
            << "heroine " << hero << ", node " << node->gridID << " at level " << level;
        for (const auto& [attribute, percent] : told) {
          EXPECT_NEAR(given.contains(attribute) ? given.at(attribute) : 0, percent, 1e-6)
              << "heroine " << hero << ", node " << node->gridID << " at level " << level << ", attribute "
              << attribute;
        }
      }
    }
  }
}

// The corner of a gacha card shows her kind, which every sample card shares; drawn as a weapon, it read as the class of
// every heroine alike. No kind is drawn with the sign of a part in battle, which are weapons and the like.
// Each item is told apart by its name and its picture. Items share an item's picture only where it shows what they all
// are, as the grades of one dish or gem, each named for it; a heroine's card, fragments and clothes show her head.
TEST(SampleTablesClasses, EachItemHasANameOfItsOwnAndAPictureOfWhatItIs) {
  test::StartBundles();
  GameDesign::Init();
  std::map<std::string, int> named;
  for (const ItemConfig* item : ItemConfig::_()->Rows()) {
    const auto [first, added] = named.try_emplace(item->Name(), item->ItemID);
    EXPECT_TRUE(added) << "items " << first->second << " and " << item->ItemID << " are both \"" << item->Name()
                       << "\"";
    constexpr std::string_view kItemPictures = "UIMain/Img/Icon/Item/";
    if (!item->Icon.starts_with(kItemPictures)) continue;
    const std::string picture = item->Icon.substr(kItemPictures.size());
    for (const ItemConfig* other : ItemConfig::_()->Rows()) {
      if (other != item && other->Icon == item->Icon) {
        EXPECT_THAT(item->name, testing::HasSubstr(picture))
            << "item " << item->ItemID << " shares the picture " << picture << " with item " << other->ItemID;
      }
    }
  }
}

TEST(SampleArt, ACardsKindIsDrawnApartFromTheSignsOfAPartInBattle) {
  const fs::path marks = fs::path(TABLES_FOLDER).parent_path() / "art/UIMain/Common/card_marks.svg";
  const std::string sheet = engine::File::ReadAllText(marks.string());
  const std::regex mark(R"re(<svg id="(cardRarityType\d|icon_battlefunction_\d+)"[^>]*>.*?class="sign" d="([^"]+)")re");
  std::map<std::string, std::string> kinds;
  std::map<std::string, std::string> parts;
  for (auto found = std::sregex_iterator(sheet.begin(), sheet.end(), mark); found != std::sregex_iterator(); ++found) {
    ((*found)[1].str().starts_with("cardRarityType") ? kinds : parts)[(*found)[2].str()] = (*found)[1].str();
  }
  ASSERT_EQ(kinds.size(), 3u) << "three kinds, each of its own sign";
  ASSERT_FALSE(parts.empty());
  for (const auto& [sign, kind] : kinds) EXPECT_FALSE(parts.contains(sign)) << kind << " is drawn as " << parts[sign];
}

// The first steps promise their great prize, a heroine's card, for as many tasks as their tip names.
TEST(SampleTablesClasses, TheFirstStepsHaveAsManyTasksAsTheirGreatPrizeAsks) {
  test::StartBundles();
  GameDesign::Init();
  constexpr int kGreatPrize = NewbieTaskPanel::kSSRTipsBelow;
  EXPECT_GE(std::ssize(NewbieTaskConfig::_()->Rows()), kGreatPrize);
  const NewbieTaskAwardConfig* chest = nullptr;
  for (const NewbieTaskAwardConfig* row : NewbieTaskAwardConfig::_()->Rows()) {
    if (row->count == kGreatPrize) chest = row;
  }
  ASSERT_NE(chest, nullptr) << "no chest opens at " << kGreatPrize;
  EXPECT_TRUE(std::ranges::any_of(chest->prizeList, [](const std::shared_ptr<Item>& prize) {
    return prize->Config && prize->Config->ItemType == ItemType::GOODS_TYPE_CARD;
  }));
}

// The one item that the heroine chooser shows she brings back is all that the running side story's slot then lists, and
// all that she brings; a time option that counts favor brings the activity of its tier, which its finished slot shows.
TEST(SampleTablesClasses, ASideStorysPreviewIsAllThatItBrings) {
  test::StartBundles();
  GameDesign::Init();
  std::map<int, int> activityOf;
  for (const HonjinGaidenConfig* tier : HonjinGaidenConfig::_()->Rows()) {
    for (const int option : tier->AwardID) activityOf[option] = tier->ActivityAdd;
  }
  ASSERT_FALSE(HonjinGaidenAwardConfig::_()->Rows().empty());
  for (const HonjinGaidenAwardConfig* option : HonjinGaidenAwardConfig::_()->Rows()) {
    if (option->FavorAdd != 0) {
      EXPECT_EQ(option->ItemIDShow, Game::GOODS_ID::GOODS_ID_ACTIVITY) << "time option " << option->AwardID;
      EXPECT_EQ(option->ItemCntShow, activityOf[option->AwardID]) << "time option " << option->AwardID;
      continue;
    }
    ASSERT_EQ(option->ItemID.size(), 1u) << "time option " << option->AwardID;
    EXPECT_EQ(option->ItemIDShow, option->ItemID.front()) << "time option " << option->AwardID;
    EXPECT_EQ(option->ItemCntShow, option->ItemCnt.front()) << "time option " << option->AwardID;
  }
}

// A heroine met at a story event tells the story of the place where she stands: one place's story is told at no other.
TEST(SampleTablesClasses, EachOutingPlaceTellsAStoryOfItsOwn) {
  test::StartBundles();
  GameDesign::Init();
  std::map<std::string, int> placeOfStory;
  for (const OllaPostConfig* post : OllaPostConfig::_()->Rows()) {
    if (ExtentionBase::IsEmpty(post->avg)) continue;
    const auto [first, added] = placeOfStory.try_emplace(post->avg, post->Area);
    EXPECT_EQ(first->second, post->Area) << "the story " << post->avg << " of post " << post->ID << " is told at place "
                                         << first->second << " too";
  }
  EXPECT_FALSE(placeOfStory.empty());
}

// The first part of the prologue plays before there is an account, so that nothing holds it read: a chapter that listed
// it would show a memory that never opens.
TEST(SampleTablesClasses, NoChapterListsAStoryPlayedBeforeTheLogin) {
  test::StartBundles();
  GameDesign::Init();
  for (const StoryChapterConfig* chapter : StoryChapterConfig::_()->Rows()) {
    for (const CommonStoryConfig& story : chapter->SubStoryConfs) {
      if (story.storyClass != Game::StoryClass::StoryClass_Main) continue;
      const StoryConfig* row = StoryConfig::_()->GetData(story.storyID);
      EXPECT_FALSE(row && HasFlag(row->storyType, StoryType::Head))
          << "chapter " << chapter->ID << ": " << story.storyID;
    }
  }
}

// Each memory card of the main story heads its story with its number, as "Episode 1-1", over its name.
TEST(SampleTablesClasses, EachMemoryOfTheMainStoryHasItsNumber) {
  test::StartBundles();
  GameDesign::Init();
  for (const StoryChapterConfig* chapter : StoryChapterConfig::_()->Rows()) {
    for (const CommonStoryConfig& story : chapter->SubStoryConfs) {
      if (story.storyClass != Game::StoryClass::StoryClass_Main) continue;
      EXPECT_FALSE(story.storyNum.empty()) << "chapter " << chapter->ID << ": " << story.storyID;
    }
  }
}

}  // namespace
}  // namespace vorda
