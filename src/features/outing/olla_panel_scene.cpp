// The outing's scene: the zone scenes of a stage, loaded together and shown one at a time through the render texture,
// the switch between them behind the mask, the camera fitted to the screen, the people met at their posts, and the
// plates that follow them.
#include <algorithm>

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/scene/scene_pool.h"
#include "core/time/coroutine_mgr.h"
#include "design/home/olla_configs.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "home/chibi/sd_agent.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/screen/new_open_door_panel.h"

namespace vorda {
namespace {

using namespace outing;

constexpr char kPack[] = "OllaLDPack";
constexpr float kFade = 0.25f;
/// The reference layout's width over its height, for which each zone's camera was set.
constexpr float kReferenceAspect = 1334.0f / 750.0f;
constexpr float kFollow = 0.15f;
/// How far above a chibi's feet its favor plate and story mark sit, in the UI's world units.
constexpr float kPlateRise = 1.7f;
constexpr int kZoneMusic = 18;
constexpr char kDoorPanel[] = "NewOpenDoorPanel";

void SetMaskAlpha(Handle<engine::Image> mask, float alpha) {
  Color color = mask->GetColor();
  color.a = alpha;
  mask->SetColor(color);
}

/// Whoever closed the door panel meanwhile, the door still opens, and goes once it is open.
void OpenDoor() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  auto door = ui->GetPanel(kDoorPanel).As<NewOpenDoorPanel>();
  if (!door) door = ui->OpenWindow(kDoorPanel).As<NewOpenDoorPanel>();
  if (door) door->PlayDoorAnimation(true, nullptr, true);
}

/// The plates and the pair beside the zone choice go while the mask covers a switch.
void ScaleLayers(Handle<GameObject> beforelayer, Handle<GameObject> zoneChoice, float scale) {
  beforelayer->GetTransform()->SetLocalScale({scale, scale, scale});
  if (const Handle<Transform> pair = Child(zoneChoice, "bgsd")) pair->SetLocalScale({scale, scale, scale});
}

}  // namespace

// The pool of a stage's zones.

Routine OllaPanel::CacheScene(std::vector<std::string> names) {
  co_await _ScenePool->Load(std::move(names));
  // A scene's load brings the home base's billboards back, whose bubbles would then show wherever the outing is not
  // drawn over them, as under a step's story; the home base stays put away until the outing is left.
  CBGameUIManager::Instance()->SetBillBoardActiveByScale(false);
}

void OllaPanel::ClearCacheScene(bool dispose) {
  _ScenePool->Destory(dispose);
  dicStageScenes.clear();
}

Routine OllaPanel::CacheStageScenes(int stageid) {
  std::vector<std::string> names = PlayerResources::GetSceneNames(stageid);
  if (names.empty() || dicStageScenes.contains(stageid)) co_return;
  ClearCacheScene(false);
  dicStageScenes[stageid] = names;
  co_await CacheScene(std::move(names));
}

float OllaPanel::CacheAndGetFOV(const std::string& name, Handle<engine::Camera> camera) {
  const auto [kept, added] = dicFOV.try_emplace(name, camera->fieldOfView);
  return kept->second;
}

// A switch of zone.

void OllaPanel::ExchangeScene() {
  if (!_targetOPArea) return;
  SetMaskAlpha(SceneMask, 0);
  SceneMask->GetGameObject()->SetActive(true);
  ScaleLayers(beforelayer, xuandifang, 0);
  engine::Tweens::FromTo<float>(SceneMask, 0, 1, kFade,
                                Bind(this, [this](float alpha) { SetMaskAlpha(SceneMask, alpha); }))
      ->SetEase(engine::Ease::InOutFlash)
      ->OnComplete(Bind(this, [this] {
        // The areas were offered afresh while the screen faded: the one picked is gone, and nothing is shown.
        if (!_targetOPArea) return StopSwitch();
        const OllaStageZoneConfig* zone = OllaStageZoneConfig::_()->GetZoneFromArea(_targetOPArea->_cc->id);
        if (!zone) return AbandonSwitch();
        ReFresh(zone->zonename);
      }));
}

void OllaPanel::AbandonSwitch() {
  StopSwitch();
  _targetOPArea.reset();
  gridZone->Deselect();
}

void OllaPanel::StopSwitch() {
  engine::Tweens::Kill(SceneMask);
  SceneMask->GetGameObject()->SetActive(false);
  ScaleLayers(beforelayer, xuandifang, 1);
  _isSceneLoadFinished = true;
}

void OllaPanel::ReFresh(const std::string& scenename) {
  if (!_LoadScene.empty()) {
    rawImge->GetGameObject()->SetActive(false);
    _LoadScene.clear();
    _isSceneLoaded = false;
  }
  const Handle<engine::Scene> scene = _ScenePool->SetActiveScene(scenename);
  // A zone whose scene the pool lacks would be waited for for ever behind the mask, and no other zone could be picked.
  if (!scene) return AbandonSwitch();
  _LoadScene = scenename;
  CoroutineMgr::Instance()->MyStartCoroutine(OnSceneLoaded(scene, engine::SceneMode::Additive));
}

