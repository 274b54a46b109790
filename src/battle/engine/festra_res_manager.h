#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/units/modifier.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class SkeletonData;
}

namespace vorda {

class AssetInfoData;
class CharacterConfig;
class GlobalConfig;
class Unit;

/// Loads what the battle names by GUID: characters, with the skeleton that their unit wears, scene modifiers, and the
/// global configuration. It holds the bundles of what it loads.
class FestraResManager : public engine::Component {
 public:
  FestraResManager();
  ~FestraResManager() override;

  /// The bundle path of a listed asset; none for an unlisted GUID.
  std::optional<std::string> GetAssetName(std::string_view guid) const;

  /// The character, her skeleton chosen for `unit`: the first extra one whose condition holds for it, else the main
  /// one. Null for an unlisted GUID.
  Handle<CharacterConfig> LoadCharacter(std::string_view guid, Unit* unit);
  /// The same over later frames. For an unlisted GUID `callback` is not called.
  engine::Routine LoadCharacter(std::string guid, std::shared_ptr<Unit> unit,
                                engine::Action<Handle<CharacterConfig>> callback);
  /// The first global configuration of the database.
  engine::Routine LoadGlobalConfig(engine::Action<Handle<GlobalConfig>> callback);
  /// A new instance of a listed modifier; null for an unlisted GUID.
  engine::Owned<Modifier> LoadModifier(std::string_view guid);

 protected:
  void OnCreate() override;

 private:
  /// 0 for the main skeleton, n for the nth extra one.
  static int ChooseSkeleton(const CharacterConfig& character, Unit* unit);
  void InitSkeleton(CharacterConfig& character, Unit* unit);

  Handle<AssetInfoData> db;
  /// By character and skeleton, so that each is built once.
  std::map<std::pair<std::string, int>, std::shared_ptr<engine::SkeletonData>> skeletonCache;
};

}  // namespace vorda
