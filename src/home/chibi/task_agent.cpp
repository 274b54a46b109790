/*
 * Hangs two objects on a chibi: a marker built from the template named in its event record, and a
 * head effect built from a resource name plus a day or night ending. Each is rebuilt when its name
 * differs from the last one applied, so repeated calls cost little. The side-story icon belongs to
 * the current marker, so PlayOneShot has to come before SetGaidenHudImg. FreshShow, SetLayer,
 * SetFlip and UpdatePos adjust or remove what exists and build nothing.
 */
#include "home/chibi/task_agent.h"

#include <cmath>
#include <stdexcept>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "home/chibi/sd_agent.h"
#include "player/player_resources.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr char kHomeLayer[] = "HonJin";
constexpr char kUnseenLayer[] = "IngorRenderLayer";

/// A copy of the template at `path`. A missing template is a fault of the content's.
Handle<GameObject> Instantiate(const std::string& path, Handle<Transform> parent = nullptr) {
  // Callers use the copy at once without a check, so a missing template has to stop here.
  if (Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(path, parent)) return made;
  throw std::logic_error("no object template at " + path);
}

}  // namespace

void TaskAgent::OnCreate() {
  _MeshRenderer = GetComponent<engine::Renderer>();
  _SkeletonAnimation = GetComponent<engine::SkeletonAnimation>();
}

void TaskAgent::OnDestroy() {
  CloseT();
  // An effect made without a head bone has no parent, so it would outlive the chibi if it were not
  // destroyed here.
  CloseM();
}

int TaskAgent::BaseOrder() const { return _MeshRenderer ? _MeshRenderer->sortingOrder : 0; }

// The marker.

void TaskAgent::PlayOneShot() {
  EnableshowT();
  // A name that arrives while the chibi is hidden is not recorded, so the same call applies it
  // once the chibi is visible.
  if (!_isVisible || !_SDAgent || !_SDAgent->_HJEvent) return;
  const std::string comma = _SDAgent->_HJEvent->comma;
  if (_lastItemName == comma) return;
  CloseT();
  _SDAgent->SetIsOpenTask(!comma.empty());
  // CloseT clears the name along with the old marker, so the new one is stored after it.
  _lastItemName = comma;
  if (comma.empty()) return;
  _TGo = Instantiate(comma, GetTransform());
  _TGo->SetName(comma);
  ExtentionNorra::SetLayer(_TGo, engine::Layers::Index(kHomeLayer));
  _TGo->GetTransform()->SetLocalPosition(_SDAgent->taskheightoffset +
                                         Vector3(_TaskOffset, GetTransform()->Position().z));
  ExtentionNorra::RunTimeSetting(_TGo, BaseOrder() + 2, 0.0f);
  UpdateFlip();
}

void TaskAgent::EnableshowT() {
  if (_TGo) ExtentionNorra::SetLayer(_TGo, engine::Layers::Index(_isVisible ? kHomeLayer : kUnseenLayer));
}

void TaskAgent::CloseT() {
  if (!_TGo) return;
  engine::Destroy(std::exchange(_TGo, nullptr));
  _lastItemName.clear();
  _GaidenHudicon.clear();
}

void TaskAgent::UpdateFlip() {
  if (!_TGo || _GaidenHudicon.empty()) return;
  const Handle<Transform> marker = _TGo->GetTransform();
  Vector3 scale = marker->LocalScale();
  // Working from the absolute value makes repeated calls harmless: -1.2 facing the normal way
  // becomes 1.2, and stays 1.2 the next time.
  scale.x = _RootFlip ? -std::abs(scale.x) : std::abs(scale.x);
  marker->SetLocalScale(scale);
}

void TaskAgent::SetFlip(bool bflip) {
  _RootFlip = bflip;
  UpdateFlip();
}

void TaskAgent::SetGaidenHudImg(const std::string& gaidenHudicon, const std::string& srname) {
  // Without a marker the icon is not remembered, and a new marker starts with none, so callers set
  // it again after each change of marker.
  if (gaidenHudicon == _GaidenHudicon || !_TGo) return;
  if (const Handle<GameObject> child = _TGo->FindChild(srname)) {
    if (const auto renderer = child->GetComponent<engine::SpriteRenderer>()) {
      renderer->sprite = UtilGame::LoadAtlasSprite(renderer, gaidenHudicon);
    }
  }
  _GaidenHudicon = gaidenHudicon;
  UpdateFlip();
}

// The head effect.

void TaskAgent::SetEffect(const std::string& res, float offset_x, float offset_y) {
  EnableshowM();
  if (!_isVisible || _lastres == res) return;
  if (res.empty()) {
    CloseM();
    _lastres = res;
    return;
  }
  CloseM();
  _lastres = res;
  // Day or night is read only here: asking again for the same name after nightfall keeps the
  // effect that is running.
  const std::string path = res + (PlayerResources::Instance()->isNight() ? "_n" : "_d");
  _MoGo = Instantiate(path);
  _MoGo->SetName(res);
  if (FineBone("headtop", topPos)) {
    // Offsets come in hundredths of a unit: an offset_x of 50 moves the effect by 0.5.
    _MoGo->GetTransform()->SetPosition(topPos + Vector3(offset_x / 100, offset_y / 100, 0));
    _MoGo->GetTransform()->SetParent(GetTransform());
    _MoGo->SetLayer(engine::Layers::Index(kHomeLayer));
  }
  ExtentionNorra::RunTimeSetting(_MoGo, BaseOrder(), GetTransform()->Position().z);
}

void TaskAgent::EnableshowM() {
  if (!_isVisible) CloseM();
}

void TaskAgent::CloseM() {
  if (_MoGo) engine::Destroy(std::exchange(_MoGo, nullptr));
  _lastres.clear();
}

// Following the chibi.

void TaskAgent::FreshShow(bool alpha) {
  // Showing the chibi again brings back its marker, which was only moved to another layer, but the
  // effect needs a new SetEffect.
  _isVisible = alpha;
  EnableshowT();
  EnableshowM();
}

void TaskAgent::UpdatePos() {
  if (!_SDAgent) return;
  if (_TGo) _TGo->GetTransform()->SetLocalPosition(_SDAgent->taskheightoffset + Vector3(_TaskOffset, 0));
  if (_MoGo) _MoGo->GetTransform()->SetLocalPosition(_SDAgent->taskheightoffset);
}

void TaskAgent::SetLayer(int layer) {
  if (_TGo) ExtentionNorra::RunTimeSetting(_TGo, layer, 0.0f);
  if (_MoGo) ExtentionNorra::RunTimeSetting(_MoGo, layer, 0.0f);
}

bool TaskAgent::FineBone(const std::string& bonename, Vector3& pos) const {
  pos = Vector3(0);
  const auto skeleton = _SkeletonAnimation ? _SkeletonAnimation->GetSkeleton() : nullptr;
  const engine::Bone* bone = skeleton ? skeleton->FindBone(bonename) : nullptr;
  if (!bone) return false;
  // The bone's coordinates are relative to the skeleton, so the chibi's transform turns them into
  // a scene position.
  pos = GetTransform()->TransformPoint(Vector3(bone->worldX, bone->worldY, GetTransform()->Position().z));
  return true;
}

}  // namespace vorda
