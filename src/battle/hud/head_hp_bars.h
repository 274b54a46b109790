// The bars over the fighters' heads: HP with a draining trail, shields, modifiers, and for heroes MP and their skills.
// A boss's bar stands in a column at the top of the screen instead, with its HP in layers.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/cells/cb_list_cell.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace vorda {

class ModifierList;
class Modifier;
class Zaku;

/// How the bars look; set on the layer's object.
class HpInfoConfig : public engine::Component {
 public:
  engine::Color heroHpColor1{0, 1, 0, 1};
  float heroHpColor1Rate = 1;
  engine::Color heroHpColor2{1, 0.92156863f, 0.015686275f, 1};
  /// Above this share of HP a hero's bar is in the first colour.
  float heroHpColor2Rate = 0.8f;
  engine::Color heroHpColor3{1, 0, 0, 1};
  /// Below this share it is in the third.
  float heroHpColor3Rate = 0.3f;
  float hpDelay = 0.5f;
  engine::Color bossBeforecolor1{0, 1, 1, 1};
  engine::Color bossBeforecolor2{1, 0, 1, 1};
  engine::Color bossLastColor{1, 0, 0, 1};
  /// How fast every trail drains, in fill per second.
  float bossHpSpeed = 0.5f;
};

/// A bar over one unit. Its template is the unit's actor.
class BarBase : public CBItemCell<Handle<Zaku>> {
 public:
  /// The point over the unit's head, in the world of the UI camera.
  Vector3 Org() const { return _org; }
  /// The world position of the bar's own object.
  Vector3 TargetPosition() const;
  void SetTargetPosition(Vector3 position);
  /// Refreshes the head point, then the content. Called by the layer after the frame's updates.
  void Update();
  void SetInfoConfig(Handle<HpInfoConfig> config) { _infoConfig = config; }
  /// Sizes in UI pixels.
  virtual float AbsHeight() const { return 0; }
  virtual float AbsWidth() const { return 0; }

  /// The trail drops from `preAmout` towards `toAmount` at the drain speed, ending at or just below it. After a gain
  /// it only shows `preAmout`.
  /// Each runs on the trail image.
  engine::Routine YieldUpdateHpBoss(Handle<engine::Image> hpeffect, float preAmout, float toAmount);
  /// Shows `preAmout`, then `toAmount` after the delay.
  engine::Routine YieldUpdateHp(Handle<engine::Image> hpeffect, float preAmout, float toAmount);

  int Index = 0;

 protected:
  virtual void onUpdate() {}
  /// Restarts the trail behind `hp` when its fill has moved from `before`.
  void RestartTrail(const Handle<engine::Image>& hp, const Handle<engine::Image>& hpeffect, float before, float start);
  /// The three stacked shield layers, by kind, over the largest total.
  void ShowShields(const Handle<CBView>& shield, const Handle<engine::Image> (&layers)[3],
                   const Handle<engine::RawImage>& scale) const;
  /// The three modifier cells get the unit's shown modifiers.
  void ShowModifiers(const Handle<ModifierList>& modList);
  /// Hides the bar when the unit's figure is tinted by a colour controller.
  void HideWhenTinted();

  Handle<HpInfoConfig> _infoConfig;

 private:
  Vector3 _org{0};
};

class CBHeroBar : public BarBase {
 public:
  float AbsHeight() const override { return 32; }
  float AbsWidth() const override { return 65; }
  void SetIsCaptain(bool captain);
  void SetHeadInfoActive(bool active);
  void UpdateShowModifiers();
  void updateShieldBar();

  BIND Handle<CBView> headInfo;
  BIND Handle<engine::Image> skillBg;
  BIND Handle<engine::Image> skillIcon;
  BIND Handle<engine::Image> spSkillBg;
  BIND Handle<engine::Image> spSkillIcon;
  BIND Handle<ModifierList> modList;
  BIND Handle<engine::Image> sh_1;
  BIND Handle<engine::Image> sh_2;
  BIND Handle<engine::Image> sh_3;
  BIND Handle<engine::RawImage> sh_scale;
  BIND Handle<CBView> shield;
  BIND Handle<engine::Image> _hp;
  BIND Handle<engine::Image> hpeffect;
  BIND Handle<CBView> CaptainMark;
  BIND Handle<CBView> HeadInfoCaptain;
  BIND Handle<engine::Image> _mp;
  BIND Handle<GameObject> mpeffect;
  int positionId = 0;

