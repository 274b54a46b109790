/*
 * Fills the list of heroines, plays the portrait that opens a stay, counts down the shower gel and
 * leads the player out of a stay. Showing the panel draws the counters and cells from SpaMgr, puts
 * the hub into spa mode and zooms the camera in; a tap on a cell goes straight to SpaMgr. The way
 * out runs from EnterExitStatus, which stores the stay in _HangData, through onExitClick, which
 * asks for a preview, and SpaOutCallBack, which shows it, to onspachuyuok. These steps share
 * _HangData, so ExitExitStatus clears it last.
 */
#include "features/spa/spa_choose_panel.h"

#include <cmath>

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/time/coroutine_mgr.h"
#include "core/time/util_time.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hang_configs.h"
#include "design/items/item_config.h"
#include "design/profile/player_level_config.h"
#include "engine/anim/animator.h"
#include "engine/object/enum_names.h"
#include "engine/object/time.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/guide/guide_manager.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "features/spa/spa_camera.h"
#include "features/spa/spa_fade_panels.h"
#include "home/chibi/sd_agent.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "net/requests/spa_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

using enum Game::CardHangOP;

constexpr char kGelEvent[] = "spa_showergel";
constexpr char kTimeFormat[] = "{2:00}:{1:00}:{0:00}";
constexpr char kSpaWindow[] = "SpaPanel";
/// How long the banner of a begun stay shows.
constexpr float kStartBanner = 1.84f;

/// Objects and views are switched themselves, components by their object.
template <class T>
void ShowPart(const Handle<T>& part, bool shown) {
  if (!part) return;
  // Decided at compile time, so a component type without SetActive still compiles: the first
  // branch is dropped for it.
  if constexpr (requires { part->SetActive(shown); }) {
    part->SetActive(shown);
  } else {
    part->GetGameObject()->SetActive(shown);
  }
}

// Sends nothing once the guide is over, so callers need not ask. Start and cancel carry the same
// trigger type; the event name tells them apart, and `key` names the step.
void TellGuide(std::string_view event, std::string key) {
  if (GuideManager::IsGuideOver()) return;
  WorldEvent::Dispatcher(event, Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, std::move(key))));
}

/// Zooms the spa camera, when the home base has one.
void ZoomSpa(bool in) {
  const Handle<HonJinManager> manager = HonJinManager::_;
  const Handle<SpaCamera> camera = manager ? manager->GetComponent<SpaCamera>() : nullptr;
  // No callback is passed, so the end of the zoom is not reported to the panel.
  if (camera) camera->EnableSpa(in, nullptr);
}

/// The picture of her in the spa: her own when her spa look is hers, else her silhouette.
void ShowSpaPicture(const Handle<engine::Image>& image, const Hero* hero) {
  if (!image || !hero || !hero->Config) return;
  // Tinted before the card is looked up: a heroine without a default card gets the new tint on the
  // picture that was there before.
  image->SetColor(hero->UnlockSpa() ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
  const CardConfig* card = hero->Config->DefaultCard();
  if (card) UtilGame::ShowImage(image, "UIMain/Img/spa/spa_" + card->PinyinName);
}

}  // namespace

int SpaChoosePanel::GetLayout() const { return 1500; }

// The cells.

void SpaChoosePanel::SpaChooseView::OnReady() {
  GridItem::OnReady();
  button->AddClickEvent(Bind(this, &SpaChooseView::OnButton));
  // The stay's clock and estimate are redrawn in onUpdate, between two refreshes of the list.
  SetActiveUpdate(true);
}

