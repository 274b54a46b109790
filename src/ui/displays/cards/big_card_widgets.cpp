/*
 * Fills pooled card widgets, finding their parts by path, for lists, lineups and card draws. The
 * lineup card is built in layers: CreateBigCardLineup calls CreateBigCardNormalLineup, which calls
 * CreateBigCardBase, and each layer sets its own parts on the widget it gets back. The gacha card
 * starts from the same base, while the normal and finish cards share ShowNormalFace instead. Since
 * a widget may have shown another card before, parts are set back to a default or cleared before
 * the special cases are applied, so later steps often override earlier ones on purpose. Other
 * screens are reached through ScreenPorts when the player taps.
 */
#include "ui/displays/cards/big_card_widgets.h"

#include <memory>

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/util/constants.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skill_config.h"
#include "design/cards/star_levels.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/object/global.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "script/vorda_lua.h"
#include "ui/displays/card_images.h"
#include "ui/displays/cards/card_widget.h"
#include "ui/displays/cards/pooled_widget.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/ports.h"
#include "ui/displays/stars_level.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda::UtilGame {

namespace {

constexpr char kDefaultSquareBg[] = "uimain/tex/battle/battle_block_0";
constexpr char kDefaultSpBg[] = "uimain/tex/battle/battle_round_0";
constexpr char kCaptainEffect[] = "Effect/Prefabe/uieffect_itembigcard";
/// The place of a gacha card in its draw.
constexpr int kUpperPlace = 1;
constexpr int kLowerPlace = 2;

Handle<engine::Image> Image(Handle<GameObject> widget, std::string_view path) {
  return WidgetPart<engine::Image>(widget, path);
}

Handle<engine::Text> Label(Handle<GameObject> widget, std::string_view path) {
  return WidgetPart<engine::Text>(widget, path);
}

// The part is used without a test, so `path` should name one that the template has. Where a part
// may be missing, the code here calls FindChild and tests the result instead.
void Activate(Handle<GameObject> widget, std::string_view path, bool active = true) {
  WidgetPart(widget, path)->SetActive(active);
}

// Without a series the empty text still gets written, which wipes the name a reused widget had.
std::string SeriesName(const CardSeriesDesign* series) { return series ? series->showName : ""; }

void ShowStars(Handle<GameObject> widget, std::string_view path, const Card& card) {
  WidgetPart<StarsLevel>(widget, path)->SetCount(card.StarLevel, card.StarMax(), 0, false);
}

/// The portrait, name, stars and level that the normal and finish cards share.
void ShowNormalFace(Handle<GameObject> widget, const Card& card) {
  // Needs `card.config`: LoadCardImage returns quietly without one, but the frame and the name
  // background are read straight from it.
  LoadCardImage(Image(widget, "imgChara"), card.config, &card, true);
  ShowImage(Image(widget, "imgFrame"), card.config->FrameBigBg());
  ShowImage(Image(widget, "imgNameBg"), card.config->NameBg());
  ShowStars(widget, "stars", card);
  Label(widget, "txtLv")->SetText(std::to_string(card.Level));
}

// The lineup card.

/// Pages through the cards in the growth detail, from the widget's card: those of the heroines' list when it is open,
/// else the card alone.
void ChangeWeapon(const std::weak_ptr<const Card>& card) {
  // The button holds the card weakly, so it doesn't keep a card alive that the player no longer
  // has. Once the card is gone, or if no shared pointer ever owned it, the lock fails and the tap
  // does nothing.
  const std::shared_ptr<const Card> owner = card.lock();
  if (!owner) return;
  const ScreenPorts& ports = engine::Global<ScreenPorts>();
  std::vector<std::shared_ptr<Card>> cards = ports.listedCards();
  // Compares addresses, not ids, so another object for the same card doesn't match. With A, B and
  // C listed and B as the owner, the index is 1; if the owner isn't listed, or the list is empty,
  // it is -1. The index is worked out before `cards` is moved away below, as the iterator belongs
  // to that vector.
  const auto at = std::ranges::find(cards, owner.get(), &std::shared_ptr<Card>::get);
  const int index = at == cards.end() ? -1 : static_cast<int>(at - cards.begin());
  ports.openWeaponGrowth(std::move(cards), index, std::const_pointer_cast<Card>(owner));
}

// Rebuilds the slot from nothing. It is cleared before the weapon is looked at, so that a card
// without one doesn't show the item of the card before it.
void ShowWeaponSlot(Handle<GameObject> widget, const Card& card, bool changeWeapon) {
  Activate(widget, "normal/btnChangeWeapon");
  const Handle<RectTransform> slot = WidgetPart<RectTransform>(widget, "normal/tansWeapon");
  ExtentionNorra::ClearChild(slot);
  if (!card.Weapon || !card.Weapon->config) return;
  // The tap handlers below capture this shared pointer, so the weapon outlives a change of
  // equipment for as long as the handler exists. The card, by contrast, is captured weakly.
  const std::shared_ptr<Weapon> weapon = card.Weapon;
  const int itemId = weapon->config->ItemConfig()->ItemID;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // The open panel decides what a tap does, and the lineup wins if both panels are open. Without
  // `changeWeapon` the `change` action is empty, so the weapon is shown with nothing to lead on
  // to.
  if (ui->GetPanel("LineupPanel")) {
    // In the lineup a tap shows the weapon, and its confirm leads on to change it where the card may.
    const Action<> change = changeWeapon ? Action<>([owner = card.weak_from_this()] { ChangeWeapon(owner); }) : nullptr;
    CreateItemVars(slot, itemId, 1, true,
                   [weapon, change] { engine::Global<ScreenPorts>().showWeapon(weapon, change); }, {Any(weapon)});
  } else if (ui->GetPanel("PVPPanel")) {
    // The arena's team only shows the weapon.
    CreateItemVars(slot, itemId, 1, true, [weapon] { engine::Global<ScreenPorts>().showWeapon(weapon, nullptr); },
                   {Any(weapon)});
  } else {
    CreateItem(slot, itemId, 1, {Any(weapon)});
  }
  slot->GetGameObject()->SetActive(true);
}

// Clears the button first, since listeners add up: a reused widget would otherwise also open the
// weapons of earlier cards. The arena case comes last because it overrides whatever `changeWeapon`
// has set up.
void WireChangeWeapon(Handle<GameObject> widget, const Card& card, bool changeWeapon, bool isPvp) {
  const Handle<engine::Button> button = WidgetPart<engine::Button>(widget, "normal/btnChangeWeapon");
  button->onClick.Clear();
  if (changeWeapon) {
    // Both icons are turned on, then the one that doesn't apply is turned off: the plus when
    // weapons are locked, the lock when they aren't.
    Activate(widget, "normal/btnChangeWeapon/imgAdd");
    Activate(widget, "normal/btnChangeWeapon/imgWeaponLock");
    // The lock is read once, while the widget is being filled. If weapons unlock while the card is
    // on screen, the icon and the listener stay as they are until the card is built again.
    if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Weapon, false)) {
      Activate(widget, "normal/btnChangeWeapon/imgAdd", false);
      button->onClick.Add([] { PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Weapon, true); });
    } else {
      Activate(widget, "normal/btnChangeWeapon/imgWeaponLock", false);
      button->onClick.Add([owner = card.weak_from_this()] { ChangeWeapon(owner); });
    }
  }
  if (isPvp) {
    button->onClick.Clear();
    Activate(widget, "normal/btnChangeWeapon/imgWeaponLock", false);
    Activate(widget, "normal/btnChangeWeapon/imgAdd", false);
  }
}

