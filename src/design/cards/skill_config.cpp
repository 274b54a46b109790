/*
 * Loads the skill tables and turns their cells into the texts, pictures and links that screens
 * show. `SkillConfig` resolves its tags through `SkillTag` while it loads, whereas names, kinds
 * and descriptions are localised at each call. Level descriptions take their numbers from the
 * parameter column that matches the card's rarity.
 */
#include "design/cards/skill_config.h"

#include "core/deployment/login_info.h"
#include "core/util/collections.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

using ExtentionBase::GetAt;

/// In the order of `SkillKind`.
constexpr std::string_view kKindNames[] = {
    "SpSkill", "AdavanceSP", "SquareSkill", "BasePassiveSkill", "AdvancedPassiveSkill", "SihunSkill", "SihunSkill2"};

constexpr int kRarityCount = 5;

// Returns a reference into the row, so the row must outlive its use. Any value other than N to
// SSR, even one outside the enum, falls to the UR column.
const std::vector<std::string>& ParamsFor(const SkillLevelUpConfig& level, CardRarity rarity) {
  switch (rarity) {
    case CardRarity::N: return level.param_n;
    case CardRarity::R: return level.param_r;
    case CardRarity::SR: return level.param_sr;
    case CardRarity::SSR: return level.param_ssr;
    default: return level.param_ur;
  }
}

}  // namespace

void SkillConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("SkillConfig")) {
    TryAddItem(row->id, row);
    row->ResolveTags();
  }
}

void SkillConfig::ResolveTags() {
  int position = 0;
  for (const int tag : tags) {
    // The position advances even when it has no row, which keeps later tags aligned. Tags 2 and 1
    // pick index 1 at position 1 and index 0 at position 2.
    const SkillTag* choices = SkillTag::_()->GetData(++position);
    if (choices) tagData.push_back({ToI18n(GetAt(choices->type, tag - 1)), GetAt(choices->typeBg, tag - 1)});
  }
}

std::string SkillConfig::Name() const { return ToI18n(name); }

std::optional<std::string> SkillConfig::Kind() const {
  // `SkillKind` counts from 1 and the names from 0, so `Square`, which is 3, finds the name at
  // index 2. A new kind needs its name at the same place.
  const int place = static_cast<int>(type) - 1;
  if (place < 0 || place >= std::ssize(kKindNames)) return std::nullopt;
  return ToI18n(kKindNames[place]);
}

std::string SkillConfig::DisposeType() const { return ToI18n(GetAt(DisposeTypeArray, disposeType)); }

std::string SkillConfig::AttackType() const { return ToI18n(GetAt(AttackTypeArray, attackType)); }

std::string SkillConfig::AttackTypeBg() const { return ToI18nPath(GetAt(AttackTypeBgArray, attackType)); }

std::string SkillConfig::PreviewUrl() const {
  return Format(previewUrlTemplate, engine::Global<FeaturePorts>().serverIp(), id);
}

std::vector<SkillConfig*> SkillConfig::GetSpSkill(CardClass skillClass) const {
  return detail::RowsWhere(Rows(), [=](const SkillConfig* skill) {
    return skill->Class == skillClass && (skill->type == SkillKind::BaseSp || skill->type == SkillKind::AdavancedSp);
  });
}

std::string UnlockSkillInfo::Des() const {
  if (!config) return "";
  const SkillLevelUpConfig* first = SkillLevelUpConfig::_()->GetData({config->id, 1});
  // Without a level 1 row the text names the gap by skill id and level, such as 7_1 for skill 7.
  return first ? first->GetDes(rarity) : Format("{0}_{1} 技能暂无配置描述", config->id, 1);
}

void SkillLevelUpConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("SkillLevelUp")) {
    // An empty cell becomes one zero for each rarity, so that indexing by rarity finds a 0. A cell
    // with any numbers is left as it stands.
    if (row->exp.empty()) row->exp.assign(kRarityCount, 0);
    TryAddItem({row->skillID, row->level}, row);
  }
}

std::string SkillLevelUpConfig::GetDes(int rarity) const {
  const std::vector<std::string>& params = ParamsFor(*this, static_cast<CardRarity>(rarity));
  // Without parameters the text skips formatting, so braces in it stay as written.
  if (params.empty()) return ToI18n(des);
  return FormatArgs(ToI18n(des), std::vector<FormatArg>(params.begin(), params.end()));
}

std::string SkillLevelUpConfig::SihunDes() const { return ToI18n(des); }

std::vector<SkillLevelUpConfig*> SkillLevelUpConfig::GetAllSkill(int skillId) const {
  return detail::RowsWhere(Rows(), &SkillLevelUpConfig::skillID, skillId);
}

void SkillTag::InitInstance() { ReadTable("SkillTag", &SkillTag::pos); }

void SkillAdvanceConfig::InitInstance() { ReadTable("SkillAdvance", &SkillAdvanceConfig::cardID); }

void SihunModifierConfig::InitInstance() {
  // Both members form the key, so one skill can have several modifiers; `GetSihunConfigs` collects
  // them by the first half.
  ReadTable("SihunConfig", &SihunModifierConfig::skillID, &SihunModifierConfig::modifierID);
}

std::vector<SihunModifierConfig*> SihunModifierConfig::GetSihunConfigs(int skillID) const {
  return detail::RowsWhere(Rows(), &SihunModifierConfig::skillID, skillID);
}

}  // namespace vorda