 protected:
  void onActive() override;
  void onTemplate(const Handle<Zaku>& v) override;
  void onUpdate() override;

 private:
  void ColourHp(float fill);
};

class CBEnemyBar : public BarBase {
 public:
  float AbsHeight() const override { return 16; }
  float AbsWidth() const override { return 80; }
  void updateShieldBar();

  BIND Handle<engine::Image> _hp;
  BIND Handle<engine::Image> hpeffect;
  BIND Handle<engine::Image> sh_1;
  BIND Handle<engine::Image> sh_2;
  BIND Handle<engine::Image> sh_3;
  BIND Handle<engine::RawImage> sh_scale;
  BIND Handle<CBView> shield;

 protected:
  void onUpdate() override;
};

class CBBossBar : public BarBase {
 public:
  /// When the monster tables say nothing.
  static constexpr int kDefaultLayers = 5;

  float AbsHeight() const override { return 32; }
  float AbsWidth() const override { return 65; }
  void showHp();
  /// Only the modifiers: a boss's bar has no head information.
  void SetHeadInfoActive(bool active);
  void UpdateShowModifiers();
  void updateShieldBar();
  int CurCount() const { return curCount; }

  BIND Handle<engine::Image> bossIcon;
  BIND Handle<ModifierList> modList;
  BIND Handle<engine::Image> _hp;
  BIND Handle<engine::Image> hpeffect;
  BIND Handle<engine::Image> hpbg;
  BIND Handle<CBBridgeLabel> num;
  BIND Handle<engine::Image> sh_1;
  BIND Handle<engine::Image> sh_2;
  BIND Handle<engine::Image> sh_3;
  BIND Handle<engine::RawImage> sh_scale;
  BIND Handle<CBView> shield;
  int hpCount = 10;
  int curCount = 0;

 protected:
  void onTemplate(const Handle<Zaku>& v) override;
  void onUpdate() override;
};

/// The layer of bars on the battle panel. After every frame's updates it gives each new unit a bar, parks the bars of
/// the dead for the next unit of their kind, moves the floating bars over their units and stacks those that overlap.
class HeadHpBars : public CBView {
 public:
  /// Where a parked bar waits, far outside the screen.
  static constexpr Vector3 kParkedFloating{1000, 1000, 1000};
  static constexpr Vector3 kParkedBoss{1000, 1000, 0};
  /// The distance between two bars of the boss column.
  static constexpr float kBossSpacing = 90;
  /// UI pixels to a world unit of the UI camera.
  static constexpr float kPixelsPerUnit = 75;

  const std::vector<Handle<BarBase>>& Bars() const { return _barList; }
  const std::vector<Handle<BarBase>>& BossBars() const { return _bossList; }

  BIND_INACTIVE Handle<CBHeroBar> heroBar;
  BIND_INACTIVE Handle<CBEnemyBar> enemyBar;
  BIND_INACTIVE Handle<CBBossBar> bossBar;

 protected:
  void OnReady() override;
  void onActive() override;
  void onLateUpdate() override;

 private:
  template <class Bar>
  Handle<Bar> CloneBar(const Handle<Bar>& original, int index);
  bool HasBar(const std::vector<Handle<BarBase>>& bars, const Handle<Zaku>& unit) const;
  void AddHeroBars();
  void AddEnemyBars();
  void UpdateBossColumn();
  void UpdateFloatingBars();
  void PlaceInColumn(BarBase& bar, int slot) const;

  std::vector<Handle<BarBase>> _barList;
  std::vector<Handle<BarBase>> _bossList;
  std::deque<Handle<BarBase>> _barCaches;
  std::deque<Handle<BarBase>> _bossBarCaches;
  Handle<HpInfoConfig> _infoConfig;
  int captain = -1;
};

/// A bar with a progress image and a label, which a panel's template may place; it adds nothing to the bar.
class PhaseMeter : public BarBase {
 public:
  BIND Handle<engine::Image> progress;
  BIND Handle<CBBridgeLabel> text;
};

/// A label that counts down a life time; nothing makes or steps one.
class AttInfoLabel : public CBBridgeLabel {
 public:
  void Update();
  bool IsComplete() const { return _isComplete; }

  float LifeTime = 0;

 private:
  bool _isComplete = false;
};

}  // namespace vorda