// Treats a skill the card lacks and one marked invalid alike: both give null. ShowSkillIcon and
// the lock in ShowSkills rely on this, so that the icon's level and the lock agree.
const Game::SkillData* UsableSkill(const Card& card, int skillId) {
  const Game::SkillData* skill = card.GetSkillData(skillId);
  return skill && skill->SkillInvalid == 0 ? skill : nullptr;
}

void ShowSkillIcon(Handle<GameObject> widget, std::string_view path, const Card& card, int skillId) {
  const SkillConfig* row = SkillConfig::_()->GetData(skillId);
  const Handle<GameObject> icon = widget->FindChild(path);
  // Without a config row or an icon in the template, the skill is passed over and the rest of the
  // card is still filled.
  if (!row || !icon) return;
  icon->SetActive(true);
  ShowImage(icon->GetComponent<engine::Image>(), row->icon);
  const Game::SkillData* owned = UsableSkill(card, skillId);
  // A usable skill at level 4 opens its details at level 4; a missing or invalid one opens them at
  // level 1.
  const int level = owned ? owned->SkillLevel : 1;
  const Handle<engine::Button> button = icon->GetComponent<engine::Button>();
  button->onClick.Clear();
  // Captures plain numbers rather than the card, so the tap works even after the card is gone, but
  // shows the level from when the widget was filled. The script function is looked up at each tap.
  button->onClick.Add([cardId = card.config->CardId, skillId, level] {
    VordaLua::Globals().GetInPath<LuaFunction>("util.showSkillDetailByLev").Call(cardId, skillId, level);
  });
}

