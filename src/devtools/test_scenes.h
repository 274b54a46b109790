// Components that developers place in test scenes to try one feature alone. Each acts when its scene starts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/ui/widgets/toggle.h"

namespace vorda {

class CardConfig;

/// Loads two pictures, one at once and one in the background, an object template both ways, and a script, and shows
/// what it loaded under `canvas`.
class TestABManager : public Component {
 public:
  static constexpr char kSyncTexture[] = "test/ui/everything/icon_a_skill";
  static constexpr char kAsyncTexture[] = "test/ui/everything/icon_b_skill";
  static constexpr char kTemplate[] = "test/ui/prefab/Image";
  static constexpr char kScript[] = "UIMain/TestLuaCell/TestAB";

  Handle<GameObject> canvas;
  Handle<GameObject> imageSync;
  Handle<GameObject> imageAsync;
  /// Holds the textures' bundles.
  Handle<GameObject> user;

  /// Set once the last load has been shown.
  TRANSIENT bool done = false;

 protected:
  void OnFirstFrame() override;

 private:
  static Routine Check(Handle<TestABManager> self);
  /// A sprite of the whole of the loaded picture's texture.
  Handle<engine::Sprite> SpriteOf(Handle<engine::Sprite> loaded);

  std::vector<Owned<engine::Sprite>> sprites;
};

/// Opens the story screen.
class TestStory : public Component {
 protected:
  void OnFirstFrame() override;
};

/// Opens the fashion screen.
class FashionTest : public Component {
 protected:
  void OnFirstFrame() override;
};

/// Dresses a row of card skeletons, its children, in their cards' default weapons. A child's card is named by its
/// material, up to the first "_"; a child without a material or with no such name is left as it is.
class WeaponTest : public Component {
 public:
  /// The cards, by `PinyinName`, that keep the weapons they were packed with.
  std::vector<std::string> ignoreList;

  /// The card that a child's material names, up to its first "_"; empty when it names none.
  static std::string CardKeyOf(Handle<GameObject> child);
  void RefreshCardWeapon(const CardConfig& config, Handle<GameObject> cardObj);

 protected:
  void OnFirstFrame() override;

 private:
  /// Every card by `PinyinName`; of cards of the same name, the first.
  std::map<std::string, const CardConfig*> dic;
};

/// Two switches of the home base's hub. Only the group's has an effect: the hub's group name, "A" or "B".
class HonJinPanelTest : public SingletonMono<HonJinPanelTest> {
 public:
  void EnvToggleChange();
  void GroupToggleChange();
  void EnvToggleD(bool on);
  void GroupToggleD(bool on);
  void Reload();

  Handle<engine::Toggle> _EvnToggle;
  Handle<engine::Toggle> _GroupToggle;

 protected:
  void OnFirstFrame() override;
};

}  // namespace vorda
