/*
 * Creates a skeleton and its tracks from the asset, steps them, and turns the visible slots into
 * meshes. The getters, `Advance` and `DrawSlots` build on first use through `Initialize(false)`;
 * `BakeMesh` and `BoundsUnder` are const and work only with what exists. Drawing and baking both
 * pass each slot's quad through `MeshOf`.
 */
#include "engine/skeleton/skeleton_component.h"

#include "engine/object/global.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

struct ScratchQuad : Mesh {};

// The result is one shared mesh that the next call overwrites, so use or copy it before then.
const Mesh& MeshOf(const SlotQuad& quad) {
  const Rect& uv = quad.attachment->uv;
  const auto vertex = [&](int corner, Vector2 at) { return Vertex{{quad.corners[corner], 0}, at, quad.color}; };
  Mesh& mesh = Global<ScratchQuad>();
  mesh.Clear();
  mesh.AddQuad(vertex(0, uv.Min()), vertex(1, {uv.Max().x, uv.y}), vertex(2, uv.Max()), vertex(3, {uv.x, uv.Max().y}));
  return mesh;
}

}  // namespace

void SkeletonComponent::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  if (!skeletonDataAsset) {
    skeleton = nullptr;
    state = nullptr;
    return;
  }
  ResetSkeleton();
  // The lookup is made for its side effect of loading. An unknown name is passed over here,
  // whereas an unknown skin or starting animation raises `SkeletonError`.
  for (const std::string& name : preloadedAnimations) skeleton->GetData().FindAnimation(name);
  if (!initialSkinName.empty()) skeleton->SetSkin(initialSkinName);
  // `GetState` enters `Initialize` again, which returns at once because `ResetSkeleton` has
  // already made the skeleton valid.
  if (!animationName.empty()) GetState()->SetAnimation(0, animationName, loop);
}

std::shared_ptr<Skeleton> SkeletonComponent::GetSkeleton() {
  Initialize(false);
  return skeleton;
}

std::shared_ptr<AnimationState> SkeletonComponent::GetState() {
  Initialize(false);
  return state;
}

void SkeletonComponent::Advance(float delta) {
  // Held here, as a listener may initialise the component anew.
  const auto posed = GetSkeleton();
  const auto tracks = state;
  if (!posed) return;
  tracks->Update(delta * timeScale);
  // Tracks that were replaced during `Update` must not pose the skeleton, which may be the same
  // object, freshly reset.
  if (tracks == state) tracks->Apply(*posed);
}

void SkeletonComponent::DrawSlots(DrawList& list, const Material* material, const Matrix4& toWorld, Color tint) {
  if (!GetSkeleton()) return;
  for (int i = 0; i < std::ssize(skeleton->Slots()); ++i) {
    const SlotQuad quad = skeleton->GetQuad(i);
    if (!quad.attachment) continue;
    const Material* own = quad.attachment->material.get();
    // The attachment's own texture is kept even when `material` overrides its material.
    const Handle<Texture> texture = own ? own->GetTexture() : atlas;
    if (texture) list.Add({texture.Get(), material ? material : own}, MeshOf(quad), toWorld, tint);
  }
}

Mesh SkeletonComponent::BakeMesh() const {
  Mesh baked;
  if (!skeleton) return baked;
  for (int i = 0; i < std::ssize(skeleton->Slots()); ++i) {
    const SlotQuad quad = skeleton->GetQuad(i);
    if (!quad.attachment) continue;
    const Mesh& piece = MeshOf(quad);
    // The indices of each piece count from 0, so they shift by the vertices baked before it: index
    // 0 of the second quad becomes 4.
    const auto first = static_cast<std::uint32_t>(baked.vertices.size());
    baked.vertices.insert(baked.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const std::uint32_t index : piece.indices) baked.indices.push_back(first + index);
  }
  return baked;
}

Rect SkeletonComponent::BoundsUnder(const Matrix4& toWorld) const {
  const Rect local = BakeMesh().Bounds();
  const Vector3 first = toWorld * Vector4(local.Min(), 0, 1);
  const Vector3 second = toWorld * Vector4(local.Max(), 0, 1);
  // A mirroring `toWorld` swaps the corners, as when x from 0 to 2 becomes 0 to -2, so they are
  // sorted again.
  return Rect::FromMinMax(glm::min(first, second), glm::max(first, second));
}

void SkeletonComponent::ResetSkeleton() {
  const auto data = ownData ? skeletonDataAsset->BuildSkeletonData() : skeletonDataAsset->GetSkeletonData();
  // With the same data, a reset in place keeps bone and slot addresses valid. Data built for
  // `ownData` is a new object each time, so it leads to a new skeleton.
  if (skeleton && &skeleton->GetData() == data.get()) {
    skeleton->Reset();
  } else {
    skeleton = std::make_shared<Skeleton>(data);
  }
  state = std::make_shared<AnimationState>(data);
  atlas = skeletonDataAsset->atlas;
}

}  // namespace engine
