#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/skeleton/skin.h"
#include "features/portrait/skeleton/fashion_info.h"
#include "features/portrait/skeleton/new_sprite_attachment_loader.h"

namespace engine {
class Skeleton;
class SkeletonAnimation;
class SkeletonAnimator;
class SkeletonRenderer;
}  // namespace engine

namespace vorda {

/// Dresses a chibi's chosen slots: puts a weapon picture in its hand, and takes the weapon slot from a clothes skin.
///
/// A weapon's atlas is its one picture, named after the atlas; the attachment is named after the region asked for.
class Insight : public FashionInfo {
 public:
  static constexpr char attachment_slot[] = "Weapon/Weapon";

  /// "Clothes_A" when the skeleton has that skin, else "default"; chosen when first asked for.
  const std::string& CurrentSkinName();
  void EnsureDynamicSkin();
  void InitSkinDataAtStart();

  /// What the named skin of the skeleton's data holds under the key; null when the key is absent. Throws
  /// `engine::SkeletonError` for a skin that the data lacks.
  static engine::AttachmentPtr LGetAttachment(int slotIndex, const std::string& slotName, const std::string& skinName,
                                              engine::Skeleton& srcskeleton);

  void SetSlotToAttachment(ESlot eAttach, const std::string& attchmentName, bool saveDatabase);
  static void EncodingAttachment(ESlot eAttach, const std::string& attchmentName);
  /// The stored choice of every slot that has one.
  static std::map<ESlot, std::string> DecodingAttachment();

  /// Dresses the slot from `dynamicSkin`, taking the placeholder's attachment from the clothes skin, and makes
  /// `dynamicSkin` the skeleton's skin without redressing its other slots. Always true.
  bool LSetSkin(engine::Skin* dynamicSkin, ESkin eSkin, ESlot eSlot);
  /// Changes the data's skin named `CurrentSkinName` in place, so every skeleton of that data sees the change.
  bool LChangeSkinBaseOnDynamicSkin(ESkin eTargetSkin, ESlot eSlot);
  bool ReceiveClick(ESkin eSkin, ESlot slot);

  /// Puts the region of the atlas in the weapon slot of the skeleton on this object.
  void Attach(Handle<engine::Sprite> aa, const std::string& region);
  /// Also removes, from the shared data for good, every animation key that would put the placeholder back.
  void Apply(Handle<engine::SkeletonRenderer> skeletonRenderer);

  const std::map<ESlot, std::string>& SlotAttachments() const { return _dynamicSlotToAttachments; }
  const std::shared_ptr<engine::Skeleton>& Skeleton() const { return _skeleton; }

  /// Set it to have the skeletons on this object rebuilt in the next frame.
  bool ReBuild = false;
  Handle<engine::Sprite> atlasAsset;
  std::string attachment_region;

 protected:
  void OnAwake() override {}
  void OnUpdate() override;
  void OnStart() override;

 private:
  void TakeSkeletons();

  Handle<engine::SkeletonAnimation> _skeletonAnimation;
  Handle<engine::SkeletonAnimator> _skeletonAnimator;
  std::shared_ptr<engine::Skeleton> _skeleton;
  std::map<ESlot, std::string> _dynamicSlotToAttachments;
  std::string _currentSkinName;
  NewSpriteAttachmentLoader loader;
};

}  // namespace vorda