void SpaChoosePanel::SpaChooseView::OnData() {
  GridItem::OnData();
  const SpaCard& entry = data;
  // An id of -1 marks an entry without a heroine; it is drawn like a cell without data, masked and
  // with its stay parts hidden.
  if (!HasData() || entry._Heroid == -1) {
    ShowPart(MaskImage, true);
    ShowPart(_spabg, false);
    ShowPart(spaing, false);
    ShowPart(tishi, false);
    ShowPart(debug, false);
    // A cell that the list gives an empty entry forgets the stay that it showed, or its per-frame step would go on
    // writing that stay's time and turning its chibi dizzy.
    _lhd = nullptr;
    _heroData = nullptr;
    return;
  }
  ShowPart(MaskImage, false);
  ShowFavor(entry);
  ShowPart(debug, false);
  name->SetText(entry._Card->HeroName());
  Refresh(entry._LocalHangData, entry._Card);
  if (entry._LocalHangData) {
    // Filling a cell is more than drawing: it also reports the stay's state and post to SpaMgr.
    SpaMgr::Instance()->UpdateSlot(entry._LocalHangData->_op, entry._Pos, entry._LocalHangData);
  }
  _heroData = PlayerResources::Instance()->GetHero(entry._Heroid);
  // Without a hero record the two head pictures stay as they were, and onUpdate shows a recovery
  // of 0, since FatigueRecover accepts null.
  if (!_heroData) return;
  // Config is part of the test because the bathrobe picture is read from it below. Exactly one of
  // the two heads is shown.
  const bool bathrobe = _heroData->UnlockSpa() && _heroData->Config;
  ShowPart(headSpa, bathrobe);
  ShowPart(head, !bathrobe);
  if (bathrobe) {
    UtilGame::ShowImage(headSpa, _heroData->Config->bathrobeRes);
  } else {
    UtilGame::ShowImage(head, _heroData->IconHead());
  }
}

void SpaChoosePanel::SpaChooseView::ShowFavor(const SpaCard& sc) {
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(sc._Heroid);
  if (!hero) return;
  _favortext->SetText(std::to_string(hero->FavorLevel));
  // The casts keep the fraction: 30 of 120 fills the bar to 0.25, where whole-number division
  // would give 0.
  pilaodu->SetValue(static_cast<float>(hero->Fatigue) / static_cast<float>(hero->FatigueMax));
  const Handle<Transform> bar = pilaodu->GetTransform();
  // The bar's children are found by these paths and used directly, so the layout must keep their
  // names.
  GaidenCenter::HeroFatigueStyle(*hero, bar->Find("textvalue")->GetComponent<engine::Text>(),
                                 bar->Find("Fill Area/Fill")->GetComponent<engine::Image>(),
                                 bar->Find("lv")->GetComponent<engine::Image>());
  const bool busy = hero->HeroState != Game::HeroState::HeroState_None;
  ShowPart(WorkingMask, busy);
  if (busy) {
    // The sprite's name is built from the enumerator's own name plus "_img", so renaming or adding
    // a hero state needs a matching picture in the atlas.
    WorkingImg->SetSprite(
        UtilGame::LoadAtlasSprite(WorkingImg, "UIMain/Txt/" + engine::EnumName(hero->HeroState) + "_img"));
  }
}

// Keeps the stay for onUpdate and draws its state. During restarts at 0 unless the stay has begun
// or is finished.
void SpaChoosePanel::SpaChooseView::Refresh(std::shared_ptr<SpaHangData> lhd, const CardConfig* card) {
  _lhd = std::move(lhd);
  _card = card;
  // When IsEggPain returns false, the text in errmsd becomes the cell's status. When it returns
  // true the status is left alone, so callers hide it beforehand.
  const auto freeTest = [this](int heroid) {
    if (HonJinGod::Instance()->IsEggPain(heroid, errmsd)) return;
    _statustext->SetText(errmsd);
    ShowPart(_statusbg, true);
  };
  ShowPart(_spabg, false);
  if (!_lhd) {
    During = 0;
    // Hidden before freeTest, which may show it again with a message; the other way round the
    // message would vanish at once.
    ShowPart(_statusbg, false);
    freeTest(data._Heroid);
    return;
  }
  switch (_lhd->_op) {
    case HangOP_Start: {
      During = static_cast<float>(SpaMgr::Instance()->GetDuring(*_lhd));
      // Reaching the limit counts as over: with a limit of 3600, a During of 3600 is over and 3599
      // is not.
      const bool over = During >= _lhd->_hd.MaxHangTime;
      if (over) _statustext->SetText(ExtentionNorra::ToI18n("Spa_OverTime"));
      ShowOver(over);
      ShowPart(_statusbg, false);
      ShowPart(_spabg, true);
      ShowPart(spaing, true);
      break;
    }
    case HangOP_Ready:
      _statustext->SetText(ExtentionNorra::ToI18n("_txt_SpaChoosePanel_TextMeshPro_Text"));
      ShowPart(_statusbg, true);
      During = 0;
      break;
    case HangOP_None:
      During = 0;
      ShowPart(_statusbg, false);
      if (card) freeTest(card->HeroId);
      break;
    // Beyond the background hidden above, a finished stay changes nothing: the status and During
    // keep their last values.
    case HangOP_Finish: break;
  }
}