void ShowSkills(Handle<GameObject> widget, const Card& card) {
  Activate(widget, "normal/SpSkill");
  Activate(widget, "normal/SquareSkill");
  // Puts back the default backgrounds, as the widget may still have those of a lineup slot.
  // CreateBigCardLineup replaces them afterwards when it is given a slot, so this has to run
  // before that.
  ShowImage(Image(widget, "normal/SquareSkill/imgSquareBg"), kDefaultSquareBg);
  ShowImage(Image(widget, "normal/SpSkill/imgSpBg"), kDefaultSpBg);
  ShowSkillIcon(widget, "normal/SquareSkill/imgSquare", card, card.config->squareskillid);
  ShowSkillIcon(widget, "normal/SpSkill/imgSp", card, card.config->defaultSpSkillid);
  // Only the special skill has a lock icon; an unusable square skill shows in its details level
  // alone.
  Activate(widget, "normal/SpSkill/imgSpLock", !UsableSkill(card, card.config->defaultSpSkillid));
}

void ShowLineupFace(Handle<GameObject> widget, const Card& card) {
  Activate(widget, "normal");
  Activate(widget, "normal/nameBg");
  Label(widget, "normal/nameBg/name")->SetText(SeriesName(card.SeriesConfig()));
  ShowImage(Image(widget, "normal/imgNameBg"), card.config->NameBg());
  ShowStars(widget, "normal/stars", card);

  // The badge and the number exclude each other. With a cap of 80, level 80 shows the badge and
  // level 79 shows "79". The test is for equality, so a level above the cap would show as a
  // number.
  const bool atCap = card.Level == card.LevelMax();
  Activate(widget, "normal/imgMaxLv", atCap);
  Activate(widget, "normal/txtLv", !atCap);
  if (!atCap) Label(widget, "normal/txtLv")->SetText(std::to_string(card.Level));

  Activate(widget, "normal/txtSkill");
  Label(widget, "normal/txtSkill")->SetText(GetSkillDes(card));

  int bigStars = 0;
  int smallStars = 0;
  // Splits the star level into big and small stars, of which only the small ones are written here:
  // 2 gives "+2" and 0 gives an empty text, so the label can stay active in both cases.
  GetStarLevel(card.StarLevel, bigStars, smallStars);
  Activate(widget, "normal/txtSmallFlower");
  Label(widget, "normal/txtSmallFlower")->SetText(smallStars == 0 ? "" : Format("+{0}", smallStars));
}

// The gacha card.

void ShowLotteryFrame(Handle<GameObject> widget, const CardConfig& design, int up) {
  const Handle<engine::Image> frame = Image(widget, "imgFrame");
  // The 0 before the placeholder is part of the name: a rarity of 3 gives "lottery_bg_03".
  ShowImage(frame, Format("UIMain/Common/CardBg/lottery/lottery_bg_0{0}", design.Rarity));
  // The middle card wears no frame material; null takes off the one left from an upper or lower
  // card.
  if (up == 0) return frame->SetMaterial(nullptr);
  // Any value but 0 and 1 counts as lower here, while the portrait takes any value but 1 and 2 as
  // middle. Keep `up` within 0 to 2, or frame and portrait won't match.
  frame->SetMaterial(
      LoadMaterial(frame, Format("UIMain/Img/foil/lottery/card_lottery_{0}_mat", up == kUpperPlace ? "up" : "down")));
}

