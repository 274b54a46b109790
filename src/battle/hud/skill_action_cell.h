// The cells of the skill-block bar on the battle panel, the links between them, and the modifier icons of the bars.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/signal.h"
#include "ui/framework/cells/cb_item_cell.h"
#include "ui/framework/cells/cb_list_cell.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBEffectView;
class Modifier;
class SkillActionTemplate;
struct CBEvent;

/// Warms the effects of the block cells while a battle loads.
namespace SkillActionCellHelper {
inline constexpr char FANGKUAI_SP_1[] = "Effect/Prefabe/ui_fangkuai_sp_cheng";
inline constexpr char FANGKUAI_SP_2[] = "Effect/Prefabe/ui_fangkuai_sp_lan";
inline constexpr char FANGKUAI_SP_3[] = "Effect/Prefabe/ui_fangkuai_sp_lv";
inline constexpr char XIAO_0[] = "Effect/Prefabe/uieffect_battlepanel_bao";
inline constexpr char XIAO_1[] = "Effect/Prefabe/uieffect_battlepanel_xiao_red";
inline constexpr char XIAO_2[] = "Effect/Prefabe/uieffect_battlepanel_xiao_green";
inline constexpr char XIAO_3[] = "Effect/Prefabe/uieffect_battlepanel_xiao_blue";
inline constexpr char COMBO_1[] = "Effect/Prefabe/uieffect_battlepanel_combo_red";
inline constexpr char COMBO_2[] = "Effect/Prefabe/uieffect_battlepanel_combo_green";
inline constexpr char COMBO_3[] = "Effect/Prefabe/uieffect_battlepanel_combo_blue";

void CacheEffects();
}  // namespace SkillActionCellHelper

/// One block cell. Empty, it is hidden; with a block it shows the skill's icon in its hero's frame, and a tap casts the
/// block through the bar.
class SkillActionCell : public CBItemCell<std::shared_ptr<SkillActionTemplate>> {
 public:
  /// The screen shape, width over height, for which the effects are authored.
  static constexpr float s_stand_scale = 1.778f;

  /// The effects' scale on a screen of that shape: smaller on a narrower one.
  SkillActionCell() : CBItemCell("", false) {}

  static float ScreenRatioScale(float ratio);

  void AddCastEvent(Action<> call) { _castCall.Add(std::move(call)); }
  /// While the tutorial holds the blocks back, only a tap on the run of the block it marked casts.
  void onClickEvent(const CBEvent& e);
  void UpdatePosition(Vector2 pos) { SetPosition(pos); }
  void Arrived(bool isMovingHead) {}
  void ComboForming(int combo, int posInTeam);
  void PlayCellAction(int comboCount, int posInTeam);
  void UpdateState();
  void setGray(bool v);
  void ShowHandArrow();
  void HideHandArrow();
  void AttachEffect(Handle<GameObject> effect, int stack);
  void ClearEffect();
  bool IsSP() const { return _isSP; }
  std::uint64_t LoopingEffectId() const { return _damageEffectId; }

  BIND Handle<CBBridgeButton> actionButton;
  BIND Handle<engine::Image> iconFrame;
  BIND Handle<engine::Image> icon;
  BIND Handle<GameObject> overlaySlot;
  BIND Handle<CBEffectView> _smallComEff;
  BIND_OPTIONAL Handle<CBEffectView> _bigComEff;
  BIND_OPTIONAL Handle<CBEffectView> _hitEff;
  BIND_INACTIVE Handle<GameObject> handarrow;

 protected:
  void OnReady() override;
  void onTemplate(const std::shared_ptr<SkillActionTemplate>& v) override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;

 private:
  void StopLoopingEffect();

  std::vector<Handle<GameObject>> attachedEffects;
  Vector3 initPos{0};
  bool _isSP = false;
  Handle<engine::Material> _m1;
  Handle<engine::Material> _m2;
  std::uint64_t _damageEffectId = 0;
  Signal<> _castCall;
};

/// The link between two neighbouring cells: the line of the run's hero, or nothing. It is never hidden, only cleared.
class ComboLinkCell : public CBItemCell<std::shared_ptr<SkillActionTemplate>> {
 public:
  static constexpr const char* Battle_Line_Array[] = {
      "UIMain/tex/battle/battle_line_1", "UIMain/tex/battle/battle_line_2", "UIMain/tex/battle/battle_line_3"};

  void CustomUnActive();
  void CustomActive();
  bool IsLinkShown() const { return isActive; }

  BIND Handle<engine::Image> icon;
  engine::Color clearColor{0, 0, 0, 0};
  engine::Color whiteColor{1, 1, 1, 1};

 protected:
  void onTemplate(const std::shared_ptr<SkillActionTemplate>& v) override;

 private:
  bool isActive = true;
};

/// A modifier's icon on a bar.
class ModifierCell : public CBItemCell<Handle<Modifier>> {
 public:
  BIND Handle<engine::Image> buff;

 protected:
  void onTemplate(const Handle<Modifier>& v) override;
};

/// The block cells of the bar, left to right.
class SkillActionList : public CBListItemCell<SkillActionCell, std::shared_ptr<SkillActionTemplate>> {};

/// The links between neighbouring block cells.
class ComboLinkList : public CBListCell<ComboLinkCell> {};

/// The modifier icons of a bar.
class ModifierList : public CBListCell<ModifierCell> {};

}  // namespace vorda