void SpaChoosePanel::SpaChooseView::ShowOver(bool over) {
  ShowPart(tishi, over);
  ShowPart(_duringtext, !over);
}

void SpaChoosePanel::SpaChooseView::onUpdate() {
  // A stay without a start time has no clock to show, so its texts are left alone.
  if (!HasData() || !_lhd || _lhd->_hd.HangStartTime <= 0) return;
  const Handle<SpaMgr> spa = SpaMgr::Instance();
  During = static_cast<float>(spa->GetDuring(*_lhd));
  const int seconds = static_cast<int>(std::ceil(During));
  _duringtext->SetText(ExtentionNorra::ToI18n("Spa_Had") + UtilNorra::TimeFormatString(seconds, 2, 3));
  _exp->SetText(ExtentionNorra::ToI18n("_txt_SpaChoosePanel__exp") +
                std::to_string(SpaChoosePanel::FatigueRecover(_heroData.get(), seconds)));
  const bool over = During >= _lhd->_hd.MaxHangTime;
  ShowOver(over);
  // isyun limits the dizzy turn to one call; without it Dizzy would be called on every frame after
  // the limit.
  if (!over || isyun) return;
  const auto chibi = spa->dicSlotSDAgent.find(_lhd->_hd.Pos);
  // If the post has no chibi yet, isyun stays false and the search is repeated on the next frame.
  if (chibi == spa->dicSlotSDAgent.end() || !chibi->second) return;
  sda = chibi->second;
  SpaMgr::Dizzy(sda);
  isyun = true;
}

// A tap on an empty entry does nothing. Otherwise SpaMgr gets the heroine with her stay, which is
// null when she has none, and decides what the tap means.
void SpaChoosePanel::SpaChooseView::OnButton() {
  if (data._Heroid != -1) SpaMgr::Instance()->Click(data._Heroid, data._LocalHangData);
}

// The panel.

int SpaChoosePanel::FatigueRecover(const Hero* h, int During) {
  // Without her spa look a heroine recovers nothing by this estimate, however long she stays.
  if (!h || !h->UnlockSpa()) return 0;
  // An interval of none would divide by zero; no whole interval has passed then.
  if (GlobalDesignConfig::HangRefreshInterval() <= 0) return 0;
  // Whole intervals count, the started one does not: 650 seconds at an interval of 300 give 2.
  const int intervals = During / GlobalDesignConfig::HangRefreshInterval();
  // The gain per interval is stored in hundredths: 150 over 2 intervals gives 1.5 * 2 = 3.0.
  const double base = GlobalDesignConfig::HangIntervalAddFatigue() / 100.0 * intervals;
  // The bonus is in ten-thousandths: 2000 turns 3.0 into 3.6, returned as 3. The fraction is cut
  // once, at the end; cutting 1.8 to 1 for each of the two intervals would give 2.
  return static_cast<int>(base * (1 + GlobalDesignConfig::HangAddFatigueRatio / 10000.0));
}

void SpaChoosePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, &SpaChoosePanel::onCloseClick));
  btnClosePaintingMgr->AddClickEvent(Bind(this, &SpaChoosePanel::onClosePaintingMgr));
  btnCloseSpa->AddClickEvent(Bind(this, &SpaChoosePanel::onCancelExitClick));
  btnCloseexit->AddClickEvent(Bind(this, &SpaChoosePanel::onCloseExitClick));
  exitButton->AddClickEvent(Bind(this, &SpaChoosePanel::onExitClick));
  // A tap on the popup's background cancels just as its close button does.
  spachuyuBG->AddClickEvent(Bind(this, &SpaChoosePanel::onCancelExitClick));
  spachuyuok->AddClickEvent(Bind(this, &SpaChoosePanel::onspachuyuok));
  HelpInfoManager::Instance().Regist(tipsButton);
  // The animator sits on the label's parent, the same object that OnShow hides and FullHint shows.
  _Animator = FullText->Source()->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::Animator>();
}

