/*
 * Covers the camera's view with a row of blocks taken from a small stack. Each frame a group works
 * out the world rectangle seen at its depth and steps its shown blocks. A block that has left the
 * rectangle goes back on the stack, and one whose edge lies inside it asks the group for a
 * neighbour on that side. The links between neighbours keep a block from asking twice for the same
 * side. A group's Setup has to run before its DoUpdate, since it gives the blocks their group and
 * fills the stack.
 */
#include "battle/stage/map/ground_block.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

// A block

void GroundBlock::OnCreate() {
  // The tests in DoUpdate take the left point as the one with the smaller x, so points entered the
  // other way round are exchanged.
  if (LeftVisableCheckPoint.x > RightVisaleCheckPoint.x) std::swap(LeftVisableCheckPoint, RightVisaleCheckPoint);
  if (LeftRecycleCheckPoint.x > RightRecycleCheckPoint.x) std::swap(LeftRecycleCheckPoint, RightRecycleCheckPoint);
}

void GroundBlock::Setup(Handle<GroundBlockGroup> group) { m_group = group; }

Handle<engine::Transform> GroundBlock::TransCache() const {
  if (!m_transCache) m_transCache = GetTransform();
  return m_transCache;
}

Handle<engine::GameObject> GroundBlock::GoCache() const {
  if (!m_goCache) m_goCache = GetGameObject();
  return m_goCache;
}

void GroundBlock::SetRecycled(bool value) {
  m_isRecycled = value;
  const Handle<engine::GameObject> object = GoCache();
  // Active and recycled are opposites: equal values mean that the object still has to be switched.
  if (object->IsActiveSelf() == value) object->SetActive(!value);
}

// Both directions are cleared, so a former neighbour finds its side free and asks for a block
// again once that edge is in view.
void GroundBlock::Unlink() {
  if (m_leftBlock) m_leftBlock->m_rightBlock = nullptr;
  if (m_rightBlock) m_rightBlock->m_leftBlock = nullptr;
  m_leftBlock = nullptr;
  m_rightBlock = nullptr;
}

void GroundBlock::DoRecycle() {
  SetRecycled(true);
  Unlink();
}

void GroundBlock::DoUpdate(const Rect& range) {
  const float p = TransCache()->Position().x;
  // Outside means past the recycle points: with the block at 0, a right point of 5 and a view that
  // starts at 6, 5 < 6 recycles it.
  if (p + RightRecycleCheckPoint.x < range.x || range.Max().x < p + LeftRecycleCheckPoint.x) {
    DoRecycle();
    // From here on the block is on the stack, and a block stepped later in the same pass can
    // already take it.
    m_group->RecycleBlock(this);
    return;
  }
  SetRecycled(false);
  // The view reaches beyond the left edge: a block at 0 with its left point at -5 leaves a gap
  // when the view starts at -8. If no block is free the link stays null, and the next step asks
  // again.
  if (!m_leftBlock && p + LeftVisableCheckPoint.x >= range.x) {
    const Handle<GroundBlock> placed = m_group->ShowBlock(this, true);
    if (placed && placed != this) {
      m_leftBlock = placed;
      placed->m_rightBlock = this;
    }
  }
  if (!m_rightBlock && p + RightVisaleCheckPoint.x <= range.Max().x) {
    const Handle<GroundBlock> placed = m_group->ShowBlock(this, false);
    if (placed && placed != this) {
      m_rightBlock = placed;
      placed->m_leftBlock = this;
    }
  }
}

// A group

void GroundBlockGroup::Setup(Handle<engine::Camera> camera) {
  m_camera = camera;
  m_cameraTrans = camera ? camera->GetTransform() : nullptr;
  m_recycledBlocks.clear();
  for (const Handle<GroundBlock>& block : Blocks) {
    if (!block) continue;
    block->Setup(this);
    // The first block is shown from the start, so it must not be on the stack.
    if (block == FirstBlock) continue;
    block->SetRecycled(true);
    m_recycledBlocks.push_back(block);
  }
  if (FirstBlock) FirstBlock->SetRecycled(false);
}

