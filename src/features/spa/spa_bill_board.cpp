/*
 * Draws the face of one spa slot and keeps it over its post. SetStatus() takes in a new state: it
 * clears the old parts and effect, stores the slot and lets RefreshSPABB() choose what to show
 * from the lock, the state and whether the spa and its milk mode are on. RefreshMilkHud() redraws
 * the bar and markers for the milk mode on its own. OnFrame() carries the board along with its
 * anchor, and a tap either readies the post or opens the locked tip, whose panel is at the end.
 */
#include "features/spa/spa_bill_board.h"

#include <charconv>

#include "assets/asset_bundle_manager.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/text/utf16.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/math.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/guide/guide_manager.h"
#include "features/spa/spa_mgr.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/bridges/image_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::CardHangOP;

constexpr char kGuideKey[] = "spa_start";
constexpr int kEffectOrder = 1000;

void Show(const Handle<GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void TellGuide(std::string_view event, const Handle<GameObject>& button) {
  if (GuideManager::IsGuideOver()) return;
  WorldEvent::Dispatcher(event,
                         Any(GuideManager::GuideTrigger(GuideManager::TriggerType::InitOver, kGuideKey, button)));
}

}  // namespace

void SpaBillBoard::SetStatus(Game::CardHangOP sss, std::shared_ptr<SpaHangData> spaHangData) {
  // The same board can be given a status many times. Taking the handlers off first keeps one tap
  // from being heard twice.
  UnReg();
  Reg();
  // UIEffect() ignores a path equal to the last one, so clearing it here makes the refresh below
  // build the effect afresh.
  UIEffect("");
  HideAll();
  _CardHangOP = sss;
  m_SpaHangData = std::move(spaHangData);
  if (slott) slott->GetGameObject()->SetActive(false);
  RefreshSPABB();
}

void SpaBillBoard::HideAll() {
  for (const Handle<GameObject>& part : {newbt, lockbt, processBg, hair, heart, milk, xinffect}) Show(part, false);
}

void SpaBillBoard::RefreshSPABB() {
  const bool milkMode = SpaMgr::Instance()->IsEnterSpaMilk();
  const bool idle = _CardHangOP == HangOP_None || _CardHangOP == HangOP_Finish;
  if (HonJinGod::Instance()->IsSpa()) {
    // Despite its name, `_islock` is true for an open post: IsUnLock() returns it unchanged. This
    // branch is the locked one.
    if (!_islock) {
      Show(lockbt, true);
      UIEffect(path_sceneeffect_spa_hotquanyan);
      return;
    }
    if (idle) {
      UIEffect(path_sceneeffect_spa_quanyan);
      ShowProcess();
    } else if (_CardHangOP == HangOP_Ready) {
      Show(newbt, true);
      TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, newbt);
    } else {
      ShowProcess();
    }
    // ShowProcess() returns at once outside the milk mode and RefreshHud() returns at once inside
    // it, so no more than one of them draws.
    RefreshHud();
    return;
  }
  UIEffect("");
  if (!_islock) return;
  if (idle) UIEffect(path_sceneeffect_spa_quanyan);
  if (!milkMode) {
    HideHud();
    RefreshHud();
  }
}

std::shared_ptr<Hero> SpaBillBoard::SlotHero() {
  if (!m_SpaHangData) return nullptr;
  // The lookup is repeated when the slot's heroine changes, say from id 12 to 15, and also while
  // the last lookup gave nothing, so a hero that arrives later is still found.
  if (!m_Hero || m_SpaHangData->_hd.HeroID != m_heroID) {
    m_heroID = m_SpaHangData->_hd.HeroID;
    m_Hero = PlayerResources::Instance()->GetHero(m_heroID);
  }
  return m_Hero;
}

void SpaBillBoard::ShowProcess() {
  if (!SpaMgr::Instance()->IsEnterSpaMilk() || !m_SpaHangData) return;
  const std::shared_ptr<Hero> hero = SlotHero();
  Show(processBg, true);
  if (hero) GaidenCenter::HeroFatigueStyle(*hero, textValue, process, processImg);
}

void SpaBillBoard::RefreshHud() {
  if (SpaMgr::Instance()->IsEnterSpaMilk() || !m_SpaHangData) return;
  const Game::HangData& record = m_SpaHangData->_hd;
  const bool hairWash = record.EventState == Game::HeroEventType::HeroEventType_CleanHair;
  Show(milk, false);
  // The hair wash wins: a lucky slot that is also washing hair shows `hair` and not `heart`.
  Show(heart, record.LuckyState && !hairWash);
  Show(hair, hairWash);
}

void SpaBillBoard::HideHud() { Show(processBg, false); }

void SpaBillBoard::RefreshMilkHud() {
  if (!SpaMgr::Instance()->IsEnterSpaMilk()) {
    Show(milk, false);
    Show(xinffect, false);
    return;
  }
  if (!m_SpaHangData) return;
  Show(heart, false);
  Show(hair, false);
  const std::shared_ptr<Hero> hero = SlotHero();
  Show(processBg, true);
  if (!hero) return;
  GaidenCenter::HeroFatigueStyle(*hero, textValue, process, processImg);
  // Fatigue over a cap of 0 is infinite, and shows the milk as any other share above 0. No fatigue over a cap of 0 is
  // no number, neither above 0 nor 0, and leaves the marker as it is.
  const float ratio = static_cast<float>(hero->Fatigue) / static_cast<float>(hero->FatigueMax);
  if (ratio > 0) {
    Show(milk, true);
  } else if (ratio == 0) {
    Show(milk, false);
  }
}

