#pragma once

#include <memory>
#include <string>

#include "design/home/hon_jin_topology.h"
#include "engine/scene/game_object.h"

namespace engine {
class SkeletonAnimation;
}

namespace vorda {

class HonJinSDCfg;
class SDAgent;
class SDConfig;

/// Makes chibis quickly: it keeps a ready copy of each kind of chibi template far outside the world, and dresses a
/// clone of the right kind with the character's skeleton.
class HonJinCache {
 public:
  /// Names of the copies begin with it, and every scan for live chibis skips them.
  static constexpr char kCachePrefix[] = "cache";

  /// The single instance, made with its copies on first use of `_`.
  static std::unique_ptr<HonJinCache> _self;

  /// Made, with its copies, on first use.
  static HonJinCache& _();
  /// Forgets the instance and destroys its copies; chibis cloned from them live on.
  static void Unload();

  /// A clone of the copy that the ending of `ai` names, with the character's skeleton; none for an unknown ending, or a
  /// skeleton without the character's idle animation. In story mode the figure gets its story companion, if it has one.
  Handle<SDAgent> NewCacheSDAgent(const SDConfig& sdc, const std::string& ai, bool isStoryMode);
  static bool IsHaveAnimation(Handle<engine::SkeletonAnimation> skeleton, const std::string& animationname);
  /// A home-base chibi at its birth point with its tree's variables, order, facing and effect. None without a walk map
  /// for `hjn`, or rows for the figure.
  Handle<SDAgent> LoadHonJinDataCache(const HonJinSDCfg& e, HonJinTopology hjn);

  std::string errcode;

 private:
  void CacheInit();
  Handle<GameObject> CopyFor(const std::string& ai) const;
  static Handle<GameObject> StoryCompanion(const SDConfig& sdc, Handle<GameObject> owner);

  Handle<GameObject> cachePrefabHonJinSD;
  Handle<GameObject> cachePrefabHonJinDeco;
  Handle<GameObject> cachePrefabStageSD;
  Handle<GameObject> cachePrefabGaidenSD;
  Handle<GameObject> cachePrefabHonjinPrincess;
  Handle<GameObject> cachePrefabOllaSD;
  bool _hasInit = false;
};

}  // namespace vorda
