/*
 * Keeps a chibi's billboard in place on the UI: it projects points of the scene through a scene
 * camera and back through the UI camera to set the board, its touch box and its speech bubble.
 * Refresh binds the chibi and the root to follow, and until then the placing methods do nothing.
 * OnFrame moves the board and the box while a home scene is active; the bubble is placed only by
 * UpdateMatrix, Enable and SetBubble. Taps that pass the checks in TouchDown go to the manager and
 * then to the callback given to Refresh.
 */
#include "home/hub/honjin_bill_board.h"

#include <algorithm>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/sd_configs.h"
#include "design/home/task_configs.h"
#include "design/interface/guide_events.h"
#include "design/stories/story_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_nav_mesh_agent.h"
#include "home/chibi/task_agent.h"
#include "home/hub/hon_jin_manager.h"
#include "home/hub/smooth_damp.h"
#include "home/walk/path_finding.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr float kBubbleMaxSpeed = 1000;
/// How wide a chibi's touch box is, in world units.
constexpr float kTouchWidth = 1;

// This and SceneCamera may return null; Project then yields no point, and callers leave things
// where they last stood.
Handle<engine::Camera> Camera2D() {
  const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance();
  return controller ? controller->GameCamera() : nullptr;
}

Handle<engine::Camera> SceneCamera() {
  const Handle<HonJinManager> manager = HonJinManager::_;
  return manager ? manager->ControllerCamera() : nullptr;
}

/// Where `camera` shows `world`, as a point in the world of the UI camera; with `flat` on the screen's plane.
std::optional<Vector3> Project(const Handle<engine::Camera>& camera, Vector3 world, bool flat) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<engine::Camera> uiCamera = ui ? ui->UICamera() : nullptr;
  if (!camera || !uiCamera) return std::nullopt;
  Vector3 screen = camera->WorldToScreenPoint(world);
  // The depth is dropped both before and after the conversion, so the point lies at z 0; without
  // flat the depth from the scene camera is carried through.
  if (flat) screen.z = 0;
  Vector3 onUi = uiCamera->ScreenToWorldPoint(screen);
  if (flat) onUi.z = 0;
  return onUi;
}

// True only while the tutorial is running and the billboards are shown, so a trigger is not sent
// for a hidden board.
bool GuideWaits() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return !engine::Global<PlayerPorts>().isTutorialOver() && ui && ui->IsBillBoardActive();
}

std::string Green(const std::string& value) { return ExtentionBase::ToColor(value, "green"); }

bool StoryShown() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui && ui->GetPanel("StoryPanel");
}

}  // namespace

// Counts in half-widths, two to a full-width character: "Hi?" gives 1 + 1 + 2 = 4, and a
// three-byte character followed by "a" gives 3. A stray continuation byte advances by one, so the
// loop always ends, and a character cut off at the end only carries the index past the size.
std::int64_t HonjinBillBoard::getStringLength(std::string_view str) {
  std::int64_t units = 0;
  for (std::size_t i = 0; i < str.size();) {
    const auto lead = static_cast<unsigned char>(str[i]);
    // A character outside ASCII is one "?" however many bytes it takes, and a "?" counts twice.
    const std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    units += lead < 0x80 && lead != '?' ? 1 : 2;
    i += bytes;
  }
  return units;
}

// Life.

void HonjinBillBoard::OnCreate() { _trans = GetTransform(); }

void HonjinBillBoard::OnFirstFrame() {
  if (startTrans) {
    CEventTouchDistrubtion::RegisterClickEvent(startTrans->GetGameObject(), Bind(this, &HonjinBillBoard::TouchDown));
  }
  // If the tutorial is not ready for it yet, OnFrame tries again on later frames.
  if (GuideWaits()) RaiseGuideTrigger();
}

void HonjinBillBoard::OnFrame() {
  // A story over the base ignores taps on the chibis, and the portrait that it shows must get them.
  if (_BC) _BC->SetEnabled(!StoryShown());
  // The touch box above is switched even when no home scene is active; everything below waits for
  // one.
  if (!HonJinManager::SafeGetActive()) return;
  SetPos();
  UpdatePeak();
  // The flag is a one-time request: it is cleared as it is read, and the bubble is laid out again
  // with the text it already has. A missing or empty label hides the bubble.
  if (std::exchange(_bupdatebubble, false)) {
    const Handle<engine::Text> label = BubbleLabel();
    SetBubble(label ? label->GetText() : "");
  }
  UpdateSlott();
  if (!_hasTriggerGuideEvent && GuideWaits()) RaiseGuideTrigger();
}