void SpaBillBoard::UIEffect(const std::string& respath) {
  // Repeated refreshes with the same path leave the running effect alone instead of restarting it.
  if (respath == _lstrespath) return;
  if (_instance) engine::Destroy(_instance);
  _instance = nullptr;
  // Noted before the load, so a missing anchor or prefab is not tried again on each refresh, but
  // only after the path has changed or been cleared.
  _lstrespath = respath;
  if (respath.empty() || !bindobj) return;
  _instance = AssetBundleManager::Instance()->InstantiatePrefab(respath);
  if (!_instance) return;
  _instance->GetTransform()->SetParent(bindobj->GetTransform(), false);
  _instance->GetTransform()->SetLocalPosition(Vector3(0));
  ExtentionBase::ChangeLayersRecursively(_instance->GetTransform(), "ParaLLax");
  if (const Handle<EffectGroup> group = _instance->GetComponent<EffectGroup>()) {
    group->RunTimeSetting(kEffectOrder, GetTransform()->Position().z);
  }
}

void SpaBillBoard::Reg() {
  if (newbt) CEventTouchDistrubtion::RegisterClickEvent(newbt, Bind(this, &SpaBillBoard::TouchDown));
  if (lockbt) CEventTouchDistrubtion::RegisterClickEvent(lockbt, Bind(this, &SpaBillBoard::TouchDownLock));
}

void SpaBillBoard::UnReg() {
  if (newbt) CEventTouchDistrubtion::UnRegisterClickEvent(newbt, Bind(this, &SpaBillBoard::TouchDown));
  if (lockbt) CEventTouchDistrubtion::UnRegisterClickEvent(lockbt, Bind(this, &SpaBillBoard::TouchDownLock));
}

void SpaBillBoard::OnFrame() { RefreshPos(); }

void SpaBillBoard::RefreshPos() {
  if (bindobj) SetPos(bindobj->GetTransform()->Position());
}

void SpaBillBoard::SetPos(Vector3 wpos) {
  const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance();
  const Handle<engine::Camera> camera = controller ? controller->GameCamera() : nullptr;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<engine::Camera> uiCamera = ui ? ui->UICamera() : nullptr;
  // Without both cameras the board stays where it was last placed.
  if (!camera || !uiCamera) return;
  Vector3 screen = camera->WorldToScreenPoint(wpos);
  // The anchor goes from the scene to the screen and from there into the UI camera's world. The
  // depth is dropped on the way in, and again on the result so that the board lies at z 0.
  screen.z = 0;
  Vector3 onUi = uiCamera->ScreenToWorldPoint(screen);
  onUi.z = 0;
  GetTransform()->SetPosition(onUi);
}

void SpaBillBoard::EnableSpa(bool flag) {
  // The object itself stays active, so it keeps following its anchor, and hiding it this way does
  // not run OnDisable(), which would cancel the guide step.
  if (_Canvas) _Canvas->SetEnabled(flag);
  ExtentionBase::ChangeLayersRecursively(GetTransform(), flag ? "UI" : "MahattenDebug");
}

void SpaBillBoard::SDAgentVisible(bool /*show*/) { RefreshSPABB(); }

void SpaBillBoard::Remove() {}

void SpaBillBoard::TouchDown(Handle<GameObject> /*selection*/) {
  // The object's name is the post's number, so whoever creates the board must name it that way.
  // "3" readies post 3; "3a" stops before the end of the name and is ignored.
  const std::string& name = GetGameObject()->Name();
  int post = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), post);
  if (error == std::errc() && end == name.data() + name.size()) SpaMgr::Instance()->Hang_Up_Ready(post);
}

void SpaBillBoard::TouchDownLock(Handle<GameObject> /*selection*/) { SpaLockTipsPanel::Show(); }

void SpaBillBoard::OnDisable() { TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, newbt); }

// SpaLockTipsPanel

int SpaLockTipsPanel::GetLayout() const { return 1000; }

void SpaLockTipsPanel::Show() {
  const Handle<SpaLockTipsPanel> tip = CBGameUIManager::Instance()->OpenWindow<SpaLockTipsPanel>(false, true);
  if (tip) tip->ToolText(ExtentionNorra::ToI18n("LOCK_SPA"));
}

void SpaLockTipsPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  screenBtn->AddClickEvent(Bind(this, &SpaLockTipsPanel::onClose));
  // Read before ToolText() first changes the width, so it stays the template's own and serves as
  // the lower limit for later texts.
  defaultWidth = message->GetWidth();
}

void SpaLockTipsPanel::onClose() { Close(); }

// Sizes the tip to its text. With a template width of 300, a screen of 1080 and a font size of 24,
// 10 characters want 240 and get 300, 20 get their 480, and 60 want 1440 and get 1080.
void SpaLockTipsPanel::ToolText(const std::string& msg) {
  message->SetText(msg);
  // A character takes the room of the font's size, in the units of the text's own characters.
  const float wanted = static_cast<float>(Utf16::FromUtf8(msg).size() * message->FontSize());
  // On a screen narrower than the template a long text takes the screen's width, a short one the template's.
  const float width = engine::Clamp(wanted, defaultWidth, Screen::Size().x);
  message->SetWidth(width);
  bg->GetRectTransform()->SetSizeDelta({width, bg->GetRectTransform()->SizeDelta().y});
}

}  // namespace vorda
