// What a forging brought: the weapons of a batch in a row, or one weapon revealed after the forge's effect.
#include <utility>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_enums.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "engine/object/enum_names.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/crafting/smithy/equip_enhance_panel.h"
#include "features/crafting/smithy/weapon_forging_panel.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/weapons/slot_info.h"
#include "ui/displays/weapons/weapon_view.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kForgingEffect[] = "Effect/Prefabe/uieffect_duanzao_SSR";
// ShowResult waits this long before it hides the canvases, then kStageSeconds more before it swaps
// the display for the result, so a single forging shows its result 2.3 + 0.7 = 3.0 seconds after
// the routine starts.
constexpr float kEffectSeconds = 2.3f;
constexpr float kStageSeconds = 0.7f;
/// Item ids up to this one are currencies.
constexpr int kLastCurrency = 9;

// The path is relative to root and must lead to an object with a Text component, as neither lookup
// is tested.
void SetText(Handle<Transform> root, const char* path, const std::string& text) {
  root->Find(path)->GetGameObject()->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

// Splits on the forging's class. Class 0 fills the batch row and hides the canvases at once; any
// other class shows only the first weapon, and leaves the hiding to ShowResult once the effect has
// had its time.
void WeaponForgingPanel::SendRPCCallback(const std::vector<int>& equipUID) {
  GridWeaponStar->Refresh();
  if (m_ClassData->Class == 0) {
    rtfmBatchResult->GetGameObject()->SetActive(true);
    const Handle<PlayerResources> store = PlayerResources::Instance();
    for (int i = 0; i < itemList->Count(); ++i) {
      // Goes over the row's items, not the ids, so that items beyond the results are refreshed
      // with null instead of keeping an earlier batch: 3 ids in a row of 10 fill items 0 to 2 and
      // pass null to 3 to 9.
      itemList->Item(i)->Fresh(i < std::ssize(equipUID) ? store->GetWeapon(equipUID[i]) : nullptr);
    }
    return HideCanves();
  }
  if (equipUID.empty()) return;
  showitem_equip(equipUID.front());
  ObjDisplay->GetGameObject()->SetActive(true);
  // The places where the parts stand now become the targets that MoveIn slides them to, so they
  // are read before an entrance moves anything.
  endPostionObjSuccessTips = objSuccessTips->LocalPosition();
  endPostionObjWeapIcon = objWeapIcon->LocalPosition();
  endPostionObjwuqi = objwuqi->LocalPosition();
  endPostionObjBtn = objBtn->LocalPosition();
  // The forge's glow and sparks play out by themselves before the result shows.
  if (const Handle<GameObject> effect = UtilGame::LoadEffect(kForgingEffect, uieffect_duanzao->GetGameObject())) {
    effect->GetTransform()->SetLocalScale(Vector3(1));
  }
  // Kept so that End can stop this one routine.
  _StepCoroutine = CoroutineMgr::Instance()->MyStartCoroutine(ShowResult(this));
}

// Takes the panel as a handle and tests it after each wait, since the panel may be destroyed while
// the routine is suspended.
Routine WeaponForgingPanel::ShowResult(Handle<WeaponForgingPanel> self) {
  co_await engine::Seconds(kEffectSeconds);
  if (!self) co_return;
  self->HideCanves();
  co_await engine::Seconds(kStageSeconds);
  if (!self) co_return;
  self->ObjDisplay->GetGameObject()->SetActive(false);
  // The star count is read as a CardRarity, and its lower-case name picks the background: a name
  // of SSR would give weaponforging_Result_img_ssrbg.
  const std::string rarity = ToLower(engine::EnumName(static_cast<CardRarity>(self->m_ClassData->Star)));
  UtilGame::ShowImage(self->ResultWeaponIcon, Format("UIMain/weaponforging/weaponforging_Result_img_{0}bg", rarity));
  self->WeaponEffect->GetGameObject()->SetActive(false);
  self->Result->GetGameObject()->SetActive(true);
  // Comes last because End stops this very routine.
  self->End();
}

void WeaponForgingPanel::End() {
  // Only this screen's own reveal stops; the other routines of the host go on.
  if (_StepCoroutine) CoroutineMgr::Instance()->MyStopCoroutine(_StepCoroutine);
  // Cleared so that a second End finds nothing to stop.
  _StepCoroutine = nullptr;
  ClearEffect();
}

void WeaponForgingPanel::ClearEffect() {
  // The list is emptied before the first effect is destroyed, so no handle stays behind for a
  // later call.
  for (const Handle<GameObject> effect : std::exchange(llEffect, {})) {
    if (effect) engine::Destroy(effect);
  }
}

void WeaponForgingPanel::showitem_equip(int equipUID) {
  // Stored before the lookup, so ReFresh can ask for the same weapon again. If the lookup finds
  // none, the texts stay as they were and OnGo does nothing.
  m_equipUID = equipUID;
  m_selectWeapon = PlayerResources::Instance()->GetWeapon(equipUID);
  if (!m_selectWeapon) return;
  const Weapon& weapon = *m_selectWeapon;
  const WeaponConfig& row = *weapon.config;
  const Handle<Transform> block = wuqi;
  UtilGame::ShowImage(block->Find("objAttack/wuqitype")->GetGameObject()->GetComponent<engine::Image>(),
                      row.ImgClassRes());
  const ItemConfig* item = row.ItemConfig();
  SetText(block, "objAttack/txtName", item ? item->Name() : "");
  SetText(block, "objAttack/txtattack", weapon.AttackText());
  SetText(block, "objAttack/txtRandomName", weapon.BasePropertyRandomName());
  SetText(block, "objAttack/txtRandomValue", weapon.BasePropertyRandomValue());
  // An id of 9 still gets the label, while 10 leaves the text empty.
  SetText(block, "objAttack/txtType",
          row.WeaponPrototypeId <= kLastCurrency ? ExtentionNorra::ToI18n("GOODS_TYPE_CUSTOM_1") : "");
  ImageWeaponIconResult->SetSprite(UtilGame::LoadAtlasSprite(ImageWeaponIconResult, row.bigIcon));
  WeaponView::ShowSlots(*gemInfo, m_selectWeapon);
  const bool hasSlots = !weapon.slotDatas.empty();
  gemInfoImage->SetActive(hasSlots);
  gemInfo->Source()->SetActive(hasSlots);
  WeaponView::ShowProperties(rtfmExtraProp, *propList, weapon);
  WeaponView::ShowTrait(
      {rtfmTrait, txtTraitName, txtTraitLevel, txtTraitDes, rtfmTraitLock, txtTraitNameLock, txtTraitDesLock}, weapon);
}

void WeaponForgingPanel::OnConfim() {
  Result->GetGameObject()->SetActive(false);
  ShowCanves();
  ResetBatchCount();
}

void WeaponForgingPanel::OnBatchOk() {
  rtfmBatchResult->GetGameObject()->SetActive(false);
  ResetBatchCount();
  ShowCanves();
}

void WeaponForgingPanel::OnGo() {
  if (!m_selectWeapon) return;
  if (!m_selectWeapon->config->CanEnhance())
    return PopTipsPanel::Show(ExtentionNorra::ToI18n("cannotEnhance"), nullptr);
  // The weapon and the close action are static fields of the other panel, so both are set before
  // its window opens. ReFresh looks the weapon up again by its id and redraws the whole block.
  EquipEnhancePanel::weapon = m_selectWeapon;
  EquipEnhancePanel::CloseAction = Bind(this, &WeaponForgingPanel::ReFresh);
  CBGameUIManager::Instance()->OpenWindow<EquipEnhancePanel>();
}

void WeaponForgingPanel::ReFresh() { showitem_equip(m_equipUID); }

// The staged entrance: the tip and the icon grow where they start and slide home, the weapon block slides in from the
// right, and the buttons grow, each at an even pace.

void WeaponForgingPanel::PlayAnimation() {
  // Each stage starts the next through its completion callback: tip, icon, weapon block, buttons.
  // The first two take two moves and a stay each, the last two one move each, so with a move of
  // 0.2 and a stay of 0.5 the entrance lasts 2 x 0.9 + 2 x 0.2 = 2.2 seconds.
  MoveIn(objSuccessTips, startPostionObjSuccessTips, endPostionObjSuccessTips, true,
         Bind(this, &WeaponForgingPanel::PlayobjWeapIcon));
}

void WeaponForgingPanel::PlayobjWeapIcon() {
  MoveIn(objWeapIcon, startPostionObjWeapIcon, endPostionObjWeapIcon, true,
         Bind(this, &WeaponForgingPanel::PlayObjwuqi));
}

void WeaponForgingPanel::PlayObjwuqi() {
  MoveIn(objwuqi, startPostionObjwuqi, endPostionObjwuqi, false, Bind(this, &WeaponForgingPanel::PlayObjBtn));
}

void WeaponForgingPanel::PlayObjBtn() {
  objBtn->GetGameObject()->SetActive(true);
  objBtn->SetLocalScale(Vector3(0.1f));
  Tweens::Scale(objBtn, Vector3(1), movePostionTime)->SetEase(Ease::Linear);
}

// With grow, the part scales from 0.1 to 1 at start, rests for stayTime and then slides to end;
// without it, the slide begins at once and the scale is left alone. Either way, then runs only
// when the slide completes.
void WeaponForgingPanel::MoveIn(Handle<Transform> part, Vector3 start, Vector3 end, bool grow, Action<> then) {
  part->GetGameObject()->SetActive(true);
  part->SetLocalPosition(start);
  if (!grow) {
    Tweens::LocalMove(part, end, movePostionTime)->SetEase(Ease::Linear)->OnComplete(then);
    return;
  }
  part->SetLocalScale(Vector3(0.1f));
  Tweens::Scale(part, Vector3(1), movePostionTime)
      ->SetEase(Ease::Linear)
      ->OnComplete(Bind(this, [part, end, then, this] {
        Tweens::DelayedCall(stayTime, Bind(this, [part, end, then, this] {
                              // The part may be gone after the stay; in that case there is no
                              // slide, then is not called and the later stages do not start.
                              if (part)
                                Tweens::LocalMove(part, end, movePostionTime)->SetEase(Ease::Linear)->OnComplete(then);
                            }));
      }));
}

}  // namespace vorda