Routine OllaPanel::OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode /*mode*/) {
  // The screen may close, or another zone be picked, between any two frames of the load: it is then no longer ours.
  const auto stillLoading = [&] { return scene && scene->Name() == _LoadScene; };
  co_await engine::EndOfFrame();
  if (!stillLoading()) co_return;
  PlayerResources::Instance()->UnloadAllSD();
  co_await engine::EndOfFrame();
  if (!stillLoading()) co_return;
  LoadedScene();
  co_await engine::EndOfFrame();
  _isSceneLoaded = true;
  _isSceneLoadFinished = true;
}

bool OllaPanel::LoadedScene() {
  if (!_targetOPArea) return false;
  SetMaskAlpha(SceneMask, 1);
  rawImge->GetGameObject()->SetActive(true);
  const Handle<PlayerResources> store = PlayerResources::Instance();
  if (const OllaStageConfig* stage = Stage()) store->LoadOllaSD(*stage, *_targetOPArea->_cc);
  // Each of the people met has a favor plate, hidden until a step shows what her heroine gained.
  for (const auto& [event, chibi] : store->listPostSDAgents) RegistOllaFavor(chibi, "");
  goLDLack = engine::Scenes::FindObject(kPack);
  _OllaSceneCamera = goLDLack ? goLDLack->GetComponentInChildren<engine::Camera>() : nullptr;
  if (!_OllaSceneCamera) {
    AbandonSwitch();
    return false;
  }
  _OllaSceneCamera->targetTexture = store->GetOllaRenderTexture();
  CoroutineMgr::Instance()->MyStartCoroutine(changecam());
  ScaleLayers(beforelayer, xuandifang, 1);
  engine::Tweens::FromTo<float>(SceneMask, 1, 0, kFade,
                                Bind(this, [this](float alpha) { SetMaskAlpha(SceneMask, alpha); }))
      ->SetEase(engine::Ease::InOutFlash)
      ->OnComplete(Bind(this, [this] { SceneMask->GetGameObject()->SetActive(false); }));
  return true;
}

Routine OllaPanel::changecam() {
  const Handle<engine::CameraController2D> controller =
      goLDLack ? goLDLack->GetComponentInChildren<engine::CameraController2D>() : nullptr;
  if (!controller) co_return;
  controller->horizontalSmoothness = 0;
  co_await engine::NextFrame();
  if (!controller || !goLDLack || !_targetOPArea) co_return;
  FitZoneView();
  const Vector3 at = goLDLack->GetTransform()->Position();
  goLDLack->GetTransform()->SetPosition({_targetOPArea->_cc->CamPos * 0.5f, at.y, at.z});
  co_await engine::NextFrame();
  if (controller) controller->horizontalSmoothness = kFollow;
}

void OllaPanel::FitZoneView() {
  // A camera destroyed with its scene counts as none.
  if (!_OllaSceneCamera || !_OllaSceneCamera->GetGameObject()->IsActiveInHierarchy()) return;
  // The texture was made as large as the screen was then; the plates' projection needs it as large as it is now.
  const Handle<engine::RenderTexture> picture = PlayerResources::Instance()->GetOllaRenderTexture();
  if (picture->Width() != engine::Screen::Width() || picture->Height() != engine::Screen::Height()) {
    picture->Resize(engine::Screen::Width(), engine::Screen::Height());
  }
  // Each zone's camera was set for the reference shape; on another it sees as far to either side, and more or less
  // above and below.
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  _OllaSceneCamera->fieldOfView = CacheAndGetFOV(_LoadScene, _OllaSceneCamera) * kReferenceAspect / aspect;
}

// The door into the zone choice.

void OllaPanel::BeginChangeHouseBG() {
  const auto door = CBGameUIManager::Instance()->OpenWindow(kDoorPanel).As<NewOpenDoorPanel>();
  if (!door) return;
  door->PlayDoorAnimation(
      false,
      [panel = Handle<OllaPanel>(this)] {
        // A screen that went while the door closed leaves no door shut over the game.
        if (!panel) return OpenDoor();
        panel->OnAfterDoorClosed();
      },
      false);
}

void OllaPanel::OnAfterDoorClosed() {
  // The door opens on the zone choice once it is ready, or on whatever is there if the screen goes first.
  const auto host = CoroutineMgr::Instance();
  host->YieldAndCallback(host->MyStartCoroutine(_OnAfterDoorClosed()), [] { OpenDoor(); });
}

Routine OllaPanel::_OnAfterDoorClosed() {
  co_await engine::NextFrame();
  SoundManager::Instance()->PlayMusic(kZoneMusic, 0, 0);
  xuandifang->SetActive(true);
  ShowPart(xuandifang, "content/done1", false);
  ShowPart(xuandifang, "content/done2", false);
  ShowPart(xuandifang, "content/shijiandonghua/yanchuxianshi", false);
  co_await ReFreshXDF(true);
}

