/*
 * Turns GUIDs into loaded battle assets: a lookup in the asset database gives a bundle path, and
 * the bundle manager loads what lies there. Both character loads end in InitSkeleton, which picks
 * a skeleton for the unit and keeps built skeleton data in a cache shared by later loads. OnCreate
 * has to run before any lookup or load, since these use the database handle without a check.
 */
#include "battle/engine/festra_res_manager.h"

#include "assets/asset_bundle_manager.h"
#include "assets/asset_info_data.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/units/modifier.h"

namespace vorda {

FestraResManager::FestraResManager() = default;

FestraResManager::~FestraResManager() = default;

void FestraResManager::OnCreate() {
  db = AssetBundleManager::Instance()->LoadAsset<AssetInfoData>(this, AssetInfoData::kPath);
}

std::optional<std::string> FestraResManager::GetAssetName(std::string_view guid) const {
  const AssetInfo* info = db->GetAssetInfo(guid);
  if (!info) return std::nullopt;
  return info->assetBundlePath;
}

Handle<CharacterConfig> FestraResManager::LoadCharacter(std::string_view guid, Unit* unit) {
  const AssetInfo* info = db->GetAssetInfo(guid);
  if (!info) return nullptr;
  const auto character = AssetBundleManager::Instance()->LoadAsset<CharacterConfig>(this, info->assetBundlePath);
  if (character) InitSkeleton(*character, unit);
  return character;
}

// The GUID and the unit are taken by value, so the routine holds its own copies while it is
// suspended and the caller's may go.
engine::Routine FestraResManager::LoadCharacter(std::string guid, std::shared_ptr<Unit> unit,
                                                engine::Action<Handle<CharacterConfig>> callback) {
  const AssetInfo* info = db->GetAssetInfo(guid);
  if (!info) co_return;
  auto wait = AssetBundleManager::Instance()->LoadAssetAsync<CharacterConfig>(info->assetBundlePath);
  co_await wait;
  const Handle<CharacterConfig> character = wait.Require(this);
  // A load that yields nothing also ends without the callback, so a caller must not count on being
  // called.
  if (!character) co_return;
  InitSkeleton(*character, unit.get());
  callback(character);
}

engine::Routine FestraResManager::LoadGlobalConfig(engine::Action<Handle<GlobalConfig>> callback) {
  // Without a configuration the battle cannot start, so its start should not wait.
  if (db->globalConfigList.empty()) co_return;
  auto wait =
      AssetBundleManager::Instance()->LoadAssetAsync<GlobalConfig>(db->globalConfigList.front().assetBundlePath);
  co_await wait;
  // Unlike the character load, this passes on whatever the load gave, a null handle included.
  callback(wait.Require(this));
}

engine::Owned<Modifier> FestraResManager::LoadModifier(std::string_view guid) {
  const AssetInfo* info = db->GetAssetInfo(guid);
  if (!info) return nullptr;
  const auto modifier = AssetBundleManager::Instance()->LoadAsset<Modifier>(this, info->assetBundlePath);
  // The loaded modifier serves as the template; the caller gets an instance of its own.
  return modifier ? modifier->CreateInstance() : nullptr;
}

int FestraResManager::ChooseSkeleton(const CharacterConfig& character, Unit* unit) {
  // Conditions are evaluated with the unit as both caster and self, so without one only the main
  // skeleton can be chosen.
  if (!unit) return 0;
  const ZionContext context{.caster = unit, .self = unit};
  for (size_t index = 0; index < character.extraSkeletons.size(); ++index) {
    const ExpressionValue condition(character.extraSkeletons[index].condition);
    // The order of the list decides. If the second and third conditions hold, index 1 matches
    // first and the result is 2; the shift by one keeps 0 for the main skeleton.
    if (Zion::EvalWithContext(context, condition) > Fix64::Zero) return static_cast<int>(index) + 1;
  }
  return 0;
}

void FestraResManager::InitSkeleton(CharacterConfig& character, Unit* unit) {
  const int index = ChooseSkeleton(character, unit);
  // A reference into the cache, empty for a new key. The assignment below therefore fills the
  // entry itself, and the next load with the same character and index hands the stored data to
  // InitSkeletonData.
  auto& cached = skeletonCache[{character.entityID.GUID_STR(), index}];
  const auto built = character.InitSkeletonData(index, cached);
  if (!cached) cached = built;
}

}  // namespace vorda
