/*
 * Runs the dojo window and the result view inside it. Ending a stay takes two steps: the window
 * stores the card's id in FinishCardUID and a handler in pendingAction and sends DojoFinish, then
 * ShowResult matches the answer to that card and hands it to the handler. Breaking a stay off
 * first asks through quitPanel, while collecting a finished one sends at once; both can end in
 * BigsuccessPanel, which fills in the heroine, the skill and the spoken line. The journal counter
 * is read afresh from the player's items whenever the window is shown or refreshed.
 */
#include "features/dojo/dojo1_panel.h"

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/time/util_time.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/anim/animator.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/dojo/dojo_mgr.h"
#include "features/dojo/exppool_panel.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/screens/hon_jin_journal_panel.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/portraits.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"
#include "ui/widgets/animation/animator_event.h"

namespace vorda {
namespace {

/// The home-base activity points that the journal counts.
constexpr int kJournalItem = 15;
constexpr int kJournalFull = 100;

std::shared_ptr<Card> OwnedCard(int carduid) { return PlayerResources::Instance()->GetCard(carduid); }

Handle<Transform> Part(const Handle<Transform>& parent, std::string_view name) {
  return parent ? ExtentionNorra::FindTransform(parent->GetGameObject(), name) : nullptr;
}

// A missing parent or child is passed over, but a child that is found must carry a Text component,
// since that is not checked.
void SetChildText(const Handle<Transform>& parent, std::string_view name, const std::string& text) {
  if (const Handle<Transform> child = Part(parent, name))
    child->GetGameObject()->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

// What a stay brought.

void BigsuccessPanel::OnReady() {
  CBView::OnReady();
  endclick->AddClickEvent(Bind(this, &BigsuccessPanel::onCloseClick));
}

void BigsuccessPanel::onCloseClick() { Source()->SetActive(false); }

void BigsuccessPanel::Show(const Game::DojoFinishResult& data, bool b) {
  const std::shared_ptr<Card> card = OwnedCard(data.CardUID);
  // The result names the card only by its id, so without the card there is no configuration to
  // draw from and nothing on the view changes.
  if (!card) return;
  const CardConfig& config = *card->config;
  // Her own painting, numbered as she is, at the placing of her card's. A painting without its placing row stands at
  // its own size.
  const HonjinAssConfig* placing = HonjinAssConfig::_()->GetData(config.PaintingID());
  UtilGame::SetCharater(lihui, config.HeroId, placing ? placing->Common_Scale : 1, placing ? placing->ScreenRatio : 1,
                        "", SceneType::Normal);
  ShowSP(data);
  ShowDlg(data, b, false);
  // Breaking off outranks a critical result: a stay that was both gets the break title.
  const char* title = b ? "UIMain/Txt/dojo_break" : data.Critical ? "UIMain/Txt/dojo_suc" : "UIMain/Txt/dojo_bug_suc";
  UtilGame::ShowImage(result, title);
  // Going from level 3 to 4, the view first speaks its ordinary or critical line, and the level-up
  // line replaces it when the timer fires. The lambda holds its own copy of the result, because
  // the caller's reference may be gone by then.
  if (data.OldLevel < data.CurrentLevel) {
    UtilGame::DOTimer(1, Bind(this, [this, data, b] { ShowDlg(data, b, true); }));
  }
}

void BigsuccessPanel::ShowSP(const Game::DojoFinishResult& data) {
  const SkillConfig* skill = SkillConfig::_()->GetData(data.SkillID);
  if (!skill) return;
  SetChildText(SP, "name", skill->Name());
  if (const Handle<Transform> icon = Part(SP, "texSpicon")) {
    UtilGame::ShowImage(icon->GetGameObject()->GetComponent<engine::Image>(), skill->icon);
  }
  // With level 4, 120 experience and 30 gained, the fields read 4, 120 and +30. They show the new
  // level at once, even while the level-up line is still to come.
  SetChildText(SP, "lv", std::to_string(data.CurrentLevel));
  SetChildText(SP, "exp", std::to_string(data.CurrentExp));
  SetChildText(SP, "addexp", "+" + std::to_string(data.AddExp));
}

// The name is written before the painting and the dialog are looked up, so a failed lookup still
// names the heroine but leaves the earlier line standing and plays no sound.
void BigsuccessPanel::ShowDlg(const Game::DojoFinishResult& data, bool /*b*/, bool lv) {
  const std::shared_ptr<Card> card = OwnedCard(data.CardUID);
  if (!card) return;
  const CardConfig& config = *card->config;
  SetChildText(Dlg, "txtDlgname", config.HeroName());
  const PaintingConfig* painting = PaintingConfig::_()->GetData(config.PaintingID(), SceneType::Normal);
  if (!painting) return;
  // The level-up call ignores Critical, so a critical stay that gained a level speaks dojobigdone
  // first and dojodonelvup second.
  const int dialogID = lv ? painting->dojodonelvup : data.Critical ? painting->dojobigdone : painting->dojodone;
  const DialogConfig* dialog = DialogConfig::_()->GetData(dialogID);
  if (!dialog) return;
  SetChildText(Dlg, "txtDlgCOnent", dialog->Text());
  if (const Handle<SoundManager> sound = SoundManager::Instance()) {
    sound->Recite(config.IntrinsicPinyinName(), dialog->soundID, this, lv);
  }
}

// The window.

int Dojo1Panel::GetLayout() const { return 1500; }

void Dojo1Panel::OnReady() {
  CBBridgePanelBase::OnReady();
  closeButton->AddClickEvent(Bind(this, &Dojo1Panel::onExitClick));
  btnExp->AddClickEvent(Bind(this, &Dojo1Panel::onExpClick));
  btnOK->AddClickEvent(Bind(this, &Dojo1Panel::onOKClick));
  btnCancel->AddClickEvent(Bind(this, &Dojo1Panel::onCancelClick));
  btnJournal->AddClickEvent(Bind(this, &Dojo1Panel::onJournal));
  const Handle<GameObject> fullTextHolder = FullText->Source()->GetTransform()->Parent()->GetGameObject();
  _Animator = fullTextHolder->GetComponent<engine::Animator>();
  fullTextHolder->SetActive(false);
  HelpInfoManager::Instance().Regist(btnHelp);
  // The box's close control is found by name and wrapped as a button here. It shares the cancel
  // handler, so closing the box also goes through ResumeHome.
  if (const Handle<Transform> close = Part(quitPanel, "quitPanelclose")) {
    AddView<CBBridgeButton>(close->GetGameObject())->AddClickEvent(Bind(this, &Dojo1Panel::onCancelClick));
  }
}

void Dojo1Panel::onActive() {
  CBBridgePanelBase::onActive();
  CBGameUIManager::Instance()->ResetEffectLayer(btnJournal->Source(), 1, true);
}

void Dojo1Panel::OnShow() {
  CBBridgePanelBase::OnShow();
  UpdateJournal();
  HonJinGod::Instance()->currentJounel = rfmJournal;
}

void Dojo1Panel::UpdateJournal() {
  const int points = PlayerResources::Instance()->GetItemCount(kJournalItem);
  // The count is not capped: 99 points read 99/100 with imgJournal showing, 100 switch over to
  // rfmJournal, and 130 would read 130/100.
  txtJournal->SetText(Format("{0}/100", points));
  imgJournal->GetGameObject()->SetActive(points < kJournalFull);
  rfmJournal->GetGameObject()->SetActive(points >= kJournalFull);
}

void Dojo1Panel::RefreshJournal() {
  aniJournal->RePlay("txtjoural");
  UpdateJournal();
}

void Dojo1Panel::onJournal() {
  if (const Handle<HonJinJournalPanel> journal = CBGameUIManager::Instance()->OpenWindow<HonJinJournalPanel>()) {
    journal->ReFresh();
  }
}

void Dojo1Panel::onExpClick(const CBEvent& /*e*/) {
  if (PlayerResources::Instance()->IsStatusLocked(FunctionID::FunctionID_ExpPool)) {
    PopTipsPanel::Show(ToI18n("exppool_desc_lock"), nullptr);
    return;
  }
  // The window goes while the pool is open, and the pool's way back opens it again: left open below the full-screen
  // pool, its buttons would draw over the pool's and take their taps, the pool's way back among them.
  GotoPanel<ExppoolPanel>();
}

void Dojo1Panel::onExitClick(const CBEvent& /*e*/) {
  // Out through the dojo's door, into the shrine.
  HonJinGod::Instance()->GotoHonJin(HonJinTopology::threegods, nullptr, nullptr, true);
}

// Nothing goes to the server yet: the card's id waits in FinishCardUID until onOKClick has
// SendFinish read it.
void Dojo1Panel::OpenQuitPanel(int carduid) {
  SetChildText(quitPanel, "Text", ToI18n("Dojo_Break"));
  quitPanel->GetGameObject()->SetActive(true);
  FinishCardUID = carduid;
}

// The handler is stored before the request goes out, so that the answer finds it in place. The box
// stays up until QuitPanelAction hides it, while the home base resumes without waiting for the
// answer.
void Dojo1Panel::onOKClick(const CBEvent& /*e*/) {
  _QuitPanelAction = Bind(this, &Dojo1Panel::QuitPanelAction);
  pendingAction = _QuitPanelAction;
  SendFinish();
  ResumeHome();
}

void Dojo1Panel::onCancelClick(const CBEvent& /*e*/) {
  quitPanel->GetGameObject()->SetActive(false);
  ResumeHome();
}

void Dojo1Panel::ResumeHome() {
  if (const Handle<HonJinManager> home = HonJinManager::_) home->Run();
  HonJinGod::Instance()->EndRun();
}

void Dojo1Panel::OpenSuccess(int carduid) {
  FinishCardUID = carduid;
  _SuccessPanelAction = Bind(this, &Dojo1Panel::SuccessPanelAction);
  pendingAction = _SuccessPanelAction;
  SendFinish();
}

// Breaking off and collecting send the same request with the same arguments; what tells them apart
// afterwards is the handler in pendingAction.
void Dojo1Panel::SendFinish() {
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::DojoFinish, FinishCardUID, true);
}

void Dojo1Panel::ShowResult(const Game::DojoFinishResult& data) {
  // An answer for another card is dropped and leaves the stored handler waiting for its own.
  if (data.CardUID != FinishCardUID) return;
  // The exchange empties pendingAction before the handler runs, so a stored handler takes one
  // result, and one stored during that call would not be wiped.
  std::exchange(pendingAction, nullptr)(data);
}

void Dojo1Panel::QuitPanelAction(const Game::DojoFinishResult& data) {
  quitPanel->GetGameObject()->SetActive(false);
  // A stay broken off before it earned experience gets a short tip, and the result view stays
  // shut.
  if (data.AddExp == 0) {
    TipsToolPanel::Show(ToI18n("Dojo_Break_R"), -1);
    return;
  }
  bugsuccessPanel->Source()->SetActive(true);
  bugsuccessPanel->Show(data, true);
}

void Dojo1Panel::SuccessPanelAction(const Game::DojoFinishResult& data) {
  bugsuccessPanel->Source()->SetActive(true);
  bugsuccessPanel->Show(data, false);
}

}  // namespace vorda