void GroundBlockGroup::RecycleBlock(Handle<GroundBlock> block) { m_recycledBlocks.push_back(block); }

void GroundBlockGroup::CalculateCameraRange(const engine::Camera& camera, const engine::Transform& cameraTrans,
                                            const engine::Transform& ownTrans, Rect& range) {
  const Vector3 eye = cameraTrans.Position();
  const float d = std::abs(eye.z - ownTrans.Position().z);
  // Half the visible height at that depth: d 10 and a field of view of 90 degrees give 10, so the
  // range is 20 high, and 40 wide at an aspect of 2.
  const float h = d * std::tan(glm::radians(camera.fieldOfView / 2));
  const float aspect = camera.Aspect();
  range = Rect(eye.x - aspect * h, eye.y - h, 2 * aspect * h, 2 * h);
}

void GroundBlockGroup::DoUpdate() {
  if (Blocks.empty() || !m_camera) return;
  if (!m_transCache) m_transCache = GetTransform();
  CalculateCameraRange(*m_camera, *m_cameraTrans, *m_transCache, m_cameraRange);
  for (const Handle<GroundBlock>& block : Blocks) {
    if (block && !block->IsRecycled()) block->DoUpdate(m_cameraRange);
  }
  const bool allRecycled =
      std::ranges::all_of(Blocks, [](const Handle<GroundBlock>& block) { return !block || block->IsRecycled(); });
  if (!allRecycled || m_recycledBlocks.empty()) return;
  // The camera has jumped away from every block: start again where it looks.
  const Handle<GroundBlock> block = m_recycledBlocks.back();
  m_recycledBlocks.pop_back();
  block->Unlink();
  const Vector3 position = block->TransCache()->Position();
  // Only x follows the camera; the block keeps its own y and z.
  block->TransCache()->SetPosition({m_cameraTrans->Position().x, position.y, position.z});
  block->SetRecycled(false);
}

Handle<GroundBlock> GroundBlockGroup::ShowBlock(Handle<GroundBlock> baseBlock, bool bLeft) {
  if (m_recycledBlocks.empty()) return nullptr;
  Handle<GroundBlock> block = m_recycledBlocks.back();
  m_recycledBlocks.pop_back();
  // The base is shown: it has no place on the stack, and the next block goes beside it.
  if (block == baseBlock) {
    if (m_recycledBlocks.empty()) return nullptr;
    block = m_recycledBlocks.back();
    m_recycledBlocks.pop_back();
  }
  const float baseX = baseBlock->TransCache()->Position().x;
  // A width of 10 and a Margin of 1 put the neighbours of a block at 0 at -11 and 11.
  const float step = baseBlock->GroundSize.width + Margin;
  const Vector3 first = FirstBlock ? FirstBlock->TransCache()->Position() : block->TransCache()->Position();
  block->TransCache()->SetPosition({bLeft ? baseX - step : baseX + step, first.y, first.z});
  block->SetRecycled(false);
  return block;
}

// The system and the follower

void GroundBlockSystem::OnCreate() {
  for (const Handle<GroundBlockGroup>& group : BlockGroups) {
    if (group) group->Setup(CameraTarget);
  }
}

void GroundBlockSystem::OnFrame() {
  for (const Handle<GroundBlockGroup>& group : BlockGroups) {
    if (group) group->DoUpdate();
  }
}

void GroundBlockFollowTarget::OnLateFrame() {
  if (!FollowTarget) return;
  if (!m_transCache) m_transCache = GetTransform();
  const Vector3 target = FollowTarget->Position();
  m_transCache->SetPosition({target.x + Offset.x, target.y + Offset.y, m_transCache->Position().z});
}

}  // namespace vorda
