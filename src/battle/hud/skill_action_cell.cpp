/*
 * Fills the cells of the battle's skill bar from the templates they are given: a block, the link
 * between two blocks, or a modifier's icon. For a block, onTemplate sets icon, frame, looping
 * effect and grey state in one pass, and a tap travels through onClickEvent to the listeners in
 * _castCall. Effects are played by path from the shared CBEffectPool, and the looping one is
 * remembered only by its id in _damageEffectId, where zero means none. OnReady has to run before
 * the first setGray, because it reads the materials that greying later puts back.
 */
#include "battle/hud/skill_action_cell.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/hud/scriptable_effect.h"
#include "battle/stage/skill_action_template.h"
#include "battle/tutorial/chiron.h"
#include "battle/units/modifier.h"
#include "design/framework/table/csv_info.h"
#include "design/game_design.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_effect_view.h"

namespace vorda {

namespace {
/// How far, in UI units, and how fast the tutorial's hand bobs.
constexpr float kHandRise = 25;
constexpr float kHandSeconds = 0.2f;
/// The cast effects play for this long.
constexpr float kEffectSeconds = 1;

/// For the heroes at positions 0 to 2; none beyond.
const char* SpFrameEffect(int position) {
  static constexpr const char* kEffects[] = {SkillActionCellHelper::FANGKUAI_SP_1, SkillActionCellHelper::FANGKUAI_SP_2,
                                             SkillActionCellHelper::FANGKUAI_SP_3};
  return position >= 0 && position < 3 ? kEffects[position] : nullptr;
}

// Unlike its two neighbours this never returns null: a position outside 0 to 2 falls back to
// XIAO_0, so PlayCellAction can play the result unchecked.
const char* CastEffect(int position) {
  static constexpr const char* kEffects[] = {SkillActionCellHelper::XIAO_1, SkillActionCellHelper::XIAO_2,
                                             SkillActionCellHelper::XIAO_3};
  return position >= 0 && position < 3 ? kEffects[position] : SkillActionCellHelper::XIAO_0;
}

// Null for a position outside 0 to 2, which ComboForming takes as nothing to play.
const char* ComboEffect(int position) {
  static constexpr const char* kEffects[] = {SkillActionCellHelper::COMBO_1, SkillActionCellHelper::COMBO_2,
                                             SkillActionCellHelper::COMBO_3};
  return position >= 0 && position < 3 ? kEffects[position] : nullptr;
}

// Null when no battle engine has a pool running, so callers then set an empty sprite.
Handle<engine::Sprite> BattleSprite(const std::string& path) {
  BattleSpritePool* pool = FestraEngine::RunningSpritePool();
  return pool ? pool->GetSprite(path) : nullptr;
}

/// Fits an effect to the screen's shape, from its authored size.
void FitToScreen(Handle<GameObject> effect) {
  // The reset comes first so that the scale below does not build on one that an earlier play left
  // on a pooled object.
  ExtentionNorra::ResetScale(effect);
  const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // Only narrower screens shrink the effect; wider ones keep the reset scale. At 4:3 the ratio is
  // about 1.333, a quarter below 1.778, and the scale comes to about 0.775.
  if (ratio < SkillActionCell::s_stand_scale)
    ExtentionNorra::SetScale(effect, SkillActionCell::ScreenRatioScale(ratio));
}
}  // namespace

// The table holds every path that the lookups above and PlayCellAction can choose; a new effect
// needs its own entry to be warmed too.
void SkillActionCellHelper::CacheEffects() {
  const std::pair<const char*, int> counts[] = {
      {FANGKUAI_SP_1, 2}, {FANGKUAI_SP_2, 2}, {FANGKUAI_SP_3, 2}, {XIAO_0, 2},  {XIAO_1, 6},
      {XIAO_2, 4},        {XIAO_3, 3},        {COMBO_1, 6},       {COMBO_2, 6}, {COMBO_3, 6}};
  for (const auto& [name, count] : counts) CBEffectPool::Instance()->CacheEffect(name, count);
}

// A block cell.

float SkillActionCell::ScreenRatioScale(float ratio) { return (ratio - s_stand_scale) / s_stand_scale * 0.9f + 1; }

void SkillActionCell::OnReady() {
  CBItemCell::OnReady();
  // This is the one moment to read the materials: the first setGray(false) takes them off the
  // images.
  if (icon) _m1 = icon->GetMaterial();
  if (iconFrame) _m2 = iconFrame->GetMaterial();
  if (actionButton) actionButton->AddClickEvent(Bind(this, &SkillActionCell::onClickEvent));
}

void SkillActionCell::onTemplate(const std::shared_ptr<SkillActionTemplate>& v) {
  // Reset before the null check, so that an emptied cell no longer reports itself as SP.
  _isSP = false;
  if (!v) {
    setGray(false);
    SetActive(false);
    StopLoopingEffect();
    return;
  }
  // onActive zeroes the effect id, so the cell is activated before the loop below stores a new
  // one.
  SetActive(true);
  if (icon) icon->SetSprite(BattleSprite(v->Icon));
  _isSP = v->Catagory == SkillCatagory::SP;
  // PositionInTeam counts from 0 and the files from 1: position 0 gives battle_block_1, or
  // battle_round_1 for an SP block.
  const std::string frame =
      fmt::format("UIMain/tex/battle/{0}{1}", _isSP ? "battle_round_" : "battle_block_", v->PositionInTeam + 1);
  if (iconFrame) iconFrame->SetSprite(BattleSprite(frame));
  if (const char* loop = _isSP ? SpFrameEffect(v->PositionInTeam) : nullptr) {
    const auto played =
        CBEffectPool::Instance()->PlayEffectWithContainer(loop, -1, Source(), false, false, false, false);
    if (played) {
      // Kept because StopLoopingEffect can end the loop only through this id.
      _damageEffectId = played->EffectId();
      played->Effect()->GetTransform()->SetPosition(Source()->GetTransform()->Position());
      FitToScreen(played->Effect());
    }
  }
  setGray(v->IsDead);
}

void SkillActionCell::onActive() {
  CBItemCell::onActive();
  _damageEffectId = 0;
}

void SkillActionCell::onUnActive() {
  StopLoopingEffect();
  CBItemCell::onUnActive();
}

void SkillActionCell::OnDispose() {
  StopLoopingEffect();
  CBItemCell::OnDispose();
  _castCall.Clear();
}

// Emptying, deactivating and disposing can each call this for the same loop; zeroing the id makes
// the later calls do nothing. HasInstance is asked first because the pool may already be gone at
// teardown.
void SkillActionCell::StopLoopingEffect() {
  if (_damageEffectId == 0) return;
  if (CBEffectPool::HasInstance()) CBEffectPool::Instance()->StopEffect(_damageEffectId);
  _damageEffectId = 0;
}

void SkillActionCell::onClickEvent(const CBEvent&) {
  if (_castCall.Empty() || !Chiron::AllowsTap(Index)) return;
  _castCall();
}

// A combo below 2 shows nothing. With combo 2 and position 0, COMBO_1 plays for one second.
void SkillActionCell::ComboForming(int combo, int posInTeam) {
  const char* effect = combo >= 2 ? ComboEffect(posInTeam) : nullptr;
  if (!effect || !_smallComEff) return;
  const PlayedEffect played = _smallComEff->PlayEffect(effect, kEffectSeconds);
  if (played.Effect) FitToScreen(played.Effect);
}

void SkillActionCell::PlayCellAction(int comboCount, int posInTeam) {
  const char* effect = _isSP ? SkillActionCellHelper::XIAO_0 : CastEffect(posInTeam);
  // The effect goes under the cell's parent, so it stays visible if the cell itself is hidden
  // while it plays; its position is then copied from the cell.
  const Handle<Transform> parent = Source()->GetTransform()->Parent();
  const auto played = CBEffectPool::Instance()->PlayEffectWithContainer(
      effect, kEffectSeconds, parent ? parent->GetGameObject() : Source(), false, false, false, false);
  if (!played) return;
  played->Effect()->GetTransform()->SetPosition(Source()->GetTransform()->Position());
  FitToScreen(played->Effect());
}

// Rereads only the death state, for a hero who dies or revives while the block stays, without
// restarting the loop as onTemplate would.
void SkillActionCell::UpdateState() {
  if (Template()) setGray(Template()->IsDead);
}

void SkillActionCell::setGray(bool v) {
  if (icon) icon->SetMaterial(v ? _m1 : nullptr);
  if (iconFrame) iconFrame->SetMaterial(v ? _m2 : nullptr);
}

void SkillActionCell::ShowHandArrow() {
  if (!handarrow) return;
  handarrow->SetActive(true);
  const Handle<Transform> hand = handarrow->GetTransform();
  // Read before the tween starts to move the hand, since HideHandArrow returns it to this point.
  initPos = hand->LocalPosition();
  Tweens::LocalMoveY(hand, initPos.y + kHandRise, kHandSeconds)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void SkillActionCell::HideHandArrow() {
  if (!handarrow || !handarrow->IsActiveSelf()) return;
  // The endless tween is killed first, or it would move the hand off the restored position again.
  Tweens::Kill(handarrow->GetTransform());
  handarrow->GetTransform()->SetLocalPosition(initPos);
  handarrow->SetActive(false);
}

void SkillActionCell::AttachEffect(Handle<GameObject> effect, int stack) {
  if (!effect || !overlaySlot) return;
  // The copy belongs to this cell until ClearEffect destroys it; the object passed in is left
  // untouched.
  const Handle<GameObject> copy = engine::Instantiate(effect, overlaySlot->GetTransform());
  copy->GetTransform()->SetLocalScale(Vector3(1));
  copy->GetTransform()->SetLocalPosition(effect->GetTransform()->LocalPosition());
  if (const Handle<StackableEffect> stackable = copy->GetComponent<StackableEffect>()) stackable->SetStack(stack);
  attachedEffects.push_back(copy);
}

void SkillActionCell::ClearEffect() {
  for (const Handle<GameObject>& effect : attachedEffects) engine::Destroy(effect);
  attachedEffects.clear();
}

// A link.

void ComboLinkCell::onTemplate(const std::shared_ptr<SkillActionTemplate>& v) {
  if (!v) {
    CustomUnActive();
    return;
  }
  CustomActive();
  const int position = v->PositionInTeam;
  // Set even when the link was already shown, since CustomActive then returns early and the run's
  // hero may have changed.
  if (icon && position >= 0 && position < 3) icon->SetSprite(BattleSprite(Battle_Line_Array[position]));
}

void ComboLinkCell::CustomUnActive() {
  // isActive starts true, so the first empty template does clear a fresh link.
  if (!isActive) return;
  isActive = false;
  if (icon) icon->SetColor(clearColor);
}

void ComboLinkCell::CustomActive() {
  if (isActive) return;
  isActive = true;
  if (icon) icon->SetColor(whiteColor);
}

// A modifier's icon.

void ModifierCell::onTemplate(const Handle<Modifier>& v) {
  CBItemCell::onTemplate(v);
  if (!v) {
    SetActive(false);
    return;
  }
  if (v == Template()) return;
  SetActive(true);
  const std::shared_ptr<const CSVInfo> types = GameDesign::ShowTypeInfo();
  // showType counts from 1 and rows from 0: type 1 reads row 0, while type 0 gives -1 and leaves
  // the image alone.
  const int row = v->showType - 1;
  if (types && row >= 0 && row < types->RowCount) UtilGame::ShowImage(buff, types->Get<std::string>(row, "icon"));
}

}  // namespace vorda