void SpaChoosePanel::HeaderTexts() {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const Game::LimitData& limits = store->_LimitData;
  // Taken posts against the limit, such as "2 / 5"; two labels show the same text.
  const std::string count =
      std::to_string(SpaMgr::Instance()->dicPosHand.size()) + " / " + std::to_string(limits.MaxHang);
  person->SetText(count);
  numtip->SetText(count);
  // The same ratio that FatigueRecover divides by 10000, here as a percentage: 2000 reads "20%".
  tipsspeed->SetText(std::to_string(GlobalDesignConfig::HangAddFatigueRatio / 100) + "%");
  const PlayerLevelConfig* level = PlayerLevelConfig::_()->GetData(store->PlayerLevel());
  tipspoint->SetText(std::to_string(level ? level->HangIntervalAddFavor : 0));
  // Seconds become whole hours, rounded down: 5400 shows as 1.
  const int hours = static_cast<int>(limits.MaxHangTime / 60.0 / 60.0);
  spatimetop->SetText(_ToI18nFormate("spa_top_time", hours));
}

void SpaChoosePanel::RefreshFoodList() {
  HeaderTexts();
  gridHero->SetData(SpaMgr::Instance()->GetSpaCardList(), 0);
}

// Sets up what OnHide takes down: the hub's spa mode and the gel event. The hint's object is
// hidden until FullHint has something to say.
void SpaChoosePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  RefreshFoodList();
  FullText->Source()->GetTransform()->Parent()->GetGameObject()->SetActive(false);
  HonJinGod::Instance()->RefreshSpa(HonJinConfigType::HonjinEventType_Spa);
  SetActiveUpdate(true);
  ZoomSpa(true);
  WorldEvent::RegisterEvent(kGelEvent, Bind(this, &SpaChoosePanel::updateShowerGel));
}

// The camera is not zoomed out here; the buttons that end the visit do that through Reset.
void SpaChoosePanel::OnHide() {
  CBBridgePanelBase::OnHide();
  WorldEvent::UnRegisterEvent(kGelEvent, Bind(this, &SpaChoosePanel::updateShowerGel));
  HonJinGod::Instance()->RefreshSpa(HonJinConfigType::HonjinEventType_None);
  SpaFadeOutPanel::OpenWin();
  CancelGuides();
}

// A cached panel goes through the whole of OnShow again, so its list is rebuilt and the gel event
// registered anew.
void SpaChoosePanel::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  OnShow();
}

void SpaChoosePanel::OnHideFromCache() {
  CBBridgePanelBase::OnHideFromCache();
  OnHide();
}

void SpaChoosePanel::OnDispose() {
  // Repeated from OnHide, so that the event holds no call into this panel after a disposal that
  // did not hide it first.
  WorldEvent::UnRegisterEvent(kGelEvent, Bind(this, &SpaChoosePanel::updateShowerGel));
  CancelGuides();
  CBBridgePanelBase::OnDispose();
}

// Cancels both steps of the exit guide without asking which one was reached.
void SpaChoosePanel::CancelGuides() {
  TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, "spaExitStep1");
  TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, "spaExitStep2");
}

void SpaChoosePanel::onUpdate() { Updategel(); }

void SpaChoosePanel::FullHint(const std::string& hint) {
  FullText->Source()->GetTransform()->Parent()->GetGameObject()->SetActive(true);
  FullText->SetText(hint);
  if (!_Animator) return;
  // Starting at time 0 makes a hint that follows another play from its beginning.
  _Animator->Play(engine::Animator::StringToHash(_Animator->NextState(0).name), 0, 0.0f);
}

// The portrait of a stay's start.

void SpaChoosePanel::Play(int heroid) {
  if (heroid < 0) return;
  const PaintingConfig* portrait = PaintingConfig::_()->GetData(PaintingMgr::HeroPaintingID(heroid), SceneType::Normal);
  const DialogConfig* dialog = portrait ? DialogConfig::_()->GetData(portrait->bathbegin) : nullptr;
  // All the early returns come before anything is hidden, so a heroine without a portrait row or
  // an opening dialogue leaves the choice as it was.
  if (!dialog) return;
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(heroid);
  const bool spaLook = hero && hero->UnlockSpa();
  ShowPart(enterspa, false);
  ShowPart(tips, false);
  ShowPart(btnClose, false);
  ShowPart(btnClosePaintingMgr, true);
  const Handle<PaintingMgr> painting = PaintingMgr::Instance();
  // Her spa look decides scene, dialogue and clothes together. dcend is handed over as the
  // callback; it starts the routine that brings back the parts hidden above.
  painting->ShowHeroPainting(heroid, spaLook ? SceneType::SPA : SceneType::Normal, spaLook ? dialog->id : -1,
                             spaLook ? "Clothes_B" : "Clothes_A", "", true, {}, 5, Bind(this, &SpaChoosePanel::dcend),
                             true, false, true);
  painting->SetTouchArea(11);
  // Stays off until _dis switches it on again after the banner.
  CBGameUIManager::Instance()->SetBillBoardActiveByScale(false);
  const HeroConfig* row = HeroConfig::_()->GetData(heroid);
  if (row && row->DefaultCard()) {
    if (const Handle<SoundManager> sound = SoundManager::Instance()) {
      sound->Recite(row->DefaultCard()->PinyinName, dialog->soundID, this, true);
    }
  }
}

