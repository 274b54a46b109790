#include <algorithm>
#include <limits>

#include "core/objects/c_game_object_tool.h"
#include "core/objects/hierarchy.h"
#include "engine/object/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "story/actions/branch_actions.h"
#include "story/actions/talk_action.h"
#include "story/panels/story_panel.h"

namespace vorda {

StoryPanel::PaintingInfo::PaintingInfo(std::string name, std::string headIcon, int cardSID, std::string resPath,
                                       Handle<Transform> trans) {
  SetName(std::move(name));
  SetHeadIcon(std::move(headIcon));
  SetCardSID(cardSID);
  SetResPath(std::move(resPath));
  SetTrans(trans);
}

void StoryPanel::PaintingInfo::SetHeadIcon(std::string value) {
  headIcon = value.empty() ? std::string(DefaultIcon) : std::move(value);
}

void StoryPanel::AddPaintingInfo(const std::string& name, const std::string& headIcon, int cardSID,
                                 const std::string& resPath, Handle<Transform> paintingTrans) {
  if (name.empty()) return;
  _paintingInfoDict[name] = std::make_shared<PaintingInfo>(name, headIcon, cardSID, resPath, paintingTrans);
  if (!paintingTrans) return;
  CGameObjectTool::AddGamejectToParent(paintingTrans->GetGameObject(), storySpritePool->Source());
  ExtentionNorra::SetLayer(paintingTrans->GetGameObject(), storySpritePool->Source()->Layer());
}

/// The portrait's object is renamed before it goes, since it lives to the end of the frame and a search by name must
/// not find it meanwhile.
std::shared_ptr<StoryPanel::PaintingInfo> StoryPanel::DeletePaintingInfo(const std::string& name) {
  const auto found = _paintingInfoDict.find(name);
  if (name.empty() || found == _paintingInfoDict.end()) return nullptr;
  const std::shared_ptr<PaintingInfo> info = found->second;
  _paintingInfoDict.erase(found);
  if (const Handle<Transform> trans = info->Trans()) {
    trans->GetGameObject()->SetName(fmt::format("{}{}", trans->Name(), engine::Time::RealNow()));
    Destroy(trans->GetGameObject());
  }
  return info;
}

std::shared_ptr<StoryPanel::PaintingInfo> StoryPanel::GetPaintingInfo(const std::string& name) const {
  const auto found = _paintingInfoDict.find(name);
  return name.empty() || found == _paintingInfoDict.end() ? nullptr : found->second;
}

Handle<Transform> StoryPanel::GetPaintingTrans(const std::string& paintingName) const {
  const auto info = GetPaintingInfo(paintingName);
  return info ? info->Trans() : nullptr;
}

Handle<Transform> StoryPanel::GetPaintingPoolTrans() const { return storySpritePool->Source()->GetTransform(); }

int StoryPanel::MaxPaintingLayer() const { return GetSortingLayer() - 10; }

int StoryPanel::GetNewPaintingLayer() const {
  int lowest = MaxPaintingLayer();
  for (const auto renderer : storySpritePool->Source()->GetComponentsInChildren<engine::Renderer>()) {
    // The portraits' own meshes; an effect bound to one keeps an order of its own.
    if (!renderer.As<engine::SkeletonRenderer>() && !renderer.As<engine::MeshRenderer>()) continue;
    lowest = std::min(lowest, renderer->sortingOrder);
  }
  return lowest - 1;
}

int StoryPanel::GetSortingLayer() const {
  const auto canvas = Source()->GetComponent<engine::Canvas>();
  return canvas ? canvas->SortingOrder() : 0;
}

void StoryPanel::ClearPaintingPool() {
  for (const Handle<Transform> child : GetPaintingPoolTrans()->Children()) Destroy(child->GetGameObject());
}

void StoryPanel::ClearPrincessImg() {
  princessImg->SetTexture(nullptr);
  princessSpine = nullptr;
}

namespace {

bool IsShowing(Handle<engine::Image> image) {
  return image->GetGameObject()->IsActiveInHierarchy() && image->IsEnabled();
}

}  // namespace

Handle<engine::Image> StoryPanel::CGImage() const { return IsShowing(CGImage_near) ? CGImage_near : CGImage_far; }

bool StoryPanel::HasActiveNearCG() const { return _hasNearCGMotion || IsShowing(CGImage_near); }

void StoryPanel::RemoveCG() {
  _hasNearCGMotion = false;
  for (const auto image : {CGImage_near, CGImage_Motion, CGImage_Motion_1, CGImage_far}) {
    image->SetSprite(nullptr);
    image->GetGameObject()->SetActive(false);
  }
  MaskObj->GetGameObject()->SetActive(false);
  CGImage_near_back->GetGameObject()->SetActive(false);
}

void StoryPanel::RemoveCGMotion() {
  _hasNearCGMotion = false;
  CGImage_Motion->GetGameObject()->SetActive(false);
  CGImage_Motion_1->GetGameObject()->SetActive(false);
  MaskObj->GetGameObject()->SetActive(false);
  CGImage_near_back->GetGameObject()->SetActive(false);
}

void StoryPanel::AddPassedTalk(std::shared_ptr<TalkMeta> talkMeta) {
  if (!talkMeta || std::ranges::find(_passedTalkList, talkMeta) != _passedTalkList.end()) return;
  _passedTalkList.push_back(std::move(talkMeta));
}

void StoryPanel::AddPassedTalk(const std::vector<engine::Owned<CActionBase>>& actions) {
  for (const auto& action : actions) {
    if (dynamic_cast<const BranchStoryAction*>(action.get())) return;
    if (dynamic_cast<const TalkAction*>(action.get())) {
      AddPassedTalk(std::dynamic_pointer_cast<TalkMeta>(action->MetaBaseModel()));
    }
  }
}

}  // namespace vorda