void HonjinBillBoard::OnDestroy() {
  if (startTrans) {
    CEventTouchDistrubtion::UnRegisterClickEvent(startTrans->GetGameObject(), Bind(this, &HonjinBillBoard::TouchDown));
  }
  // The withdrawal is sent whether or not a trigger was raised, but not once the tutorial is over.
  if (engine::Global<PlayerPorts>().isTutorialOver()) return;
  WorldEvent::Dispatcher(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT,
                         Any(GuideTrigger(GuideEnums::TriggerType::InitOver, GetGameObject()->Name())));
}

void HonjinBillBoard::RaiseGuideTrigger() {
  // Set before the event goes out, so that OnFrame does not raise the trigger a second time.
  _hasTriggerGuideEvent = true;
  WorldEvent::Dispatcher(EventConfig::GUIDE_TRIGGER_EVENT,
                         Any(GuideTrigger(GuideEnums::TriggerType::InitOver, GetGameObject()->Name())));
}

// Binding.

void HonjinBillBoard::Refresh(Handle<SDAgent> pos, Handle<Transform> root, float /*lasttime*/,
                              Action<Handle<SDAgent>> click) {
  _Sda = pos;
  _Root = root;
  // An empty callback keeps the earlier one, so binding again without a click does not remove it.
  if (click) clickA = std::move(click);
  RefreshLockTip();
  RefreshDebugText();
}

void HonjinBillBoard::RefreshLockTip() {
  const Handle<GameObject> tips = GetGameObject()->FindChild("tips");
  if (!tips) return;
  // Hidden first, so each early return below leaves the tip off, including when the board passes
  // from a locked story to another chibi.
  tips->SetActive(false);
  if (!_Sda || !_Sda->_HJEvent || _Sda->_HJEvent->EventType != HonJinConfigType::HonjinEventType_MainStory) return;
  const PlayerResources& player = *PlayerResources::Instance();
  const StoryConfig* next = player.NextMainStory();
  // The tip shows only while the next story's level is above the player's: a story at level 12
  // shows it to a player at 10 and not to one at 12.
  if (!next || next->level <= player.PlayerLevel()) return;
  tips->SetActive(true);
  if (const Handle<GameObject> text = tips->FindChild("tipsText")) {
    if (const auto label = text->GetComponent<engine::Text>()) {
      label->SetText(_ToI18nFormate("mainStoryLockedTips", next->level));
    }
  }
}

void HonjinBillBoard::RefreshDebugText() {
  const bool debug = PlayerResources::Instance()->IsHonjinDebug();
  if (slott) slott->GetGameObject()->SetActive(debug);
  // The walk's label is only ever hidden here; it shows as its template has it.
  if (!debug && slotruntime) slotruntime->GetGameObject()->SetActive(false);
  // The label's text is left stale when debugging is off, which does not show because the label
  // was hidden above.
  if (!debug || !slott || !_Sda || !_Sda->_HJEvent) return;
  const HonJinSDCfg& event = *_Sda->_HJEvent;
  std::string text;
  if (const HeroConfig* hero = HeroConfig::_()->GetData(event.HeroID)) text += hero->HeroName + "\n";
  text += "HonjinID:" + _Sda->ToString() + "\n";
  if (const SDConfig* sdc = _Sda->_SDCharacter()) text += Format("Sdc:{0}\n", sdc->id);
  text += "EventType:" + engine::EnumName(event.EventType) + "\n";
  text += "pd:" + event.EventID + "\n";
  text += Format("position:{0}\n", event.birthPost);
  if (event.point) text += "point:" + TiledExtension::PointToString(*event.point) + "\n";
  // An event id that is not a number, or names no task, simply leaves out the stage line.
  if (const auto taskId = TryParse<int>(event.EventID)) {
    if (const TaskConfig* task = TaskConfig::_()->GetData(*taskId)) {
      text += Format("getxmlstageid:{0}\n", task->GetXmlIdStageID);
    }
  }
  slott->SetText(text);
}

// Placing.

void HonjinBillBoard::SetPos() {
  // Without a root the board stays where it is; the position comes from the 2D controller's
  // camera, not from the manager's.
  if (!_Root) return;
  if (const auto at = Project(Camera2D(), _Root->Position(), true)) _trans->SetPosition(*at);
}