/// The banner of a begun stay, then the choice again; it runs on the shared host, so that it ends even when the screen
/// is hidden meanwhile.
Routine SpaChoosePanel::_dis() {
  // Held by handle: the routine may outlive the panel.
  const Handle<SpaChoosePanel> panel = this;
  ShowPart(panel->spaStart, true);
  co_await engine::Seconds(kStartBanner);
  // Done before the panel is checked: the billboards belong to the shared UI and must come back
  // even if the panel is gone.
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->SetBillBoardActiveByScale(true);
  if (!panel) co_return;
  ShowPart(panel->enterspa, true);
  ShowPart(panel->tips, true);
  ShowPart(panel->btnClose, true);
  ShowPart(panel->spaStart, false);
}

void SpaChoosePanel::dcend(bool /*isInterrupted*/) {
  // However the portrait ended, by its close button or at the end of her line, its close button goes with it: left
  // standing over the choice's own, it would take the next tap and play the banner again.
  ShowPart(btnClosePaintingMgr, false);
  CoroutineMgr::Instance()->MyStartCoroutine(_dis());
}

// Calls dcend itself, so the close button leads to the banner and back to the choice just as the
// portrait's callback does.
void SpaChoosePanel::onClosePaintingMgr() {
  PaintingMgr::SafeClose();
  dcend(false);
}

// The shower gel's countdown.

void SpaChoosePanel::updateShowerGel(const CBEvent& /*e*/) {
  // Stays below zero when there is no gel data, which makes Updategel ask again on the next frame.
  _ddd = -1;
  const std::optional<Game::HangDoveData>& gel = SpaMgr::Instance()->_HangDoveData;
  if (!gel) return;
  // A start that lies ahead of the server's clock counts as no time elapsed, so the remainder
  // cannot exceed ActiveTime.
  const int64_t elapsed = std::max<int64_t>(PlayerResources::Instance()->CurServerTime() - gel->StartTime, 0);
  // With a start of 1000, an ActiveTime of 600 and a server time of 1250, 250 have elapsed and 350
  // remain.
  const int64_t remaining = gel->ActiveTime - elapsed;
  _ddd = static_cast<float>(remaining);
  ShowPart(daojishi, remaining >= 0);
  const ShowerGelConfig* row = gel->CurDoveId != -1 ? ShowerGelConfig::_()->GetData(gel->CurDoveId) : nullptr;
  // Without a gel in use, or without its row, the name and item keep what they last showed.
  if (!row) return;
  const ItemConfig* item = ItemConfig::_()->GetData(row->itemid);
  daojishiName->SetText(item ? item->Name() : "");
  UtilGame::CreateItem(daojishiItem, row->itemid, 0);
}

void SpaChoosePanel::Updategel() {
  // Frame time carries the countdown between two readings of the server's clock. Falling below
  // zero causes a new reading, and the time text is not written in that frame.
  _ddd -= Time::Delta();
  if (_ddd < 0) {
    updateShowerGel({});
    return;
  }
  daojishitime->SetText(UtilTime::GetMinutsAndSecondsString(static_cast<int>(_ddd), kTimeFormat));
}

// The way out.

void SpaChoosePanel::EnterSPaEnter() {
  // Undoes what EnterExitStatus switched and shows the choice again; the stay in _HangData is not
  // touched.
  ShowPart(enterspa, true);
  ShowPart(tips, true);
  ShowPart(exittop, false);
}

void SpaChoosePanel::EnterExitStatus(std::shared_ptr<SpaHangData> hd, bool brpc) {
  ShowPart(enterspa, false);
  ShowPart(tips, false);
  ShowPart(exittop, true);
  TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, "spaExitStep1");
  // Stored before onExitClick runs, which reads it to know whose preview to request.
  _HangData = std::move(hd);
  if (brpc) onExitClick();
  ShowPart(HairObj, _HangData && _HangData->_hd.EventState == Game::HeroEventType::HeroEventType_CleanHair);
}