// The plates over them.

namespace {

Handle<GameObject> CopyPlate(Handle<GameObject> plateTemplate, const std::string& name) {
  const Handle<GameObject> plate = engine::Instantiate(plateTemplate, plateTemplate->GetTransform()->Parent());
  plate->SetName(name);
  plate->GetTransform()->SetLocalScale({1, 1, 1});
  return plate;
}

/// The plate named after the chibi is taken from among its template's copies at once; a chibi that is gone keeps its
/// entry.
void RemovePlate(OllaPanel::Plates& plates, Handle<GameObject> plateTemplate, std::string_view prefix,
                 Handle<SDAgent> chibi) {
  if (!chibi) return;
  const auto found = std::ranges::find(plates, chibi, &OllaPanel::Plates::value_type::first);
  if (found == plates.end()) return;
  const Handle<Transform> named =
      plateTemplate->GetTransform()->Parent()->Find(std::string(prefix) + chibi->GetGameObject()->Name());
  if (named) {
    named->SetParent(nullptr);
    Destroy(named->GetGameObject());
  }
  plates.erase(found);
}

}  // namespace

void OllaPanel::RegistOllaHead(Handle<SDAgent> chibi, const std::string& name, const std::string& picture) {
  if (std::ranges::count(dicHead, chibi, &Plates::value_type::first) > 0) return;
  const Handle<GameObject> plate = CopyPlate(theadname, "head" + chibi->GetGameObject()->Name());
  plate->SetActive(true);
  SetPartText(plate, "txtheroname", name);
  ShowPart(plate, "pic", !picture.empty());
  if (const Handle<Transform> pic = Child(plate, "pic")) {
    const Handle<engine::Image> image = pic->GetComponent<engine::Image>();
    if (picture.empty()) {
      image->SetSprite(nullptr);
    } else {
      UtilGame::ShowImage(image, picture);
    }
  }
  dicHead.emplace_back(chibi, plate);
}

void OllaPanel::RegistOllaAvg(Handle<SDAgent> chibi, const std::string& picture) {
  if (std::ranges::count(dicAvg, chibi, &Plates::value_type::first) > 0) return;
  const Handle<GameObject> mark = CopyPlate(tAvg, "avg" + chibi->GetGameObject()->Name());
  mark->SetActive(true);
  UtilGame::ShowImage(mark->GetComponent<engine::Image>(), picture);
  dicAvg.emplace_back(chibi, mark);
}

void OllaPanel::RegistOllaFavor(Handle<SDAgent> chibi, const std::string& text) {
  if (std::ranges::count(dicFavor, chibi, &Plates::value_type::first) > 0) return;
  const Handle<GameObject> plate = CopyPlate(tfavor, "favor" + chibi->GetGameObject()->Name());
  SetPartText(plate, "txtbb", text);
  dicFavor.emplace_back(chibi, plate);
}

void OllaPanel::UnregistOllaHead(Handle<SDAgent> chibi) { RemovePlate(dicHead, theadname, "head", chibi); }

void OllaPanel::UnregistOllaFavor(Handle<SDAgent> chibi) { RemovePlate(dicFavor, tfavor, "favor", chibi); }

void OllaPanel::UnregistOllaAvg(Handle<SDAgent> chibi) { RemovePlate(dicAvg, tAvg, "avg", chibi); }

Vector3 OllaPanel::ProjectOnUi(Vector3 world) const {
  const Vector3 screen = _OllaSceneCamera->WorldToScreenPoint(world);
  const Vector3 ui = CBGameUIManager::Instance()->UICamera()->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {ui.x, ui.y, 0};
}

void OllaPanel::onUpdate() {
  CBBridgePanelBase::onUpdate();
  // A camera destroyed with its scene counts as none; one that is only switched off still projects.
  if (!_OllaSceneCamera) return;
  std::vector<std::pair<float, Handle<GameObject>>> order;
  for (const auto& [chibi, plate] : dicHead) {
    if (!chibi || !plate) continue;
    const Vector3 at = chibi->GetTransform()->Position();
    plate->GetTransform()->SetPosition(ProjectOnUi(at));
    order.emplace_back(at.x, plate);
  }
  // The plates of chibis further right are drawn over those to their left.
  std::ranges::sort(order, {}, &std::pair<float, Handle<GameObject>>::first);
  for (const auto& [chibi, plate] : dicHead) {
    if (!chibi || !plate) continue;
    const auto rank = std::ranges::find(order, plate, &std::pair<float, Handle<GameObject>>::second) - order.begin();
    plate->GetTransform()->SetSiblingIndex(static_cast<int>(rank));
  }
  for (const Plates* above : {&dicFavor, &dicAvg}) {
    for (const auto& [chibi, mark] : *above) {
      if (chibi && mark)
        mark->GetTransform()->SetPosition(ProjectOnUi(chibi->GetTransform()->Position()) + Vector3(0, kPlateRise, 0));
    }
  }
}

}  // namespace vorda
