// Portraits and chibis drawn by the two portrait cameras, for screens that lay them out themselves.
#include "core/objects/hierarchy.h"
#include "core/visuals/figures.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skin_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton.h"
#include "features/portrait/chibis.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_figures.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/painting/painting_ui_camera_mgr.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/portraits.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda {
namespace {

// Selector 1 means the first camera; any other value, 0 included, falls to the second.
// ClearUIPainting reads 0 as both, so a portrait shown with 0 empties both cameras and then hangs
// under the second.
Handle<engine::Camera> CameraOf(int parentLayer) {
  return parentLayer == 1 ? PaintingMgr::paintingUICamera1() : PaintingMgr::paintingUICamera2();
}

// Has to split the selector just as CameraOf does: the figure is parented by the one and layered
// by the other, and each camera sees its own layer.
const char* LayerOf(int parentLayer) {
  return parentLayer == 1 ? PaintingMgr::paintingUILayer1 : PaintingMgr::paintingUILayer2;
}

Handle<engine::RenderTexture> PictureOf(int parentLayer) {
  const auto camera = CameraOf(parentLayer);
  return camera ? camera->targetTexture : nullptr;
}

/// Hangs a figure under the camera of the selector, on its layer.
void HangUnder(Handle<GameObject> figure, int parentLayer) {
  if (const auto camera = CameraOf(parentLayer)) figure->GetTransform()->SetParent(camera->GetTransform(), false);
  ExtentionNorra::SetLayer(figure, engine::Layers::Index(LayerOf(parentLayer)));
}

// The remembered handle is dropped even when there is no camera, so that GetLastPaintingState
// cannot read a portrait that has been given back.
void ClearCamera(Handle<engine::Camera> camera, Handle<PaintingDrag>& remembered) {
  remembered = nullptr;
  if (!camera) return;
  CBGameUIManager::Instance()->GetObjPool()->ReleasePoolObj(camera->GetGameObject());
  ExtentionNorra::ClearChild(camera->GetGameObject());
}

/// Starts the portrait's pose and answers the entry it started.
engine::TrackEntryPtr PoseUIPainting(PaintingDrag& painting, SceneType sceneType, const std::string& animationName) {
  if (!animationName.empty()) {
    return painting.Play(animationName, true, SpineAnimationMono::EmotionTrack, SpineAnimationMono::kDefaultMix);
  }
  // The battle idle needs both the battle scene and a portrait that has the animation; otherwise
  // the plain idle plays.
  const bool battleIdle = sceneType == SceneType::Battle && painting.Contains(PaintingMgr::sBattleIdleAnimation0);
  return painting.Play(battleIdle ? PaintingMgr::sBattleIdleAnimation0 : PaintingMgr::sIdleAnimation, true,
                       SpineAnimationMono::BaseTrack, 0);
}

}  // namespace

Handle<engine::Camera> PaintingMgr::paintingUICamera1() {
  const auto cameras = PaintingUICameraMgr::Instance();
  return cameras ? cameras->paintingUICamera1() : nullptr;
}

Handle<engine::Camera> PaintingMgr::paintingUICamera2() {
  const auto cameras = PaintingUICameraMgr::Instance();
  return cameras ? cameras->paintingUICamera2() : nullptr;
}

void PaintingMgr::ClearUIPainting(int parentLayer) {
  if (parentLayer == 0 || parentLayer == 1) ClearCamera(paintingUICamera1(), spineUI1);
  if (parentLayer == 0 || parentLayer == 2) ClearCamera(paintingUICamera2(), spineUI2);
}

Handle<engine::RenderTexture> PaintingMgr::ShowUIPainting(int paintingID, SceneType sceneType, bool keepMove,
                                                          Vector2 offset, const std::string& skinName,
                                                          const std::string& animationName, int parentLayer) {
  std::string lastName;
  float lastTime = 0;
  // Read before ClearUIPainting, which drops the handle that the state is read from; afterwards
  // the name would come back empty and the new idle would start from its beginning.
  if (keepMove) GetLastPaintingState(parentLayer, SpineAnimationMono::BaseTrack, lastName, lastTime);
  ClearUIPainting(parentLayer);
  const PaintingConfig* row = PaintingConfig::_()->GetData(paintingID, sceneType);
  // The camera is already cleared here, so an unknown portrait answers with the camera's picture
  // and no new figure in it.
  if (!row) return PictureOf(parentLayer);
  const std::string skin = !skinName.empty()             ? skinName
                           : sceneType == SceneType::SPA ? SpinePart::DynamicSkinName_B
                                                         : SpinePart::DynamicSkinName_A;
  // The callback holds the locals by reference, so it must run before ShowUIPainting returns;
  // called later, it would read dead variables.
  UtilGame::CreatePainting(
      [&](Handle<PaintingDrag> painting) {
        HangUnder(painting->GetGameObject(), parentLayer);
        const HonjinAssConfig* place = HonjinAssConfig::_()->GetData(paintingID);
        const float scale = place ? place->Common_Scale : 1;
        // Without a layout row the ratio is 0, which puts the head bone at offset.y - 3.75, half
        // of the 750 high reference screen below the middle at 100 pixels a unit.
        const float ratio = place ? place->ScreenRatio : 0;
        painting->GetTransform()->SetLocalScale(Vector3(1) * scale);
        // The row's scale is counted once, here, and not again through the figure's own.
        const float y = offset.y + (750 * ratio - 375 - 100 * HeadBoneY(*painting) * scale) / 100;
        // With offset.y 0, ratio 0.6, scale 0.5 and the head bone at 4, y is (450 - 375 - 200) /
        // 100 = -1.25. The head lies 4 * 0.5 = 2 above the root and so ends at 0.75, which is (450
        // - 375) / 100: the scale cancels out, and only the ratio and the offset set the height of
        // the head.
        painting->GetTransform()->SetLocalPosition({offset.x, y, 0});
        const engine::TrackEntryPtr pose = PoseUIPainting(*painting, sceneType, animationName);
        if (keepMove) {
          // The time is restored before the forced update, so that the first picture shows the old
          // phase and not the start of the loop.
          RecoverPaintingState(painting, SpineAnimationMono::BaseTrack, lastName, lastTime);
          painting->ForceUpdateOneFrame();
        } else {
          painting->ForceUpdateOneFrame();
          // A still portrait shows the first frame of its pose.
          if (pose) {
            pose->timeScale = 0;
            pose->trackTime = 0;
          }
        }
        (parentLayer == 1 ? spineUI1 : spineUI2) = painting;
      },
      row->spineRes, skin);
  return PictureOf(parentLayer);
}