void SpaChoosePanel::onExitClick(const CBEvent& /*e*/) {
  SpaMgr::Instance()->UnloadReady();
  // Asks for the preview alone; the stay is finished later, when onspachuyuok confirms it.
  if (_HangData) SpaOutProtocol::SendRPC(Bind(this, &SpaChoosePanel::SpaOutCallBack), _HangData->_hd.HeroID);
}

// The portrait's own screen; the buttons over her portrait stay as they are.
void SpaChoosePanel::ShowPaintingPanel(bool shown) {
  if (const Handle<ICBPanel> portrait = CBGameUIManager::Instance()->GetPanel("PaintingPanel"))
    portrait->Source()->SetActive(shown);
}

void SpaChoosePanel::SpaOutCallBack(const std::optional<Game::HangTryData>& data) {
  // The reply may arrive after the player has left the exit view, which clears the stay; the popup
  // then stays closed.
  if (!_HangData) return;
  ShowPart(enterspa, false);
  ShowPart(tips, false);
  ShowPart(spachuyu, true);
  TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, "spaExitStep2");
  CBGameUIManager::Instance()->ResetPaintingLayer(Source(), -5);
  // Hidden while the popup is up; both confirming and cancelling show it again.
  ShowPaintingPanel(false);
  const int64_t d = SpaMgr::Instance()->GetDuring(*_HangData);
  during->SetText(UtilNorra::TimeDuarationFormatString(static_cast<int>(d), 5));
  const std::shared_ptr<Hero> hero = PlayerResources::Instance()->GetHero(_HangData->_hd.HeroID);
  ShowSpaPicture(Viewport, hero.get());
  // A refused preview brings no gains: the two lines keep what they last showed.
  if (data) {
    favorvalueadd->SetText("+" + std::to_string(data->FavorAdd));
    // The favor comes from the reply, but the fatigue is the panel's own estimate from the length
    // of the stay.
    pilaovalueadd->SetText(std::to_string(FatigueRecover(hero.get(), static_cast<int>(d))));
  }
  shorttime->SetText(ToI18n("LOCK_SHORT_TIME"));
  // The short-stay note includes the limit itself: at an interval of 300 it shows for 300 seconds
  // and not for 301.
  ShowPart(shorttime, d <= GlobalDesignConfig::HangRefreshInterval());
}

void SpaChoosePanel::onspachuyuok() {
  ShowPart(spachuyu, false);
  // SpaOutCallBack switched the portrait's object off; it is switched on again before its window
  // is closed.
  ShowPaintingPanel(true);
  CBGameUIManager::Instance()->CloseWindow("PaintingPanel");
  // Must come before ExitExitStatus, which drops the stay that is passed here.
  if (_HangData) SpaMgr::Instance()->NWDn(_HangData->_hd);
  ExitExitStatus();
  Reset(nullptr);
}

// Keeps _HangData, so the exit button can ask for a new preview of the same stay.
void SpaChoosePanel::onCancelExitClick(const CBEvent& /*e*/) {
  ShowPart(exittop, true);
  ShowPart(spachuyu, false);
  ShowPaintingPanel(true);
}

// Leaves the exit view without finishing the stay: NWDn is not called on this path.
void SpaChoosePanel::onCloseExitClick(const CBEvent& /*e*/) {
  SpaMgr::Instance()->PaintingCallback(true);
  Reset(nullptr);
  ExitExitStatus();
}

// The common end of confirming and closing. It does not bring the choice's parts back;
// EnterSPaEnter does that.
void SpaChoosePanel::ExitExitStatus() {
  ShowPart(spachuyu, false);
  ShowPart(exittop, false);
  _HangData = nullptr;
}

void SpaChoosePanel::Reset(Action<bool> /*cb*/) { ZoomSpa(false); }

void SpaChoosePanel::onCloseClick() {
  SpaMgr::Instance()->UnloadReady();
  Close();
  Reset(nullptr);
  // The spa's own window is opened last, after this panel has been told to close and the camera to
  // zoom out.
  CBGameUIManager::Instance()->OpenWindow(kSpaWindow);
}

}  // namespace vorda
