/*
 * Runs the weapon tab of the card window: the weapon a card holds, the list of others it could
 * take, and its chibi. Fresh redraws all of it from the card currently shown. A tap on a list cell
 * goes to onClick, which records the card's attributes and asks for confirmation; OnConfirmChange
 * then equips the weapon, redraws and compares the attributes with that record. The differences
 * pop up one by one, each started by an event in the clip of the one before. The weapon screens
 * are opened through ModePorts or as a Lua window.
 */
#include "features/collection/card_window/card_weapon.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/visuals/looks.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "features/ports.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/goods/c_good_weapon.h"
#include "ui/displays/hero_talk_small_panel.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"

namespace vorda {
namespace {

constexpr int kLayout = 3;
constexpr int kChangeVoice = 1;
constexpr int kChangeSound = 41;
constexpr float kChibiScale = 100;
constexpr float kChibiMix = 0.2f;
constexpr char kGreen[] = "#90EE90";
constexpr char kRed[] = "#FF2200";

ModePorts& Modes() { return engine::Global<ModePorts>(); }

void ShowRefusal(const char* key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }

// Changes the look only: a null material restores the normal one. A grey button still takes taps,
// and its handler then explains the refusal.
void Grey(Handle<CBBridgeButton> button, bool allowed) {
  ExtentionNorra::SetUIGray(button->Source(), allowed ? nullptr : PlayerResources::Instance()->Gray());
}

/// The battle unit of the card that the card window shows, if any.
const Unit* ShownCardUnit() {
  // Each link may be absent: the window, its card, or the card's unit. Callers get null for all
  // three cases and read attributes as zero.
  const Handle<GrowRoadDetailPanel> window = CBGameUIManager::Instance()->GetPanel<GrowRoadDetailPanel>();
  const std::shared_ptr<Card> card = window ? window->card() : nullptr;
  return card ? card->CardUnit.get() : nullptr;
}

std::string Coloured(const char* colour, const std::string& piece) {
  return Format("<color={0}>{1}</color>", colour, piece);
}

}  // namespace

const std::vector<std::string>& CardWeapon::WatchedAttributes() {
  // These keys are the ones compared across a weapon change. Their order is kept by the ordered
  // map in GetModifierDic. A key added here that is shown as a percentage also needs its
  // "PropName-" form in IsPercent.
  static const std::vector<std::string> keys{"atk",       "atk_speed",       "hp_max",          "res_physic",
                                             "res_magic", "critical_chance", "critical_damage", "critical_resistance",
                                             "hit_rate",  "evasion"};
  return keys;
}

int CardWeapon::GetLayout() const { return kLayout; }

Handle<GrowRoadDetailPanel> CardWeapon::parentPanel() {
  // The window is looked up once and kept. If it wasn't found, the next call tries again.
  if (!_parentPanel) _parentPanel = CBGameUIManager::Instance()->GetPanel<GrowRoadDetailPanel>();
  return _parentPanel;
}

std::shared_ptr<Card> CardWeapon::CurrentCard() {
  const Handle<GrowRoadDetailPanel> window = parentPanel();
  return window ? window->card() : nullptr;
}

std::shared_ptr<Weapon> CardWeapon::HeldWeapon() {
  const std::shared_ptr<Card> card = CurrentCard();
  // Null both when no card is shown and when the card holds no weapon, so callers that only need
  // the weapon can test once.
  return card ? card->Weapon : nullptr;
}

void CardWeapon::OnReady() {
  // Written with its namespace because inside CardWeapon the plain name WeaponView means the list
  // cell declared in this class, not the base.
  vorda::WeaponView::OnReady();
  btnWeapon->AddClickEvent(Bind(this, [this] {
    if (const std::shared_ptr<Weapon> weapon = HeldWeapon()) {
      CGoodItemTip::Open(weapon->config->ItemConfig(), {Any(weapon)});
    }
  }));
  for (const Handle<CBBridgeButton> close : {btnClose, btnClose1}) {
    close->AddClickEvent(Bind(this, [this] {
      // isFold is true while the list is folded away. The close buttons only fold and
      // btnChangeWeapon only unfolds, whereas btnFold does either.
      if (!isFold) OnFold();
    }));
  }
  btnFold->AddClickEvent(Bind(this, &CardWeapon::OnFold));
  btnChangeWeapon->AddClickEvent(Bind(this, [this] {
    if (isFold) OnFold();
  }));
  btnEnhance->AddClickEvent(Bind(this, &CardWeapon::OnEnhance));
  btnSoul->AddClickEvent(Bind(this, &CardWeapon::OnSoul));
  btnInlay->AddClickEvent(Bind(this, &CardWeapon::OnInlay));
  btnInherit->AddClickEvent(Bind(this, &CardWeapon::OnInheritance));
  SetIsSubPanel(true);
  // Two tips take turns, picked by _AnimIndex, which is 0 or 1. Both report their clip events to
  // the same handler, which keeps the queue of differences moving.
  _TipsList = {ChangeWeaponTips, ChangeWeaponTipss};
  for (const Handle<AnimatorEvent> tip : _TipsList) tip->clipEvent = Bind(this, &CardWeapon::onAnimationClipEvent);
  WorldEvent::RegisterEvent(EventConfig::REFRESH_WEAPON_VIEW, Bind(this, &CardWeapon::OnRefreshWeaponView));
}

void CardWeapon::OnDispose() {
  // Mirrors the registration in OnReady; the event and the handler named in the two places have to
  // stay the same.
  WorldEvent::UnRegisterEvent(EventConfig::REFRESH_WEAPON_VIEW, Bind(this, &CardWeapon::OnRefreshWeaponView));
  vorda::WeaponView::OnDispose();
}

void CardWeapon::onActive() {
  vorda::WeaponView::onActive();
  Fresh();
  rectSD->GetGameObject()->SetActive(true);
  // Taken after the redraw as a first record of the attributes. onClick takes a new one before
  // each change.
  _UnitModifierOrin = GetModifierDic();
}

void CardWeapon::onUnActive() {
  vorda::WeaponView::onUnActive();
  rectSD->GetGameObject()->SetActive(false);
  // Stays null until the first weapon change, hence the test. The effect and the tips are hidden
  // so that they don't show when the tab is opened again.
  if (_ChangeWeaponEffect) _ChangeWeaponEffect->SetActive(false);
  for (const Handle<AnimatorEvent> tip : _TipsList) tip->GetGameObject()->SetActive(false);
}

void CardWeapon::OnRefreshWeaponView(const CBEvent&) { Fresh(); }

void CardWeapon::Fresh() {
  // RefeshFold and FreshWeaponData use the card without testing it, so this check has to come
  // first.
  if (!CurrentCard()) return;
  // With the lineup open, the list is there to change her weapon at once.
  isFold = HeldWeapon() != nullptr && !CBGameUIManager::Instance()->GetPanel("LineupPanel");
  // Needs isFold as it was set just above. True puts the list straight into its pose, with no
  // animation.
  RefeshFold(true);
  FreshWeaponData();
  FreshSD(true);
}

// Pass true to set the pose at once, and false when a clip has just brought the list there. The
// arrow, the close buttons and the red dot are updated either way.
void CardWeapon::RefeshFold(bool isSetState) {
  btnClose->Source()->SetActive(!isFold);
  btnClose1->Source()->SetActive(!isFold);
  imgFoldRed->SetActive(false);
  if (!isFold) {
    // The state named is the clip that the next OnFold would play, set at 0. An open list is
    // therefore posed with "fold", and a folded one with "unfold".
    if (isSetState) animatorEvent->SetState("fold", 0);
    imgFold->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    return;
  }
  if (isSetState) animatorEvent->SetState("unfold", 0);
  imgFold->GetTransform()->SetLocalEulerAngles({0, 0, 180});
  const std::shared_ptr<Card> card = CurrentCard();
  const std::shared_ptr<Weapon> held = card->Weapon;
  // The red dot is shown only while the list is folded, when a better weapon would go unseen. It
  // needs a weapon of the card's class, worn by nobody and of strictly higher quality: holding
  // quality 3, a free 3 doesn't count but a free 4 does. With empty hands, any free weapon of the
  // class is enough.
  const int heldQuality = held ? held->config->ItemConfig()->Quality : 0;
  for (const std::shared_ptr<Weapon>& weapon : PlayerResources::Instance()->WeaponList()) {
    if (weapon->config->Class != card->config->Class || weapon->CardUID != 0) continue;
    if (held && weapon->config->ItemConfig()->Quality <= heldQuality) continue;
    imgFoldRed->SetActive(true);
    break;
  }
}

void CardWeapon::OnFold() {
  // Remembered before the clip starts, because isFold changes only when the clip ends and the
  // callback runs.
  const bool opening = isFold;
  animatorEvent->Play(opening ? "unfold" : "fold", Bind(this, [this, opening] {
                        isFold = !opening;
                        RefeshFold(false);
                      }));
}

void CardWeapon::FreshWeaponData() {
  const std::shared_ptr<Card> card = CurrentCard();
  const std::shared_ptr<Weapon> held = card->Weapon;
  weaponDetail->SetActive(held != nullptr);
  noWeapon->SetActive(held == nullptr);
  if (held) {
    // Draws the held weapon through the base class. The four buttons after it are greyed by what
    // the weapon's config allows, which the handlers check again on a tap.
    vorda::WeaponView::Fresh(held);
    const WeaponConfig& row = *held->config;
    Grey(btnEnhance, row.CanEnhance());
    Grey(btnSoul, row.CanSoul());
    Grey(btnInlay, row.CanInlay());
    Grey(btnInherit, row.CanInheritance());
  }
  if (const Handle<GrowRoadDetailPanel> window = parentPanel()) {
    window->imgWeaponRed->GetGameObject()->SetActive(card->ShowWeaponRedPoint());
  }
  std::vector<std::shared_ptr<Weapon>> weapons;
  for (const std::shared_ptr<Weapon>& weapon : PlayerResources::Instance()->WeaponList()) {
    // Weapons worn by other cards stay in the list; the cell marks them. Only the one this card
    // holds is left out.
    if (weapon->config->Class == card->config->Class && weapon != held) weapons.push_back(weapon);
  }
  // Sorts from high to low, comparing CardUID first, then stars, level and prototype id. Free
  // weapons have a CardUID of 0 and so come after worn ones with a positive one. Among free
  // weapons, 5 stars at level 10 comes before 4 stars at level 60. Equal entries keep the order of
  // the player's list.
  std::ranges::stable_sort(weapons, std::greater{}, [](const std::shared_ptr<Weapon>& weapon) {
    return std::tuple(weapon->CardUID, weapon->config->starsLevel, weapon->Level, weapon->config->WeaponPrototypeId);
  });
  // An entry with id -1 stands for taking the weapon off. It is added after sorting so that it
  // stays in front, and only when there is something to take off. onClick and the cell's OnData
  // both recognise it by its negative InstanceID.
  if (held) weapons.insert(weapons.begin(), std::make_shared<Weapon>(-1, -1));
  gridWeapon->SetData(std::move(weapons), 0);
}

void CardWeapon::FreshSD(bool force) {
  const std::shared_ptr<Card> card = CurrentCard();
  if (!card) return;
  // Compared before the id is overwritten. The chibi is built again for another card or when
  // forced, for instance after a weapon change; otherwise the existing one is kept.
  const bool changed = _instanceID != card->instanceID;
  _instanceID = card->instanceID;
  if (spineAnimation && (force || changed)) {
    engine::Destroy(spineAnimation->GetGameObject());
    // Cleared so that the test below leads to a new figure instead of using the destroyed one.
    spineAnimation = nullptr;
  }
  if (spineAnimation) return;
  spineAnimation = UtilGame::CreateAnimationMono(*card, nullptr, {}, true);
  if (!spineAnimation) return;
  const Handle<Transform> place = spineAnimation->GetTransform();
  place->SetParent(rectSD, false);
  place->SetLocalPosition({0, 0, 0});
  place->SetLocalScale(Vector3(kChibiScale));
  ExtentionNorra::SetAsParentLayer(spineAnimation->GetGameObject());
  spineAnimation->WaitToPlay("idle", 3, true, 0, kChibiMix);
  CBGameUIManager::Instance()->ResetEffectLayer(spineAnimation->GetGameObject(), 1, true);
}

void CardWeapon::onClick(const std::shared_ptr<Weapon>& weapon) {
  // Must happen before Equip, or the comparison afterwards would find no difference.
  _UnitModifierOrin = GetModifierDic();
  const std::shared_ptr<Card> card = CurrentCard();
  // The take-off entry: it needs no confirmation and shows no attribute tips, only a full redraw.
  if (weapon->InstanceID < 0) {
    card->Equip(nullptr);
    return Fresh();
  }
  // Nothing is equipped yet. The change happens in the callback, once it is confirmed.
  Modes().confirmWeaponChange(weapon, Bind(this, [this, weapon] { OnConfirmChange(weapon); }));
}

void CardWeapon::OnConfirmChange(const std::shared_ptr<Weapon>& weapon) {
  const std::shared_ptr<Card> card = CurrentCard();
  // Asked for again because this runs later, from a callback, when the window may show no card.
  if (!card) return;
  card->Equip(weapon);
  FreshWeaponData();
  HeroTalkSmallPanel::PlayFunctionVoice(kChangeVoice, card->config->CardId, Source(), {0, 0}, {55, 200});
  SoundManager::Instance()->PlayUISFX(kChangeSound);
  // The figure is replaced before "win" is played, since an animation started earlier would be
  // lost with the old one.
  FreshSD(true);
  if (spineAnimation) {
    spineAnimation->WaitToPlay("win", 3, false, 0, kChibiMix);
    // Queued behind "win", so she returns to a looping idle after the single celebration.
    spineAnimation->WaitToAdd("idle", 1, true, 0, kChibiMix);
    UtilGame::RefreshCardWeapon(*card, spineAnimation->GetGameObject());
  }
  ShowChangeEffect();
  // Comes after Equip, so the attributes read there are those with the new weapon.
  ChangeWeaponCallback();
}

void CardWeapon::ShowChangeEffect() {
  if (_ChangeWeaponEffect) {
    // Switching it off and on restarts the effect. It hangs under rectSD and not under the chibi,
    // so it survives FreshSD and can be used again.
    _ChangeWeaponEffect->SetActive(false);
    _ChangeWeaponEffect->SetActive(true);
    return;
  }
  _ChangeWeaponEffect = AssetBundleManager::Instance()->InstantiatePrefab(effectPath);
  if (!_ChangeWeaponEffect) return;
  ExtentionNorra::SetUIParent(_ChangeWeaponEffect, rectSD);
  CBGameUIManager::Instance()->ResetEffectLayer(_ChangeWeaponEffect, 1, true);
  _ChangeWeaponEffect->GetTransform()->SetLocalScale(Vector3(1));
}

// The weapon screens

void CardWeapon::OnEnhance() {
  const std::shared_ptr<Weapon> weapon = HeldWeapon();
  if (!weapon) return;
  if (!weapon->config->CanEnhance()) return ShowRefusal("cannotEnhance");
  // A weapon that can be enhanced in general may still be at its maximum, which gets a message of
  // its own.
  if (weapon->IsMax()) return TipsToolPanel::Show(ExtentionNorra::ToI18n("reachEnhanceMax"), -1);
  // Fresh is passed as the callback here, and likewise for soul and inlay, so the tab is redrawn
  // with the changed weapon.
  Modes().enhanceWeapon(weapon, Bind(this, &CardWeapon::Fresh));
}

void CardWeapon::OnSoul() {
  const std::shared_ptr<Weapon> weapon = HeldWeapon();
  if (!weapon) return;
  if (!weapon->config->CanSoul()) return ShowRefusal("cannotSoul");
  Modes().mergeWeaponSoul(weapon, Bind(this, &CardWeapon::Fresh));
}

void CardWeapon::OnInlay() {
  const std::shared_ptr<Weapon> weapon = HeldWeapon();
  if (!weapon) return;
  if (!weapon->config->CanInlay()) return ShowRefusal("cannotInlay");
  Modes().inlayWeaponGems(weapon, Bind(this, &CardWeapon::Fresh));
}

void CardWeapon::OnInheritance() {
  const std::shared_ptr<Weapon> weapon = HeldWeapon();
  if (!weapon) return;
  if (!weapon->config->CanInheritance()) return ShowRefusal("cannotInheritance");
  // The screen opens only if the player owns at least one weapon that can take part; otherwise a
  // dialog says why not.
  if (PlayerResources::Instance()->GetInheritanceWeapons(*weapon).empty()) {
    return DialogPanel::Show(ExtentionNorra::ToI18n("WeaponCanotInheritTips"), ExtentionNorra::ToI18n("common-ok"),
                             std::nullopt, nullptr, nullptr, "");
  }
  CBGameUIManager::Instance()->OpenLuaWindow("WeaponInheritancePanel", false, "Setup", Any(weapon));
}

// The attribute tips

Fix64 CardWeapon::GetDicValue(const std::string& key) const {
  const Unit* unit = ShownCardUnit();
  return unit ? unit->Lookup(key) : Fix64();
}

float CardWeapon::GetDicValueWithStr(const std::string& key) const {
  const Unit* unit = ShownCardUnit();
  if (!unit) return 0;
  // Reads the number back from the display text, up to a percent sign if there is one: "12.5%"
  // gives 12.5, and "340" is used whole. Text that isn't a number gives 0.
  const std::string shown = unit->FormatAttr(key, ZionUnit::AttrType::All);
  return TryParse<float>(std::string_view(shown).substr(0, shown.find('%'))).value_or(0);
}

std::string CardWeapon::TransStr(const tsl::ordered_map<std::string, float>& values) {
  std::string lines;
  for (const auto& [key, value] : values) lines += ExtentionNorra::ToI18n(key) + Format("{0}", value) + "\n";
  return lines;
}

tsl::ordered_map<std::string, Fix64> CardWeapon::GetModifierDic() const {
  tsl::ordered_map<std::string, Fix64> values;
  for (const std::string& key : WatchedAttributes()) values[key] = GetDicValue(key);
  return values;
}

void CardWeapon::ChangeWeaponCallback() {
  // Drops what is left from an earlier change, so that old differences don't appear among the new
  // ones.
  _ShowDic.clear();
  const tsl::ordered_map<std::string, Fix64> now = GetModifierDic();
  for (const auto& [key, before] : _UnitModifierOrin) {
    const auto found = now.find(key);
    // Only changed attributes are queued, as new minus old: attack going from 100 to 120 queues
    // 20, and an unchanged hp_max is left out.
    if (found != now.end() && found->second != before) _ShowDic[key] = found->second - before;
  }
  ShowModifierChange();
}

// Shows at most one difference and returns. The rest wait in _ShowDic until the clip of this tip
// sends its event.
void CardWeapon::ShowModifierChange() {
  while (!_ShowDic.empty()) {
    // Copies the pair instead of referring to it, because the entry is erased before the key and
    // the difference are last used.
    const auto [key, difference] = *_ShowDic.begin();
    const std::string text = Format(Zion::DisplayOfAttribute(key), difference.ToDouble());
    _ShowDic.erase(_ShowDic.begin());
    // Takes the current index and stores the other one: 0 gives tip 0 and leaves 1, then the
    // reverse. Two differences in a row thus use different tips, and one can still fade while the
    // next appears.
    const int index = std::exchange(_AnimIndex, 1 - _AnimIndex);
    // A difference too small to show takes its turn all the same.
    if (text == "0") continue;
    const Handle<AnimatorEvent> view = _TipsList.at(index);
    view->GetGameObject()->SetActive(true);
    view->RePlay("ChangeWeaponTips", 0);
    const std::string label = ExtentionNorra::ToI18n("PropName-" + key);
    const bool gained = difference > Fix64();
    // A gain gets a green plus sign in front of its number. A loss is red and is given no sign
    // here, only what the formatted number carries.
    std::string shown = gained ? label + Coloured(kGreen, "+") + Coloured(kGreen, text) : label + Coloured(kRed, text);
    if (IsPercent("PropName-" + key)) shown += Coloured(gained ? kGreen : kRed, "%");
    if (const Handle<engine::Text> line = view->GetGameObject()->GetComponentInChildren<engine::Text>(true)) {
      line->SetText(shown);
    }
    return;
  }
}

void CardWeapon::onAnimationClipEvent(const std::string& tag) {
  // The event tagged "0" in the tip's clip asks for the next difference. With an empty queue the
  // call does nothing.
  if (tag == "0") ShowModifierChange();
}

bool CardWeapon::IsPercent(const std::string& key) {
  // The keys carry the "PropName-" prefix, so a bare "evasion" isn't found and would be shown
  // without a percent sign.
  static const std::vector<std::string> percents{"PropName-critical_chance", "PropName-critical_damage",
                                                 "PropName-critical_resistance", "PropName-hit_rate",
                                                 "PropName-evasion"};
  return std::ranges::find(percents, key) != percents.end();
}

// A weapon of the list

void CardWeapon::WeaponView::OnReady() {
  GridItem::OnReady();
  btnIcon->AddClickEvent(Bind(this, [this] {
    // A cell may be tapped before it has been given a weapon or a panel, and then does nothing.
    if (HasData() && parentPanel) parentPanel->onClick(data);
  }));
}

void CardWeapon::WeaponView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data) return;
  // Cells are filled again with other weapons, so both halves of the view are set each time, not
  // just the one to show.
  const bool demount = data->InstanceID == -1;
  imgDemount->SetActive(demount);
  weaponView->GetGameObject()->SetActive(!demount);
  // The take-off entry stops here, before anything reads its config.
  if (demount) return;
  // Found once, inactive children included, and kept, so later fills load the new weapon into the
  // same view. If the cell holds none, an item is created instead.
  if (!_good) _good = itemView->GetComponentInChildren<CGoodWeapon>(true);
  if (_good) {
    _good->Load(data->config->ItemConfig(), 1, {Any(data)});
  } else {
    UtilGame::CreateItem(itemView, data->config->WeaponPrototypeId, 1, {Any(data)});
  }
  // A CardUID other than 0 means that some card wears this weapon.
  imgEquipped->SetActive(data->CardUID != 0);
}

}  // namespace vorda
