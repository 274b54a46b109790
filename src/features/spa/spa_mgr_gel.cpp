// The shower gel's attendant in the spa, and the milk that takes a bathing heroine's fatigue away.
#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/events/world_event.h"
#include "core/objects/search.h"
#include "core/time/util_time.h"
#include "core/util/preferences.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/items/item_config.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/spa/reward_item_panel.h"
#include "features/spa/spa_bill_board.h"
#include "features/spa/spa_camera.h"
#include "features/spa/spa_fade_panels.h"
#include "features/spa/spa_mgr.h"
#include "home/chibi/hon_jin_sd_cfg.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/task_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "net/requests/spa_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/portraits.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/screen/ui_background_adjustor.h"

namespace vorda {
namespace {

// Runs two side features of the spa scene: the attendant who hands out what the shower gel has
// produced, and the milk that lowers a heroine's fatigue. Gel data arrive in
// UpdateHangDoveItemList, are stored in _HangDoveData, and from there drive the gel object, the
// attendant's marker and the reward panel. A milk goes from ShowSpaMilkRecovery, directly or
// through its dialog, to SpaMilkRecoverySendRPC, and ends in FinishMilk. From the server's answer
// until the bar has fallen, isProcess holds back further milks.
constexpr char kGelEvent[] = "spa_showergel";
/// The attendant's row of the home-base incidents.
constexpr int kAttendant = 100;
// Played at the attendant's marker while there is something to collect.
constexpr char kWaitingEffect[] = "Effect/Prefabe/uieffect_benzheng_qibao_neizhi_aixin";
// Stands for several rewards at once, where no single item's icon would fit.
constexpr char kChest[] = "UIMain/Benzhen/Neizhi_img_baoxiang";
// Holds a time as an integer; if it falls on the current day, the milk dialog is skipped.
constexpr char kMilkPreference[] = "SpaMilk_Recovery_PlayerPrefs";
/// How long the fatigue bar takes to fall after a milk.
constexpr float kMilkFill = 1.2f;

Handle<CBLuaPanel> SpaPanel() { return CBGameUIManager::Instance()->GetLuaPanel("SpaPanel"); }

// Dereferences the panel, so callers check it first. A missing node or label is passed over, and
// the rest of the panel is still filled.
void SetText(const Handle<CBLuaPanel>& panel, std::string_view name, const std::string& text) {
  const Handle<Transform> found = ExtentionNorra::FindTransform(panel->Source(), name);
  const Handle<engine::Text> label = found ? found->GetComponent<engine::Text>() : nullptr;
  if (label) label->SetText(text);
}

void Activate(const Handle<CBLuaPanel>& panel, std::string_view name, bool active) {
  if (const Handle<Transform> found = ExtentionNorra::FindTransform(panel->Source(), name)) {
    found->GetGameObject()->SetActive(active);
  }
}

/// Unbounded where her cap is 0: any fatigue over it is infinitely much.
float FatigueRatio(const Hero& hero) { return static_cast<float>(hero.Fatigue) / static_cast<float>(hero.FatigueMax); }

/// The fatigue that one milk takes away, in whole units.
int MilkRecovery() {
  const ItemConfig* milk = ItemConfig::_()->GetData(GlobalDesignConfig::SpaMilk);
  // A parameter of 2050 gives 20, as integer division drops the rest; without the item or its
  // parameters a milk takes away 0.
  return milk && !milk->Params.empty() ? milk->Params[0] / 100 : 0;
}

}  // namespace

// The shower gel.

void SpaMgr::UpdateHangDoveItemList(const Game::HangDoveData& lll) {
  // Stored first, because the two updates below read the member. The event goes out last, when
  // object and marker already match the data.
  _HangDoveData = lll;
  UpdateGel();
  NewbieUpdateState();
  WorldEvent::Dispatcher(kGelEvent);
}

void SpaMgr::AddGelHint() {
  // Removing first keeps a second call from leaving two attendants. It also comes before the scene
  // test, so a call made outside the spa still clears the old one.
  RemoveGelHint();
  if (_HonJinTopology != HonJinTopology::spa) return;
  const HonJinConfig* row = HonJinConfig::_()->GetData(kAttendant);
  if (!row) return;
  const Handle<HonJinGod> hub = HonJinGod::Instance();
  _sdNewbie = hub->LoadShinjuku(row->HonjinID, HonJinTopology::spa, _errcode);
  if (!_sdNewbie) return;
  _sdNewbie->GetGameObject()->SetName("showergel");
  // The event type is set before Birth, so she comes to life already marked as the gel's
  // attendant.
  if (_sdNewbie->_HJEvent) _sdNewbie->_HJEvent->EventType = HonJinConfigType::HonjinEventType_SpaShowerGel;
  _sdNewbie->Birth();
  // onShowerGelClick is overloaded, so the cast picks the version that takes the agent.
  hub->RegHonjinBB(_sdNewbie, Bind(this, static_cast<void (SpaMgr::*)(Handle<SDAgent>)>(&SpaMgr::onShowerGelClick)));
}

void SpaMgr::RemoveGelHint() {
  if (!_sdNewbie) return;
  // Unregistered while the agent still exists, then destroyed. The handle is cleared last, which
  // makes a repeated call do nothing.
  HonJinGod::Instance()->UnregHonjinBB(_sdNewbie);
  engine::Destroy(_sdNewbie->GetGameObject());
  _sdNewbie = nullptr;
}

void SpaMgr::UpdateGel() {
  if (_HonJinTopology != HonJinTopology::spa) return;
  // The old object goes before the lookup, so missing data or an unknown CurDoveId leaves the
  // scene without one.
  DeletegoShowerGel();
  const ShowerGelConfig* row = _HangDoveData ? ShowerGelConfig::_()->GetData(_HangDoveData->CurDoveId) : nullptr;
  if (!row) return;
  goShowerGel = AssetBundleManager::Instance()->InstantiatePrefab(row->honjindrop);
  if (goShowerGel) goShowerGel->GetTransform()->SetPosition(Vector3(0));
}

void SpaMgr::DeletegoShowerGel() {
  if (goShowerGel) engine::Destroy(goShowerGel);
  goShowerGel = nullptr;
}

void SpaMgr::NewbieUpdateState() {
  // Does nothing until AddGelHint has made the attendant, so data that arrive earlier are only
  // stored.
  if (!_sdNewbie || !_sdNewbie->_HJEvent) return;
  const bool waiting = _HangDoveData && !_HangDoveData->OutputList.empty();
  // A reference into the attendant's own settings: the changes below reach her directly, without
  // being written back.
  HonJinSDCfg& event = *_sdNewbie->_HJEvent;
  event.comma = waiting ? kWaitingEffect : "";
  const std::string icon = GetgelrewardIcon();
  _sdNewbie->SetIsOpenTask(true);
  event.commaoffset = "0|180";
  const Handle<TaskAgent> marker = _sdNewbie->_TaskAgent;
  if (!marker) return;
  marker->SetTaskOffset(0, 1.1f);
  marker->PlayOneShot();
  // The marker's object is asked for only after PlayOneShot, and each step down to the picture may
  // find nothing, in which case the effect keeps its own look.
  const Handle<GameObject> shown = marker->Marker();
  const Handle<Transform> heart = shown ? ExtentionNorra::FindTransform(shown, "benzhen_aixin") : nullptr;
  const Handle<engine::SpriteRenderer> picture = heart ? heart->GetComponent<engine::SpriteRenderer>() : nullptr;
  // The heart gives way to the reward's picture; with no icon to show, it stays.
  if (picture && !icon.empty()) picture->sprite = UtilGame::LoadAtlasSprite(picture, icon);
}

// One reward shows its own icon, several show the chest. The first item must be known in both
// cases, or there is no icon at all.
std::string SpaMgr::GetgelrewardIcon() const {
  if (!_HangDoveData || _HangDoveData->OutputList.empty()) return "";
  const ItemConfig* first = ItemConfig::_()->GetData(_HangDoveData->OutputList.front().ItemId);
  if (!first) return "";
  return _HangDoveData->OutputList.size() == 1 ? first->SmallIcon() : kChest;
}

// With rewards waiting, the panel opens and the result is false. Opening it does not empty the
// list, which changes only through UpdateHangDoveItemList.
bool SpaMgr::onShowerGelClick() {
  if (!_HangDoveData || _HangDoveData->OutputList.empty()) return true;
  RewardItemPanel::OpenRewardItemPanel(_HangDoveData->OutputList, [](bool) {});
  return false;
}

void SpaMgr::onShowerGelClick(Handle<SDAgent> /*sda*/) { onShowerGelClick(); }

// The milk.

void SpaMgr::EnterMilkSpaMgr(bool isEnter) {
  // Set before the calls below, so that code which asks IsEnterSpaMilk while they run gets the new
  // mode.
  _IsEnterSpaMilk = isEnter;
  const Handle<HonJinGod> hub = HonJinGod::Instance();
  if (isEnter) {
    hub->RefreshSpa(HonJinConfigType::HonjinEventType_Spa);
    // On the way in, the camera reset is handed to the fade panel; on the way out it is called
    // directly.
    SpaFadeInPanel::OpenWin(Bind(this, [this] { Reset(nullptr); }));
  } else {
    hub->RefreshSpa(HonJinConfigType::HonjinEventType_None);
    SpaFadeOutPanel::OpenWin();
    Reset(nullptr);
  }
  // The billboards are set anew in both directions, each with its slot's present state. Posts
  // without a slot or a billboard are skipped.
  for (const auto& [pos, slot] : dicPosHand) {
    const auto board = dicSlotButton.find(pos);
    if (!slot || board == dicSlotButton.end() || !board->second) continue;
    board->second->SetStatus(slot->_op, slot);
    board->second->RefreshMilkHud();
  }
}

void SpaMgr::Reset(Action<bool> /*cb*/) {
  const Handle<HonJinManager> manager = HonJinManager::_;
  const Handle<SpaCamera> camera = manager ? manager->GetComponent<SpaCamera>() : nullptr;
  if (camera) camera->EnableSpa(false, nullptr);
}

void SpaMgr::ShowSpaMilkRecovery(int slotid) {
  const std::shared_ptr<SpaHangData> slot = SlotAt(slotid);
  if (!slot) return;
  // Remembered for SpaMilkRecoverySendRPC, which is called without a heroine.
  m_milkHeroId = slot->_hd.HeroID;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(m_milkHeroId);
  const Handle<CBLuaPanel> panel = SpaPanel();
  // A running recovery blocks the next one here, before anything is shown or sent.
  if (!panel || isProcess || !hero) return;
  if (FatigueRatio(*hero) <= 0) {
    PopTipsPanel::Show(ExtentionNorra::ToI18n("SpaMilk_DoNotNeedMilk"), nullptr);
    return;
  }
  const int milk = GlobalDesignConfig::SpaMilk;
  if (PlayerResources::Instance()->GetItemCount(milk) == 0) {
    // With no milk in stock, the player is shown how to get some instead of the dialog.
    UtilGame::ShowGainWay(milk);
    return;
  }
  const DateTime asked = UtilGame::ConvertIntDateTime(UtilNorra::ReadPlayerPrefs<int32_t>(kMilkPreference));
  const DateTime now = PlayerResources::Instance()->Now();
  // The calendar day counts, not the hours between: asked at 23:59, the dialog comes back two
  // minutes later at 00:01. This method only reads the stored time.
  if (asked.Year() == now.Year() && asked.Month() == now.Month() && asked.Day() == now.Day()) {
    SpaMilkRecoverySendRPC();
    return;
  }
  const int recovery = MilkRecovery();
  SetText(panel, "_txt_SpaMilk_Recovery", _ToI18nFormate("_txt_SpaMilk_Recovery", recovery));
  SetText(panel, "_txt_SpaMilk_CurrentFatigueBefore", std::to_string(hero->Fatigue));
  const int after = hero->Fatigue - recovery;
  // The preview stops at 0: fatigue 15 with a recovery of 20 gives -5 and shows 0.
  SetText(panel, "_txt_SpaMilk_CurrentFatiguefarward", std::to_string(after >= 1 ? after : 0));
  if (const Handle<Transform> viewport = ExtentionNorra::FindTransform(panel->Source(), "Viewport")) {
    if (const Handle<engine::Image> image = viewport->GetComponent<engine::Image>()) {
      // Black hides the picture down to its outline while she has not unlocked the spa; white
      // leaves its colors unchanged.
      image->SetColor(hero->UnlockSpa() ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
      if (hero->Config && hero->Config->DefaultCard()) {
        UtilGame::ShowImage(image, "UIMain/Img/spa/spa_" + hero->Config->DefaultCard()->PinyinName);
      }
    }
  }
  // Shown last, once the texts and the picture have been filled in for this heroine.
  Activate(panel, "SpaMilkRecovery", true);
}

void SpaMgr::SpaMilkRecoverySendRPC() {
  const Handle<CBLuaPanel> panel = SpaPanel();
  if (!panel) return;
  // Copied, because m_milkHeroId may name another heroine by the time the answer comes.
  const int heroid = m_milkHeroId;
  UseSpaMilkProtocol::SendRPC(Bind(this,
                                   [this, heroid, panel] {
                                     // Set when the answer arrives, not when the request is sent.
                                     // FinishMilk clears it on each of its paths.
                                     isProcess = true;
                                     // The panel may have closed meanwhile; her bar falls all the same.
                                     if (panel) {
                                       Activate(panel, "ArtistContentHero", false);
                                       Activate(panel, "SpaMilkRecovery", false);
                                     }
                                     // Her billboard is looked up by hero id at the time of the
                                     // answer, since she may no longer be in the slot that was
                                     // tapped. It stays null if she has none.
                                     Handle<SpaBillBoard> board;
                                     for (const auto& [pos, slot] : dicPosHand) {
                                       if (!slot || slot->_hd.HeroID != heroid) continue;
                                       if (const auto found = dicSlotButton.find(pos); found != dicSlotButton.end()) {
                                         board = found->second;
                                       }
                                       break;
                                     }
                                     if (panel) panel->ExcAction("RefreshMilk");
                                     FinishMilk(board);
                                   }),
                              GlobalDesignConfig::SpaMilk, heroid);
}

/// The bar falls to her new fatigue. Without her billboard, as when she has left meanwhile, it ends at once: a
/// recovery that nothing ends would hold back every milk after it.
void SpaMgr::FinishMilk(Handle<SpaBillBoard> board) {
  const std::shared_ptr<Hero> hero = board ? board->SlotHero() : nullptr;
  // The bar can move only if billboard, heroine and fill image are all there; otherwise the
  // billboard is just refreshed.
  if (!board || !hero || !board->process) {
    if (board) board->RefreshMilkHud();
    isProcess = false;
    return;
  }
  if (board->xinffect) board->xinffect->SetActive(true);
  if (board->milk) board->milk->SetActive(false);
  const Handle<engine::Image> bar = board->process;
  // Runs from the present fill to her new ratio at an even pace: with fatigue 30 of 100 the bar
  // ends at 0.3.
  const Handle<Tween> tween =
      Tweens::Property(bar, &engine::Image::FillAmount, &engine::Image::SetFillAmount, FatigueRatio(*hero), kMilkFill)
          ->SetEase(Ease::Linear);
  tween->OnComplete(Bind(this, [this, board] {
    // The billboard may have gone while the bar was falling, so it is tested again, but the flag
    // is cleared regardless.
    if (board) {
      if (board->xinffect) board->xinffect->SetActive(false);
      board->RefreshMilkHud();
    }
    isProcess = false;
  }));
}

void SpaMgr::ReLoadArtistContentHero(int hid, Handle<GameObject> artist) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(hid);
  if (!hero || !hero->CurrentSeriesConf || !artist) return;
  // The painting comes from the series that she wears now, and it keys both the figure and its
  // placement row. Without a row, scale and screen ratio are 1.
  const int painting = hero->CurrentSeriesConf->PaintingID;
  const HonjinAssConfig* place = HonjinAssConfig::_()->GetData(painting);
  const bool spaLook = hero->UnlockSpa();
  // Scene type and clothes hang on the same flag and must change together: the spa look goes with
  // Clothes_B, the normal one with Clothes_A.
  const Handle<GameObject> figure = UtilGame::SetCharater(
      artist->GetTransform(), painting, place ? place->Common_Scale : 1, place ? place->ScreenRatio : 1, "idle",
      spaLook ? SceneType::SPA : SceneType::Normal, nullptr, spaLook ? "Clothes_B" : "Clothes_A");
  // Get-or-add keeps a figure that already has the adjustor from receiving a second one.
  if (figure) figure->GetOrAddComponent<UIBackgroundAdjustor>();
}

}  // namespace vorda
