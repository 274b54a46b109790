/*
 * Switches the screen between the player's room and the home base, and moves the room's near
 * camera with the input. ShowNight replaces the room prefab; PushHonjinGameObject switches off the
 * tagged roots of the home base and hangs them under one parked root, and PopHonjinGameObject
 * brings them back. The parked root and the name of the waiting panel are static, so they do not
 * depend on a room being there. While isGyro is set, Tilt runs per frame and feeds the key axes
 * through two input ranges into the camera's position.
 */
#include "home/main_city/main_city.h"

#include <glm/common.hpp>

#include "assets/asset_bundle_manager.h"
#include "core/objects/placement.h"
#include "core/visuals/fps_viewer.h"
#include "design/home/house_backgroud_config.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/incident_mgr.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/displays/scene_flags.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/new_open_door_panel.h"

namespace vorda {

void MainCity::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

// The rooms that stand in for a background without a row, each of its own time of day.
constexpr char kFallbackDayRoom[] = "MainCityBG/BG2/day/day";
constexpr char kFallbackNightRoom[] = "MainCityBG/BG1/night/night";
constexpr char kHonjinRootTag[] = "honjinRoot";
constexpr char kDoorPanel[] = "NewOpenDoorPanel";

// Gives -1, 0 or 1; with both keys held they cancel out to 0.
float AxisOf(engine::Key negative, engine::Key positive) {
  return (engine::Input::KeyHeld(positive) ? 1.0f : 0.0f) - (engine::Input::KeyHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

// The input range.

void MainCity::ClampInputRange::SetInput(float value) { input = glm::clamp(originInput + value, minInput, maxInput); }

float MainCity::ClampInputRange::Output() {
  // Compared with the last accepted input, not the last one set, so a slow drift adds up until it
  // passes minStep. With the default ranges, input 0.5 gives -1 + 1.5 / 2 * 2 = 0.5, and an origin
  // of 3 shifts that to 3.5. minInput and maxInput must differ.
  if (std::abs(input - preInput) > minStep) {
    preInput = input;
    nextOutput = (origin + minimum) + (input - minInput) / (maxInput - minInput) * (maximum - minimum);
  }
  return nextOutput;
}

float MainCity::ClampInputRange::LerpOutput() {
  // Each read covers lerpTime of the remaining way: towards 1 from 0, the default 0.3 gives 0.3,
  // 0.51, 0.657. Reading twice in a frame would therefore move it twice.
  lerpValue = glm::mix(lerpValue, Output(), lerpTime);
  return lerpValue;
}

// The room.

void MainCity::ShowMainCity() {
  ShowNight(PlayerResources::Instance()->isNight(), false, 0);
  PushHonjinGameObject(true);
}

void MainCity::ToggleDayNight() { ShowNight(!isNight, false, 0); }

void MainCity::ShowPreview(int id) { ShowNight(PlayerResources::Instance()->isNight(), true, id); }

void MainCity::ShowNight(bool tmpNight, bool bForce, int id) {
  // A different id alone does not get past this check; a caller that changes the background must
  // force it.
  if (!bForce && m_roomObj && tmpNight == isNight) return;
  isNight = tmpNight;
  if (m_roomObj) engine::Destroy(std::exchange(m_roomObj, nullptr));
  const int background = id == 0 ? PlayerResources::Instance()->HouseBgID : id;
  const HouseBackgroudConfig* row = HouseBackgroudConfig::_()->GetData(background);
  const std::string path = row ? (isNight ? row->NightResPath : row->DayResPath)
                               : std::string(isNight ? kFallbackNightRoom : kFallbackDayRoom);
  // If no prefab comes back, m_roomObj stays empty, and the check at the top lets the next call
  // try again.
  m_roomObj = AssetBundleManager::Instance()->InstantiatePrefab(path, GetTransform());
  if (m_roomObj) ExtentionNorra::ResetTransform(m_roomObj->GetTransform());
}

void MainCity::BeginChangeHouseBG() {
  const auto door = CBGameUIManager::Instance()->OpenWindow(kDoorPanel).As<NewOpenDoorPanel>();
  // The room is swapped in the callback, behind the closed door. If the panel does not open, the
  // background stays as it is.
  if (door) door->PlayDoorAnimation(false, Bind(this, &MainCity::OnAfterDoorClosed), false);
}

void MainCity::OnAfterDoorClosed() {
  // Forced, because the time of day is usually the same and the swap would otherwise be skipped.
  ShowNight(PlayerResources::Instance()->isNight(), true, 0);
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  auto door = ui->GetPanel(kDoorPanel).As<NewOpenDoorPanel>();
  // The panel may have been closed in the meantime; it is opened again so that the opening
  // animation can still play.
  if (!door) door = ui->OpenWindow(kDoorPanel).As<NewOpenDoorPanel>();
  if (door) door->PlayDoorAnimation(true, nullptr, true);
}

// The home base behind it.

void MainCity::OpenWillOpenWindow() {
  if (willOpenWindowName.empty()) return;
  // A copy, so that the name the manager reads cannot change under it while the panel opens.
  const std::string name = willOpenWindowName;
  CBGameUIManager::Instance()->OpenWindow(name);
  willOpenWindowName.clear();
}

bool MainCity::StaysUp(const GameObject& object) {
  return object.GetComponent<CBGameUIManager>() || object.GetComponent<CBEffectPool>() ||
         object.GetComponent<FPSViewer>();
}

void MainCity::PushHonjinGameObject(bool switchToMainCity) {
  CBGameUIManager::Instance()->SetBillBoardActiveByScale(false);
  // The remembered root comes first, then one found by name, and a new one is made last, so
  // repeated calls gather the objects under the same root.
  Handle<GameObject> root = honjinBackupRootObj;
  if (!root) root = engine::Scenes::FindObject(HonjinBackupRootNameMainCity);
  if (!root) root = GameObject::Create(std::string(HonjinBackupRootNameMainCity));
  for (const Handle<GameObject>& object : engine::Scenes::FindObjectsWithTag(kHonjinRootTag)) {
    if (StaysUp(*object)) continue;
    object->SetActive(false);
    object->GetTransform()->SetParent(root->GetTransform());
  }
  honjinBackupRootObj = root;
  UtilGame::SetIsMainCity(switchToMainCity);
}

void MainCity::PopHonjinGameObject(Action<> popOverCallback, bool switchToMainCity) {
  CBGameUIManager::Instance()->SetBillBoardActiveByScale(true);
  if (const Handle<GameObject> root = honjinBackupRootObj) {
    // Taking a child out shortens the list, so the first child is taken until none is left;
    // counting an index up would skip some. All children come back active, whatever state they
    // were in when parked.
    while (root->GetTransform()->ChildCount() > 0) {
      const Handle<GameObject> child = root->GetTransform()->Child(0)->GetGameObject();
      child->GetTransform()->SetParent(nullptr);
      child->SetActive(true);
    }
    // Safe for the home base's objects only because the loop above has moved them out; children
    // still attached would go with the root.
    engine::Destroy(root);
    IncidentMgr::Instance()->Reload();
    // The callback is handed on when the home base has to be entered first, and run at once when
    // its manager is already there. With no parked root it is not called at all.
    if (!HonJinManager::_) {
      HonJinGod::Instance()->GotoHonJin(HonJinTopology::honjin, nullptr, std::move(popOverCallback), false);
    } else if (popOverCallback) {
      popOverCallback();
    }
  }
  // The rest of the game hears which screen is up once the home base is back.
  honjinBackupRootObj = nullptr;
  UtilGame::SetIsMainCity(switchToMainCity);
}

void MainCity::OpenHonJinAndHideMainCity() {
  UtilGame::SetIsMainCity(false);
  PaintingMgr::S_Hide();
  CBGameUIManager::Instance()->CloseWindow("PaintingPanel");
  // Asked first, so that a room is not touched when none is active. The room hides itself in the
  // callback, after the home base's objects are back.
  if (HasActiveInstance()) {
    const Handle<MainCity> city = Instance();
    PopHonjinGameObject(Bind(city.Get(), [city] { city->Hide(); }), false);
  }
  PlayerResources::Instance()->HonJinShow();
  SoundManager::Instance()->PlayMusic(BGM::Login, 0, 0);
}

void MainCity::PlaySpineBtnList(Handle<GameObject> go, bool isOpen) {
  constexpr int kButtonLayer = 1;
  constexpr float kMix = 0.2f;
  // An object without this component is left as it is; go itself must be set.
  if (const Handle<SpineAnimationMono> spine = go->GetComponent<SpineAnimationMono>()) {
    spine->Play(isOpen ? "open" : "close", false, kButtonLayer, kMix);
  }
}

// The tilt parallax.

void MainCity::OnFrame() {
  if (isGyro) Tilt();
}

void MainCity::Tilt() {
  // The accelerometer is a device that this build does not read; the keyboard axes stand in for it everywhere.
  clampMoveX.SetInput(AxisOf(engine::Key::Left, engine::Key::Right));
  clampMoveY.SetInput(AxisOf(engine::Key::Down, engine::Key::Up));
  if (!near) return;
  const Vector3 at = near->GetTransform()->Position();
  // The outputs replace x and y outright, so the camera's resting place has to be in the ranges'
  // origins; z is kept.
  near->GetTransform()->SetPosition(Vector3(clampMoveX.LerpOutput(), clampMoveY.LerpOutput(), at.z));
}

}  // namespace vorda