Handle<engine::RenderTexture> PaintingMgr::ShowUIPaintingBySkin(int heroID, Vector2 offset, const std::string& skinName,
                                                                const std::string& animationName, int parentLayer) {
  const auto hero = PlayerResources::Instance()->GetHero(heroID);
  const SkinConfig* skin = hero ? SkinConfig::_()->GetData(hero->CurrentSkinID()) : nullptr;
  // A missing hero, skin or series returns null before anything is cleared, so a portrait shown
  // earlier stays under its camera.
  if (!skin || !hero->CurrentSeriesConf) return nullptr;
  // Only a dynamic skin passes keepMove as true: it goes on from the phase of the portrait it
  // replaces, while the others are frozen on the first frame.
  return ShowUIPainting(hero->CurrentSeriesConf->PaintingID,
                        UtilGame::ToPaintingType(hero->CurrentSeriesConf->skinType),
                        skin->ActionType == SkinActionType::Dynamic, offset, skinName, animationName, parentLayer);
}

Handle<engine::RenderTexture> PaintingMgr::ShowUISD(int cardID, Vector3 offset, Vector3 scale, int parentLayer,
                                                    const CardSeriesDesign* cd) {
  std::string path;
  // The series given by the caller comes first, then the card's normal series, and the card's own
  // path only when that series has no row.
  if (cd) {
    path = cd->SDRoute;
  } else if (const CardSeriesDesign* normal = CardSeriesDesign::_()->GetData(cardID, SkinType::Normal)) {
    path = normal->SDRoute;
  } else if (const CardConfig* card = CardConfig::_()->GetData(cardID)) {
    path = card->SDResPath();
  }
  ClearUIPainting(parentLayer);
  UtilGame::CreateAnimationMono(path, [&](Handle<SpineAnimationMono> chibi) {
    HangUnder(chibi->GetGameObject(), parentLayer);
    // The scale given is counted once, here, and not again through the template's own.
    const float y = offset.y + (100 * HeadBoneY(*chibi) * scale.y - 375) / 100;
    chibi->GetTransform()->SetLocalPosition({offset.x, y, 0});
    chibi->GetTransform()->SetLocalScale(scale);
    spineSDUI1 = chibi;
  });
  return PictureOf(parentLayer);
}

// An empty name is the sign that there is nothing to restore, so both results are reset first and
// stay so without a portrait, an entry or an animation.
void PaintingMgr::GetLastPaintingState(int parentLayer, int track, std::string& lastAnimName, float& lastAnimTime) {
  lastAnimName.clear();
  lastAnimTime = 0;
  const Handle<PaintingDrag> painting = parentLayer == 1                       ? spineUI1
                                        : parentLayer == 0 || parentLayer == 2 ? spineUI2
                                                                               : nullptr;
  const auto entry = painting ? painting->AnimationState()->GetCurrent(track) : nullptr;
  if (!entry || !entry->GetAnimation()) return;
  lastAnimName = entry->AnimationName();
  lastAnimTime = entry->trackTime;
}

void PaintingMgr::RecoverPaintingState(Handle<PaintingDrag> drag, int track, const std::string& lastAnimName,
                                       float lastTime) {
  if (!drag || lastAnimName.empty()) return;
  // The time counts only for the same animation: an idle left at 2.4 seconds goes on at 2.4 in the
  // new portrait, but a battle idle in its place keeps its own time.
  if (const auto entry = drag->AnimationState()->GetCurrent(track); entry && entry->AnimationName() == lastAnimName) {
    entry->trackTime = lastTime;
  }
}

}  // namespace vorda
