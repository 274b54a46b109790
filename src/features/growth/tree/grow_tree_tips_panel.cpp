/*
 * Fills the tips for one node of a heroine's tree and sends the request to study it. Unlocked and
 * Locked are the two ways in, and both store the node that the study button later sends, so one of
 * them must run before a click. The description is chosen by the node's award type. For a node not
 * yet studied, the same pass that tests its conditions also writes them out.
 */
#include "features/growth/tree/grow_tree_tips_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/util/collections.h"
#include "core/util/values.h"
#include "design/battle/attribute_display_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/warrior_road_configs.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/home/tryst_configs.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/tree/grow_road_tree.h"
#include "features/growth/tree/grow_tree_cells.h"
#include "net/records/constants.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::WarriorRoadAwardType;
using ExtentionNorra::ToI18n;

constexpr float kCostY = -108;

PlayerResources& Store() { return *PlayerResources::Instance(); }

// Gives nothing when the text is not a number; each caller picks its own fallback.
std::optional<int> FirstParam(const WarriorRoadConfig& row) {
  return TryParse<int>(ExtentionBase::GetAt(row.awardParam, 0));
}

/// A story award's title, and its place in its chapter.
std::pair<std::string, std::string> StoryTitle(const WarriorRoadConfig& row) {
  // A missing id or story row yields placeholder texts, so the caller can format its line without
  // a null check.
  const std::optional<int> id = FirstParam(row);
  if (!id) return {"name", "ordername"};
  const HeroStoryConfig* story = HeroStoryConfig::_()->GetData(*id);
  if (!story) return {"null heroxml " + ExtentionBase::GetAt(row.awardParam, 0), "ordername"};
  return {ToI18n(story->Title), std::to_string(story->IndexInChapter)};
}

// One heading, then a line for each award entry. The magnitude is shown, so an attribute stored as
// a negative reads without its sign.
std::string AttributeLines(const WarriorRoadConfig& row) {
  std::string lines = ToI18n("rp_des_1");
  for (const std::string& entry : row.awardParam) {
    int attribute = 0;
    Fix64 value;
    WarriorRoadConfig::ParseAwardParam(entry, attribute, value);
    lines += "\n" + _ToI18nFormate("rp_des_1a", ToI18n(Format("attribute_enum_{0}", attribute)),
                                   AttributeDisplayConfig::FormatAttr(attribute, Fix64::Abs(value)));
  }
  return lines;
}

}  // namespace

void GrowTreeTipsPanel::OnReady() {
  GrowNodeTipsPanel::OnReady();
  btnBlank->AddClickEvent(Bind(this, [this] { Close(); }));
  btnStudy->AddClickEvent(Bind(this, &GrowTreeTipsPanel::onStudyClick));
}