// Projects the chibi's feet and the top of its head, raised by any task marker, and makes the box
// span the two. With a scale of 0.01 and projected heights of 1 and 3, the box is 200 high and 100
// wide.
void HonjinBillBoard::UpdatePeak() {
  if (!_Sda || !_BC) return;
  const Vector3 feet = _Sda->GetTransform()->Position();
  const Vector2 marker = _Sda->_TaskAgent ? _Sda->_TaskAgent->TaskOffset() : Vector2(0);
  const Vector3 top = feet + _Sda->peakheightoffset + Vector3(marker, 0);
  const auto y0 = Project(SceneCamera(), feet, false);
  const auto y1 = Project(SceneCamera(), top, false);
  if (!y0 || !y1) return;
  // The box is in the billboard's units, of which a screen taller than the reference fits more to a world unit.
  const Vector3 scale = _BC->GetTransform()->WorldScale();
  // A scale of zero, such as Enable gives a hidden board, would divide by zero, so the last box is
  // kept.
  if (scale.x <= 0 || scale.y <= 0) return;
  const float height = (y1->y - y0->y) / scale.y;
  _BC->size = Vector3(kTouchWidth / scale.x, height, 0);
  // Centred at half its height, so the box stands on the board's origin rather than straddling it.
  _BC->center = Vector3(0, height * 0.5f, 0);
}

void HonjinBillBoard::UpdateSlott() {
  // The debug state is read on each call, so the text stops updating as soon as debugging is
  // switched off.
  if (!_Sda || !slotruntime || !PlayerResources::Instance()->IsHonjinDebug()) return;
  const Handle<SDNavMeshAgent> walk = _Sda->GetComponent<SDNavMeshAgent>();
  if (!walk) return;
  const Point wander = walk->randowWalk.value_or(Point{});
  const std::string target = walk->TargetCell() ? TiledExtension::PointToString(*walk->TargetCell()) : "";
  slotruntime->SetText("randowmwalk:" + Green(Format("{0}", wander.x)) + "," + Green(Format("{0}", wander.y)) + "\n" +
                       "targetPoint:" + Green(target) + "\n" + "path:" + Green(walk->GetPathDes()));
}

// Does the work of OnFrame at once, without asking whether a home scene is active, and also places
// the bubble. fixpos comes last because its place at the head is meant to replace the one from
// UpdateBubblePos.
void HonjinBillBoard::UpdateMatrix() {
  SetPos();
  UpdatePeak();
  if (std::exchange(_bupdatebubble, false)) {
    const Handle<engine::Text> label = BubbleLabel();
    SetBubble(label ? label->GetText() : "");
  }
  UpdateSlott();
  UpdateBubblePos();
  fixpos();
}

void HonjinBillBoard::Order(int o) {
  if (_Canvas) _Canvas->SetSortingOrder(o);
}

void HonjinBillBoard::Enable(bool flag) {
  // Hiding by scale leaves the object active, so its frame updates go on and it is up to date when
  // shown again.
  _trans->SetLocalScale(Vector3(flag ? 1 : 0));
  UpdateBubblePos();
  fixpos();
}

void HonjinBillBoard::SDAgentVisible(bool show) {
  // Only the drawing is switched; the touch box and the bubble's own active state stay as they
  // are.
  if (_Canvas) _Canvas->SetEnabled(show);
}

// The bubble.