// Has to run after CreateBigCardBase, whose LoadCardImage puts the series foil on a flash card.
// Flash cards keep that look and change only its mask, while other cards get a material chosen by
// place.
void ShowLotteryPortrait(Handle<GameObject> widget, const CardConfig& design, int up) {
  const Handle<engine::Image> portrait = Image(widget, "imgChara");
  if (design.cardRarityType != CardRarityType::Flash) {
    const char* material = up == kLowerPlace   ? "UIMain/Img/foil/lottery/card_lottery_down_card_mat"
                           : up == kUpperPlace ? "UIMain/Img/foil/lottery/card_lottery_up_card_mat"
                                               : "UIMain/Img/foil/lottery/card_lottery_middle_mat";
    return portrait->SetMaterial(LoadMaterial(portrait, material));
  }
  const char* mask = up == kUpperPlace   ? "UIMain/Common/CardBg/lottery/lottery_hero_mask"
                     : up == kLowerPlace ? "UIMain/Common/CardBg/lottery/lottery_hero_mask01"
                                         : "UIMain/Common/CardBg/lottery/lottery_bg_01";
  // Every build gets a copy of its own, since the mask differs by place.
  const Handle<Material> copy = portrait->OwnMaterial();
  // If the mask can't be loaded, the copy keeps the mask texture it came with.
  if (const Handle<Sprite> sprite = LoadAtlasSprite(portrait, mask)) copy->SetTexture("_LotteryMask", sprite->texture);
}

}  // namespace

Handle<GameObject> CreateBigCardBase(const std::string& path, Handle<RectTransform> root, const CardConfig* cardConfig,
                                     Action<> click, const Card* card) {
  // Tested before a widget is taken, so a call with nothing to show leaves `root` as it was.
  if (!cardConfig || !root) return nullptr;
  const Handle<GameObject> widget = AcquireWidget(path, root, click, {});
  if (!widget) return nullptr;
  widget->SetActive(true);
  LoadCardImage(Image(widget, "imgChara"), cardConfig, card, true);
  ShowImage(Image(widget, "imgFrame"), cardConfig->FrameBigBg());
  return widget;
}

Handle<GameObject> CreateBigCardNormal(Handle<RectTransform> root, const Card* card, Action<> click, bool, bool) {
  if (!card || !root) return nullptr;
  const Handle<GameObject> widget =
      AcquireWidget("items/ItemBigCardNormal", root, click,
                    {.rebaseCanvases = false, .errorText = "CreateBigCardNormal failed go is null"});
  if (!widget) return nullptr;
  widget->SetActive(true);
  // The finish card below shows this same face, but without the name and skill levels added here.
  ShowNormalFace(widget, *card);
  Label(widget, "name")->SetText(SeriesName(card->SeriesConfig()));
  const Handle<engine::Text> skill = Label(widget, "txtSkill");
  skill->GetGameObject()->SetActive(true);
  skill->SetText(GetSkillDes(*card));
  return widget;
}

Handle<GameObject> CreateBigCardFinish(Handle<RectTransform> root, const Card* card, Action<> click, bool, bool, bool) {
  if (!card || !root) return nullptr;
  const Handle<GameObject> widget =
      AcquireWidget("items/ItemBigCardFinish", root, click, {.checkWithScript = false, .rebaseCanvases = false});
  if (!widget) return nullptr;
  widget->SetActive(true);
  ShowNormalFace(widget, *card);
  return widget;
}

Handle<GameObject> CreateFinishBigCard(Handle<RectTransform> root, const Card* card) {
  if (!card || !root) return nullptr;
  const Handle<GameObject> widget = CreateBigCardNormal(root, card, nullptr, false, false);
  if (!widget) return nullptr;
  for (const char* path : {"normal/SquareSkill", "normal/SpSkill", "normal/txtSkill", "normal/nameBg", "lineup",
                           "normal/btnChangeWeapon", "normal/tansWeapon", "normal/imgMaxLv", "normal/txtLv"}) {
    // A part that the template lacks is skipped, so the list may name more parts than the widget
    // has.
    if (const Handle<GameObject> part = widget->FindChild(path)) part->SetActive(false);
  }
  return widget;
}

Handle<GameObject> CreateBigCardNormalLineup(Handle<RectTransform> root, const Card* card, Action<> click,
                                             bool changeWeapon, bool isPvp) {
  // `card` has to be tested here because its config is read for the next call; a null config is
  // left to CreateBigCardBase, which returns absent for it.
  if (!root || !card) return nullptr;
  const Handle<GameObject> widget = CreateBigCardBase("items/ItemBigCardLineup", root, card->config, click, card);
  if (!widget) return nullptr;
  ShowLineupFace(widget, *card);
  ShowWeaponSlot(widget, *card, changeWeapon);
  WireChangeWeapon(widget, *card, changeWeapon, isPvp);
  ShowSkills(widget, *card);
  Activate(widget, "lineup/imgUp", engine::Global<ScreenPorts>().isRaisedInLineup(card->config->CardId));
  return widget;
}

