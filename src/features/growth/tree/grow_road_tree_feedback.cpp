// What a study shows on the tree, and the overview of her growth.
#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/util/collections.h"
#include "design/battle/attribute_display_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/growth/warrior_road_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/tree/grow_road_tree.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using GrowTreeCells::Part;
using ShowType = WarriorRoadConfig::ShowType;

// Rows are keyed by how many nodes she has studied, so five studied nodes read row 5. The callers
// allow for null, since a count may have no row.
const WarriorRoadGrowthConfig* GrowthLevel(int level) { return WarriorRoadGrowthConfig::_()->GetData(level); }

int GrowthLevelCount() { return std::ssize(WarriorRoadGrowthConfig::_()->Rows()); }

// Slot `index` of Values belongs to slot `index` of Attributes, so the two lists must stay
// parallel.
UnsafeFix64 ValueAt(const WarriorRoadGrowthConfig& level, int index) {
  return ExtentionBase::GetAt(level.Values, index);
}

}  // namespace

// The count taken here is the baseline that PlayAttributeChangeEffect later compares with. Without
// hero data it is -1, which makes that method return at once. A hold left over from an earlier
// study is lifted too.
void GrowRoadTree::OnPreStudyCallback() {
  m_breakAttributeChangeEffect = false;
  const Game::HeroData* data = GrowRoadMgr::Instance()->GetHeroData(heroid);
  m_recordOldCount = data ? std::ssize(data->WarriorRoad) : -1;
}

// Works on the selected node, so everything that concerns the studied node uses `node`, read
// before the selection moves to its son.
void GrowRoadTree::PlayUnlockEffect() {
  const WarriorRoadConfig* node = _SelectConfig;
  if (!node) return;
  const bool chained = node->showType == ShowType::Vertical;
  // For a chained node the match is by hundreds: nodes 301 and 305 both give 3, so the chain's
  // cell is found whichever of its levels the map holds.
  const Handle<GameObject> button = GrowTreeCells::CellOfNode(dicBtnCfg, *node, chained);
  if (!button) return;

  const int type = WarriorRoadHelperConfig::_()->GetEffectType(node->awardType, node);
  const Handle<Transform> selImage = Part(button, "SelImage")->GetTransform();
  // A click effect waiting under ShowEffectRoot is used again before a new one is made. Only a new
  // one picks its prefab by award type, clamped to the three entries, so a type of 5 takes entry
  // 2.
  if (ShowEffectRoot->ChildCount() == 0) {
    ClickEffect = AssetBundleManager::Instance()->InstantiatePrefab(Click_Effects[std::clamp(type, 0, 2)]);
    ClickEffect->SetName("click");
    ExtentionNorra::SetUIParent(ClickEffect, selImage);
    ClickEffect->GetTransform()->SetLocalScale(Vector3(1));
    CBGameUIManager::Instance()->ResetEffectLayer(ClickEffect, 1, true);
    _EffectDic[ClickEffect] = node;
  } else {
    ClickEffect = ShowEffectRoot->Child(0)->GetGameObject();
    ExtentionNorra::SetUIParent(ClickEffect, selImage);
  }
  // White is state as well as look: IconIsWhite takes a white icon for a studied node.
  GrowTreeCells::TintIcon(button, Color::kWhite);

  const WarriorRoadConfig* son = WarriorRoadConfig::_()->GetSon(node);
  if (chained) {
    if (son) {
      // The chain's cell stands for its next level from now on, as a fresh layout of the board would place it.
      // Left on the studied level, a tap on the cell would show that level again, and the next one could not be
      // reached from the cell until the board is laid out anew.
      _SelectConfig = son;
      dicBtnCfg[button] = son;
    } else {
      // The chain's last level has no successor to glow for, so the glow goes back to the idle
      // ones. While a next level exists, the cell keeps it.
      GrowTreeCells::ParkGlow(button, IdleEffectRoot, _EffectDic);
    }
    RefreshTips(_SelectConfig);
    GrowTreeCells::AdvanceLevelBadge(button);
    return;
  }
  // A single node keeps its own entry in dicBtnCfg, and only the selection moves on. Without a son
  // the studied node stays selected.
  if (son) _SelectConfig = son;
  RefreshTips(_SelectConfig);
  GrowTreeCells::ParkGlow(button, IdleEffectRoot, _EffectDic);
}

// While held back, the noted count is kept, so a later call of PlayAttributeChangeEffect can still
// work out the gains.
void GrowRoadTree::HeroWarriorRoadChanged() {
  if (!m_breakAttributeChangeEffect) PlayAttributeChangeEffect();
}

void GrowRoadTree::MarkBreakAttrChangeEffect() { m_breakAttributeChangeEffect = true; }