void GrowTreeTipsPanel::onActive() {
  GrowNodeTipsPanel::onActive();
  CBGameUIManager::Instance()->OpenWindow(GrowRoadTree::kName, -1);
  // With its own sorting off, the canvas is ordered together with the canvas it lies in.
  if (const Handle<engine::Canvas> canvas = Source()->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
}

void GrowTreeTipsPanel::OnDispose() {
  // Listeners are dropped with the panel, so none is called through it afterwards.
  OnPreStudyCallback.Clear();
  GrowNodeTipsPanel::OnDispose();
}

void GrowTreeTipsPanel::ShowIconAndName(const WarriorRoadConfig& road) {
  ShowIcon(WarriorRoadHelperConfig::_()->GetIcon(road.awardType, &road));
  if (const HeroConfig* hero = HeroConfig::_()->GetData(road.heroId)) txtHeroName->SetText(hero->HeroName);
}

void GrowTreeTipsPanel::Unlocked(const WarriorRoadConfig* road) {
  _road = road;
  ShowStudied();
  // The name must be set before GetDes runs, since GetDes replaces it with the skill's name for a
  // life skill award. In the other order the node's name would win. Locked keeps the same order.
  txtSpName->SetText(road->name);
  Text->SetText(GetDes(road));
  ShowIconAndName(*road);
}

void GrowTreeTipsPanel::Locked(const WarriorRoadConfig* road) {
  _road = road;
  ShowNodeName(road->name);
  Text->SetText(GetDes(road));
  const Handle<GrowRoadMgr> growth = GrowRoadMgr::Instance();
  // A studied node skips IsCanLock through the short circuit, so its conditions are neither tested
  // nor written to `locked1`, and it cannot be studied again.
  const bool studied = growth->IsStudyed(road->heroId, road->gridID);
  // The conditions are written out even when the parent is not yet studied.
  const bool canStudy = !studied && IsCanLock(road) && growth->IsStudyed(road->heroId, road->parentID);
  ShowReach(studied, canStudy, road->unlockItemID, road->unlockItemCnt, kCostY);
  ShowIconAndName(*road);
}

// Returns true when the node's own conditions are met, and writes them to `locked1` on the way. No
// failed condition returns early: each one only clears `met`, so the later ones still add their
// lines. Whether the parent is studied is left to the caller.
bool GrowTreeTipsPanel::IsCanLock(const WarriorRoadConfig* wrc) {
  const std::shared_ptr<Hero> hero = Store().GetHero(wrc->heroId);
  // Without hero data her favor counts as 0, which meets only a node that needs no favor.
  const int favor = hero ? hero->FavorLevel : 0;
  std::string lines = _ToI18nFormate("Lock_Favor", wrc->needFavorLevel);
  bool met = favor >= wrc->needFavorLevel;
  if (wrc->needCardStar >= 1) {
    const auto hasStars = [&](const Card& card) { return card.StarLevel >= wrc->needCardStar; };
    // A card id names the one card that must have the stars. With id 0 a single card of hers is
    // enough: for a need of 3, cards of 2 and 4 stars meet it.
    if (wrc->needCardID != 0) {
      const HeroConfig* row = HeroConfig::_()->GetData(wrc->heroId);
      lines += "\n" + _ToI18nFormate("Lock_Card_Level", row ? row->HeroName : "");
      const std::shared_ptr<Card> card = Store().GetCardByCardID(wrc->needCardID);
      // The card is null-checked before its stars are read, so a card that is not found leaves the
      // condition unmet.
      met = met && card && hasStars(*card);
    } else {
      met = met && std::ranges::any_of(Store().GetCardsByHeroID(wrc->heroId),
                                       [&](const std::shared_ptr<Card>& card) { return hasStars(*card); });
    }
  }
  if (wrc->needPoint > 0) {
    lines += "\n" + _ToI18nFormate("Lock_Need_Count", wrc->needPoint);
    met = met && GrowRoadMgr::Instance()->GetRealOwnPoint(wrc->heroId) >= wrc->needPoint;
  }
  // A need of zero or less is no condition: it adds no line and leaves `met` as it is.
  if (wrc->ownGold > 0) {
    lines += "\n" + _ToI18nFormate("Lock_Need_Gold_Count", wrc->ownGold);
    met = met && Store().Coin >= wrc->ownGold;
  }
  const WarriorRoadConditionConfig* condition =
      wrc->conditionID != 0 ? WarriorRoadConditionConfig::_()->GetData(wrc->conditionID) : nullptr;
  if (condition) {
    const int progress = ExtentionBase::_Get(Store().WarriorRoadConditionDic, condition->ID);
    // Only the text is in hours; the test below compares the stored seconds. 7000 of 7200 is about
    // 1.94 hours, rounded to 2 in the text, and is still not met.
    if (condition->type == WarriorRoadConditionConfig::ContitionType::RoadCondtion_HangHeroTime) {
      lines += "\n" + _ToI18nFormate(condition->Desc, Format("{0:N0}", progress / 3600.0),
                                     Format("{0:N0}", wrc->conditionCount / 3600.0));
    } else {
      lines += "\n" + _ToI18nFormate(condition->Desc, progress, wrc->conditionCount);
    }
    met = met && progress >= wrc->conditionCount;
  }
  locked1->SetText(lines);
  return met;
}

// Besides returning the text, this can change the name shown, so callers set the name first. Award
// types without a text, and several whose table row is missing, give an empty string.
std::string GrowTreeTipsPanel::GetDes(const WarriorRoadConfig* wrc) {
  const HeroConfig* hero = HeroConfig::_()->GetData(wrc->heroId);
  const std::string n = hero ? hero->HeroName : "heroname";
  const std::string p0 = ExtentionBase::GetAt(wrc->awardParam, 0);
  // The number of the type becomes part of some text keys below, so renumbering the enum would
  // pick other texts.
  const int type = static_cast<int>(wrc->awardType);
  switch (wrc->awardType) {
    case WarriorRoadAwardType_Prop: return AttributeLines(*wrc);
    case WarriorRoadAwardType_Story: {
      const auto [title, place] = StoryTitle(*wrc);
      // The place arrives as text, hence the comparison with "0": a story at index 0 takes the
      // wording of its own key.
      return _ToI18nFormate(place == "0" ? "rp_des_2a" : "rp_des_2", n, title, place);
    }
    case WarriorRoadAwardType_CG: {
      const HeroCGConfig* picture = HeroCGConfig::_()->GetData(FirstParam(*wrc).value_or(0));
      return _ToI18nFormate("rp_des_3", picture ? ToI18n(picture->Des) : "cgname");
    }
    case WarriorRoadAwardType_Voice: {
      const DialogConfig* line = DialogConfig::_()->GetData(FirstParam(*wrc).value_or(-1));
      return line ? _ToI18nFormate("rp_des_4", line->SoundDes()) : "";
    }
    case WarriorRoadAwardType_Info: return _ToI18nFormate("rp_des_5", p0);
    case WarriorRoadAwardType_TaskSingle: {
      // Two lookups in a row: the parameter leads to the tryst, and the tryst to its story. If
      // either is missing the description is empty.
      const TrystConfig* tryst = TrystConfig::_()->GetData(FirstParam(*wrc).value_or(0));
      const HeroStoryConfig* story = tryst ? HeroStoryConfig::_()->GetData(tryst->StroyID) : nullptr;
      return story ? _ToI18nFormate("rp_des_6", ToI18n(story->Title)) : "";
    }
    case WarriorRoadAwardType_TaskInvite: {
      const ActivityTaleConfig* tale = ActivityTaleConfig::_()->GetData(FirstParam(*wrc).value_or(0));
      return tale ? _ToI18nFormate("rp_des_7", n, ToI18n(tale->name)) : "";
    }
    case WarriorRoadAwardType_LifeSkill: {
      const LifeAbilityConfig* skill = LifeAbilityConfig::_()->GetData(FirstParam(*wrc).value_or(0));
      if (!skill) return "";
      // Overwrites the node's name that the caller has just set.
      txtSpName->SetText(skill->Name());
      return skill->Des();
    }
    // The parameter is in hundredths and the division is whole: 500 shows as 5, and 550 as 5 too.
    case WarriorRoadAwardType_FatigueMax: return _ToI18nFormate("rp_des_17", n, FirstParam(*wrc).value_or(0) / 100);
    case WarriorRoadAwardType_FullPointMax:
    case WarriorRoadAwardType_TrystMax: return _ToI18nFormate(Format("rp_des_{0}", type), n, p0);
    case WarriorRoadAwardType_StoryRiChang:
    case WarriorRoadAwardType_StoryHuDong: return _ToI18nFormate(Format("rp_des_{0}", type), n, StoryTitle(*wrc).first);
    default:
      // Covers a run of consecutive types by their numbers, so it depends on the enum's order.
      // Types with a case above never get here.
      if (type >= static_cast<int>(WarriorRoadAwardType_Follow) &&
          type <= static_cast<int>(WarriorRoadAwardType_UnlockInviteEx)) {
        return _ToI18nFormate(Format("rp_des_{0}", type), n);
      }
      return "";
  }
}

void GrowTreeTipsPanel::onStudyClick(const CBEvent&) {
  // Must come before the request, so that listeners see the state before the study. The tree's
  // baseline count taken after the reply would already include the new node, and no gain would be
  // found.
  OnPreStudyCallback();
  GrowRoadMgr::Instance()->reqStudyClick(_road->heroId, _road->gridID);
}

}  // namespace vorda