Handle<GameObject> CreateBigCardLineup(Handle<RectTransform> root, const Card* card, Action<> click, bool isCaptain,
                                       bool assistant, bool npc, int pos, bool changeWeapon, bool isPvp) {
  if (!card || !root) return nullptr;
  // An NPC's weapon can't be changed, whatever the caller asks for.
  const Handle<GameObject> widget = CreateBigCardNormalLineup(root, card, click, changeWeapon && !npc, isPvp);
  if (!widget) return nullptr;
  Activate(widget, "lineup");
  Activate(widget, "lineup/imgNpc", npc);
  Activate(widget, "lineup/imgCaptain", isCaptain);
  ShowImage(Image(widget, "lineup/imgType"), card->config->BattleFunctionIcon);
  Activate(widget, "lineup/imgDisposeType", false);
  // Filled although its parent has just been hidden, so the text already fits this card if the
  // parent is shown later.
  Label(widget, "lineup/imgDisposeType/txtDisposeType")->SetText(card->config->DisposeTypeTxt());

  const Handle<GameObject> captainEffect = WidgetPart(widget, "lineup/captainEffect");
  // Removes the effect of an earlier card and hides its holder, whichever slot this is. Below, the
  // effect is loaded again only for a card with `skilltype` 1 in a real slot, and the holder stays
  // hidden.
  ExtentionNorra::ClearChild(captainEffect);
  captainEffect->SetActive(false);
  // The range test also guards the two background tables: `pos` 2 reads their third entry, while
  // -1 keeps the defaults from ShowSkills.
  if (pos >= 0 && pos < 3) {
    // Shown by the lineup screen while the player picks a captain.
    if (card->config->skilltype == 1) LoadEffect(kCaptainEffect, captainEffect, nullptr, 0, true, true, Vector3(0));
    ShowImage(Image(widget, "normal/SquareSkill/imgSquareBg"), SquareBg[pos]);
    ShowImage(Image(widget, "normal/SpSkill/imgSpBg"), SpBg[pos]);
  }
  // Comes after ShowSkills, which turns both skills on for every lineup card.
  if (assistant) {
    Activate(widget, "normal/SpSkill", false);
    Activate(widget, "normal/SquareSkill", false);
  }
  return widget;
}

Handle<GameObject> CreateBigCardLottery(Handle<RectTransform> root, const CardConfig* cardConfig, Action<> click,
                                        int up) {
  // `cardConfig` isn't tested here: a null one makes CreateBigCardBase return absent, and the next
  // line leaves before it is read.
  const Handle<GameObject> widget = CreateBigCardBase("items/ItemBigCardLottery", root, cardConfig, click, nullptr);
  if (!widget) return nullptr;
  Activate(widget, "lottery");
  ShowImage(Image(widget, "lottery/imgNameBg2/imgRarityType2"), cardConfig->cardRarityTypePath());
  Label(widget, "lottery/imgNameBg2/txtName")->SetText(SeriesName(cardConfig->defaultSeriesConfig()));
  ShowImage(Image(widget, "lottery/imgNameBg2/imgRarityIcon"), cardConfig->RarityWordRes());
  ShowLotteryFrame(widget, *cardConfig, up);
  ShowLotteryPortrait(widget, *cardConfig, up);
  return widget;
}

Handle<GameObject> CreateMiddleCardLottery(Handle<RectTransform> root, const CardConfig* card, Action<> click,
                                           bool showRarity) {
  if (!card || !root) return nullptr;
  // The click is wired once the parts are filled.
  const Handle<GameObject> widget =
      AcquireWidget("items/ItemHeroLottery", root, nullptr, {.errorText = "CreateMiddleCardLottery failed go is null"});
  if (!widget) return nullptr;
  // `showRarity` goes in as the mask flag, so turning it off also takes the foil from a flash
  // card. The frame and the rarity type below are shown either way.
  LoadCardImage(Image(widget, "imgIcon"), card, nullptr, showRarity);
  ShowImage(Image(widget, "imgRarity"), card->FrameMiddleBg());
  const Handle<engine::Image> rarityIcon = Image(widget, "imgRarityIcon");
  ShowImage(rarityIcon, card->RarityWordRes());
  rarityIcon->GetGameObject()->SetActive(showRarity);
  ShowImage(Image(widget, "imgRarityType"), card->cardRarityTypePath());
  Label(widget, "txtName")->SetText(SeriesName(card->defaultSeriesConfig()));
  WireWidgetClick(widget, click);
  return widget;
}

}  // namespace vorda::UtilGame