void GrowRoadTree::PlayAttributeChangeEffect() {
  if (m_recordOldCount < 0 || m_recordOldCount >= GrowthLevelCount()) return;
  const Game::HeroData* data = GrowRoadMgr::Instance()->GetHeroData(heroid);
  std::vector<std::string> gains;
  // Gains need a count that has grown. If it has not, nothing floats, but the baseline below is
  // used up all the same.
  if (data && std::ssize(data->WarriorRoad) > m_recordOldCount) {
    const WarriorRoadGrowthConfig* before = GrowthLevel(m_recordOldCount);
    const WarriorRoadGrowthConfig* after = GrowthLevel(std::ssize(data->WarriorRoad));
    for (int j = 0; after && j < std::ssize(after->Attributes); ++j) {
      const UnsafeFix64 now = ValueAt(*after, j);
      // Both rows are read at the same slot, so they must list their attributes in the same order.
      // Without an earlier row the whole new value is the gain.
      if (before && ValueAt(*before, j) == now) continue;
      // Magnitudes are compared, so a reduction stored as a negative also counts as a gain: from
      // -0.02 to -0.05 gives 0.03.
      const UnsafeFix64 gain =
          before ? UnsafeFix64::Abs(now) - UnsafeFix64::Abs(ValueAt(*before, j)) : UnsafeFix64::Abs(now);
      const AttributeDisplayConfig* look = AttributeDisplayConfig::_()->GetData(after->Attributes[j]);
      if (gain == UnsafeFix64::Zero || !look) continue;
      gains.push_back(Format("{0} +{1}", ExtentionNorra::ToI18n(look->_enum), look->FormatAttr(Fix64(gain))));
    }
  }
  if (!gains.empty()) PopTipsPanel::ShowList(gains, nullptr);
  // With the baseline back at -1, a second change notice for the same study floats nothing.
  m_recordOldCount = -1;
  m_breakAttributeChangeEffect = false;
}

void GrowRoadTree::FreshProp() {
  const Game::HeroData* data = GrowRoadMgr::Instance()->GetHeroData(heroid);
  if (!data) return;
  // The shorter of the two tables sets the limit: 40 nodes with 30 growth levels give a total of
  // 30, and 32 studied nodes then read 30/30.
  const int total =
      std::min<int>(GrowthLevelCount(),
                    std::ssize(WarriorRoadConfig::_()->GetItems(heroid).value_or(std::vector<WarriorRoadConfig*>{})));
  const int level = std::min<int>(std::ssize(data->WarriorRoad), total);
  const WarriorRoadGrowthConfig* now = GrowthLevel(level);
  const WarriorRoadGrowthConfig* next = GrowthLevel(level + 1);
  progressTxt->SetText(Format("{0}/{1}", level, total));
  // A heroine without growth levels has an empty bar, where 0 / 0 would fill it by a value that is no number.
  progressBar->SetFillAmount(total > 0 ? static_cast<float>(level) / total : 0);
  // A null `nextCfg` asks for the totals of the row itself; the second call passes both rows and
  // gets the difference between them.
  RefreshAttributeAddition(txtAtkAdd, txtHPAdd, txtPhyDefAdd, txtMagDefAdd, txtDmgDecrease, txtDmgIncrease, now,
                           nullptr, false);
  RefreshAttributeAddition(txtAtkNext, txtHPNext, txtPhyDefNext, txtMagDefNext, txtDmgDecreaseNext, txtDmgIncreaseNext,
                           now, next, level >= total);
}

void GrowRoadTree::RefreshAttributeAddition(Handle<engine::Text> atkTxt, Handle<engine::Text> hpTxt,
                                            Handle<engine::Text> phyDefTxt, Handle<engine::Text> magDefTxt,
                                            Handle<engine::Text> dmgDecreaseTxt, Handle<engine::Text> dmgIncreaseTxt,
                                            const WarriorRoadGrowthConfig* cfg, const WarriorRoadGrowthConfig* nextCfg,
                                            bool isFull) {
  // Pairs attribute ids with their texts; an attribute of the row that is not listed here is
  // passed over.
  const std::vector<std::pair<int, Handle<engine::Text>>> texts = {
      {101, hpTxt}, {102, atkTxt}, {104, phyDefTxt}, {105, magDefTxt}, {41, dmgDecreaseTxt}, {42, dmgIncreaseTxt}};
  const auto percent = [](float value) { return Format("+ {0:N2}%", value); };
  if (isFull || (!cfg && !nextCfg)) {
    const std::string shown = isFull ? ExtentionNorra::ToI18n("ReachMaxLevel") : percent(0);
    for (const auto& [attribute, text] : texts) text->SetText(shown);
    return;
  }
  // With only `nextCfg` given there is no current row to subtract, so the next row's whole value
  // is shown as the step.
  const WarriorRoadGrowthConfig& source = cfg ? *cfg : *nextCfg;
  for (int i = 0; i < std::ssize(source.Attributes); ++i) {
    // Values are fractions, turned into percent below: 0.03 now and 0.05 next show a step of 2
    // percent.
    const UnsafeFix64 value = cfg && nextCfg
                                  ? UnsafeFix64::Abs(ValueAt(*nextCfg, i)) - UnsafeFix64::Abs(ValueAt(*cfg, i))
                                  : ValueAt(source, i);
    for (const auto& [attribute, text] : texts) {
      if (attribute == source.Attributes[i]) text->SetText(percent(static_cast<float>(UnsafeFix64::Abs(value)) * 100));
    }
  }
}

}  // namespace vorda