Handle<engine::Text> HonjinBillBoard::BubbleLabel() const {
  const Handle<Transform> value = _Bubble ? _Bubble->Find("bubble/value") : nullptr;
  return value ? value->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

void HonjinBillBoard::SetBubble(const std::string& content) {
  if (!_Bubble) return;
  if (content.empty()) {
    _Bubble->GetGameObject()->SetActive(false);
    return;
  }
  // The bubble is made active before its text is measured and its place set, and each call for new
  // text repeats both.
  _Bubble->GetGameObject()->SetActive(true);
  const Handle<engine::Text> label = BubbleLabel();
  if (label) label->SetText(content);
  const Handle<Transform> frame = _Bubble->Find("bubble/attach");
  Just(frame ? engine::RectTransform::Of(frame->GetGameObject()) : nullptr, label, content);
  UpdateBubblePos();
  fixpos();
}

void HonjinBillBoard::Just(Handle<engine::RectTransform> root, Handle<engine::Text> tmpu, const std::string& content) {
  if (content.empty() || !tmpu) return;
  const std::vector<std::string> lines = ExtentionBase::_Split(content, "\n");
  // At least one line is counted, so the height below cannot fall to zero lines.
  const int n = std::max<int>(1, static_cast<int>(lines.size()));
  tmpu->SetText(content);
  if (std::exchange(_isFirstShow, false)) tmpu->GetLayout();
  const float fontSize = tmpu->FontSize();
  // The narrowest bubble holds a fixed number of full-width characters with the spacing between
  // them, so short texts do not shrink it further.
  float width = minBubbleHoriCount * fontSize + tmpu->CharacterSpacing() * (minBubbleHoriCount - 1);
  for (const std::string& line : lines) {
    std::int64_t units = getStringLength(line);
    // An odd count is rounded up to a whole full-width character: at font size 20, "hello?" counts
    // 7, becomes 8 and asks for 80, and the widest line wins.
    if (units % 2 == 1) ++units;
    width = std::max(width, static_cast<float>(units) * 0.5f * fontSize);
  }
  const float height = n * tmpu->LineHeight() + (n - 1) * tmpu->LineSpacing();
  const Handle<engine::RectTransform> label = tmpu->GetRectTransform();
  // Read before the label is resized, since the frame is widened by the difference: a label going
  // from 40 to 80 takes a frame of 60 to 100.
  const Vector2 before = label->SizeDelta();
  label->SetSizeAlong(engine::kHorizontal, width);
  label->SetSizeAlong(engine::kVertical, height);
  if (!root) return;
  // The frame grows by as much as the label.
  root->SetSizeAlong(engine::kVertical, height - before.y + root->SizeDelta().y);
  root->SetSizeAlong(engine::kHorizontal, width - before.x + root->SizeDelta().x);
}

void HonjinBillBoard::UpdateBubblePos() {
  if (!_Sda || !_Bubble) return;
  // Aims at the chibi's position plus its bubble offset and moves there smoothly; with no camera
  // to project through, the bubble stays put.
  const auto target = Project(SceneCamera(), _Sda->GetTransform()->Position() + _Sda->bubbleheightoffset, false);
  if (!target) return;
  _Bubble->SetPosition(
      SmoothDamp(_Bubble->Position(), *target, v, engine::Time::Delta(), kBubbleMaxSpeed, engine::Time::Delta()));
}

// Sets the bubble directly on the projected "headtop" bone. A chibi without a skeleton or without
// that bone keeps the place that UpdateBubblePos gave it.
void HonjinBillBoard::fixpos() {
  if (!_Sda || !_Bubble || !engine::CameraController2D::Instance()) return;
  const Handle<engine::SkeletonAnimation> skeleton = _Sda->GetComponentInChildren<engine::SkeletonAnimation>(true);
  const auto body = skeleton ? skeleton->GetSkeleton() : nullptr;
  const engine::Bone* bone = body ? body->FindBone("headtop") : nullptr;
  if (!bone) return;
  const Handle<Transform> chibi = _Sda->GetTransform();
  // The bone's coordinates are relative to the skeleton, so the chibi's transform turns them into
  // world coordinates, taking in its scale and facing.
  const Vector3 head = chibi->TransformPoint(Vector3(bone->worldX, bone->worldY, chibi->Position().z));
  if (const auto at = Project(Camera2D(), head, true)) _Bubble->SetPosition(*at);
}

// Taps.

void HonjinBillBoard::TouchDown(Handle<GameObject> /*_selection*/) {
  const Handle<HonJinManager> manager = HonJinManager::_;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!manager || !ui || ui->HaveFullScreenPanel() || ui->CheckGuiRaycastObjects("/BillBoard/")) return;
  if (StoryShown()) return;
  if (PaintingMgr::HasInstance()) {
    const Handle<GameObject> food = PaintingMgr::Instance()->GetGameObject()->FindChild("food/back");
    // While this part of the portrait is showing, the tap is dropped so that the chibi behind it
    // does not react as well.
    if (food && food->IsActiveInHierarchy()) return;
  }
  manager->onClick(_Sda);
  // Runs even when the manager refused the tap, since its result is not looked at; a callback that
  // depends on the chibi being clickable must check for itself.
  if (clickA) clickA(_Sda);
}

}  // namespace vorda
