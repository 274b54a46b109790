/*
 * Changes what a chibi holds in its weapon slot, along two separate paths. `Attach` and `Apply`
 * build an attachment from a sprite and put it straight into the slot, without recording or
 * storing a choice. `ReceiveClick` goes through `LChangeSkinBaseOnDynamicSkin` to `LSetSkin`,
 * which takes the attachment from skin data, records its name and writes it to the preferences.
 * Both work on `_skeleton`, which is taken at the first frame and again by `Apply`, and on the
 * skin name cached by `CurrentSkinName`.
 */
#include "features/portrait/skeleton/insight.h"

#include <ranges>

#include "engine/io/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"

namespace vorda {
namespace {

/// A weapon picture's attachment is four times its pixels, at the skeleton's scale.
constexpr float kWeaponPixelScale = 4;
constexpr char kWeaponShader[] = "Default";
constexpr char kSlotKey[] = "slot";

// The enum's number is part of the stored key, "slot201" for the weapon, so renumbering `ESlot`
// would lose the choices already saved.
std::string SlotKey(ESlot slot) { return kSlotKey + std::to_string(static_cast<int>(slot)); }

/// Loads every animation, and takes out every key list of the slot that would show the placeholder, in every animation
/// of the data.
void RemovePlaceholderTimelines(engine::SkeletonData& data, int slotIndex) {
  // On-demand animations have to be loaded before the sweep, or one loaded later would bring its
  // placeholder keys with it.
  for (const std::string& name : data.OnDemandAnimationNames()) data.FindAnimation(name);
  for (const auto& animation : data.Animations()) {
    // One placeholder key is enough to drop the whole timeline, including its keys for other
    // attachments, so these animations no longer switch that slot at all.
    std::erase_if(animation->attachmentTimelines, [&](const engine::AttachmentTimeline& timeline) {
      return timeline.slotIndex == slotIndex && std::ranges::any_of(timeline.keys, [](const auto& key) {
               return key.attachment == Insight::attachment_slot;
             });
    });
  }
}

}  // namespace

const std::string& Insight::CurrentSkinName() {
  if (_currentSkinName.empty()) EnsureDynamicSkin();
  return _currentSkinName;
}

// Chooses afresh on each call, whereas `CurrentSkinName` chooses only while the name is empty.
// `OnStart` calls it after `TakeSkeletons`, which replaces a "default" that was cached while no
// skeleton was known.
void Insight::EnsureDynamicSkin() {
  _currentSkinName = _skeleton && _skeleton->GetData().FindSkin(kClothesA)
                         ? kClothesA
                         : std::string(engine::SkeletonData::kDefaultSkin);
}

void Insight::OnStart() {
  FashionInfo::OnStart();
  TakeSkeletons();
  EnsureDynamicSkin();
  InitSkinDataAtStart();
}

// When both components are present, the animator's skeleton replaces the animation's in
// `_skeleton`.
void Insight::TakeSkeletons() {
  _skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  if (_skeletonAnimation) _skeleton = _skeletonAnimation->GetSkeleton();
  _skeletonAnimator = GetComponent<engine::SkeletonAnimator>();
  if (_skeletonAnimator) _skeleton = _skeletonAnimator->GetSkeleton();
}

void Insight::InitSkinDataAtStart() {
  if (_skeletonAnimator) _skeletonAnimator->initialSkinName = CurrentSkinName();
  if (_skeletonAnimation) _skeletonAnimation->initialSkinName = CurrentSkinName();
  if (!_skeleton) return;
  const auto slots = _skeleton->Slots();
  for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
    const std::string& setupName = slots[index].data->attachmentName;
    if (setupName.empty()) continue;
    // The lookup goes by the name of the setup attachment, not of the slot, so only a slot set up
    // with "Weapon/Weapon" is recorded here.
    const ESlot slot = MappingName2ESlot(setupName);
    if (slot == ESlot::Null) continue;
    if (const auto attachment = LGetAttachment(index, setupName, CurrentSkinName(), *_skeleton)) {
      // Only the map is filled: passing false keeps the setup attachment from overwriting the
      // player's stored choice at each start.
      SetSlotToAttachment(slot, attachment->name, false);
    }
  }
}

void Insight::OnUpdate() {
  // The flag is cleared before the work, so one request gives one rebuild, however many were made
  // since the last frame.
  if (!std::exchange(ReBuild, false)) return;
  if (_skeletonAnimation) _skeletonAnimation->Initialize(true);
  _skeletonAnimator = GetComponent<engine::SkeletonAnimator>();
  if (_skeletonAnimator) _skeletonAnimator->Initialize(true);
}

engine::AttachmentPtr Insight::LGetAttachment(int slotIndex, const std::string& slotName, const std::string& skinName,
                                              engine::Skeleton& srcskeleton) {
  return srcskeleton.GetData().GetSkin(skinName).GetAttachment(slotIndex, slotName);
}

void Insight::SetSlotToAttachment(ESlot eAttach, const std::string& attchmentName, bool saveDatabase) {
  _dynamicSlotToAttachments[eAttach] = attchmentName;
  if (saveDatabase) EncodingAttachment(eAttach, attchmentName);
}

void Insight::EncodingAttachment(ESlot eAttach, const std::string& attchmentName) {
  engine::Preferences::SetString(SlotKey(eAttach), attchmentName);
}

std::map<ESlot, std::string> Insight::DecodingAttachment() {
  std::map<ESlot, std::string> stored;
  for (const ESlot slot : {ESlot::Null, ESlot::Weapon}) {
    // An empty string counts as no choice, so the slot is left out of the result.
    if (std::string name = engine::Preferences::GetString(SlotKey(slot)); !name.empty()) {
      stored.emplace(slot, std::move(name));
    }
  }
  return stored;
}

// Without a skeleton this does nothing. Otherwise, given a skin, `eSlot` must have a name or
// `MappingESlot2Name` throws, while `eSkin` is translated only in the placeholder case.
bool Insight::LSetSkin(engine::Skin* dynamicSkin, ESkin eSkin, ESlot eSlot) {
  if (!_skeleton) return true;
  if (dynamicSkin) {
    const std::string slotName = MappingESlot2Name(eSlot);
    const auto slots = _skeleton->Slots();
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
      const std::string& setupName = slots[index].data->attachmentName;
      if (slots[index].data->name != slotName || setupName.empty()) continue;
      engine::AttachmentPtr attachment;
      // A slot set up with the placeholder, whose name equals the slot's, takes the attachment
      // from the clothes skin and files it in `dynamicSkin` under the same key. With any other
      // setup name, `dynamicSkin` must already hold the attachment, and `eSkin` plays no part.
      if (setupName == slotName) {
        attachment = LGetAttachment(index, slotName, MappingEskin2Name(eSkin), *_skeleton);
        dynamicSkin->SetAttachment(index, slotName, attachment);
      } else {
        attachment = dynamicSkin->GetAttachment(index, setupName);
      }
      // With nothing found, the slot keeps its attachment and no choice is recorded or stored.
      if (!attachment) continue;
      slots[index].attachment = attachment;
      SetSlotToAttachment(eSlot, attachment->name, true);
      break;
    }
  }
  // Reached even when no slot was dressed; a null `dynamicSkin` leaves the skeleton with no skin.
  _skeleton->skin = dynamicSkin;
  return true;
}

bool Insight::LChangeSkinBaseOnDynamicSkin(ESkin eTargetSkin, ESlot eSlot) {
  if (!_skeleton) return true;
  return LSetSkin(_skeleton->GetData().FindSkin(CurrentSkinName()), eTargetSkin, eSlot);
}

bool Insight::ReceiveClick(ESkin eSkin, ESlot slot) { return LChangeSkinBaseOnDynamicSkin(eSkin, slot); }

void Insight::Attach(Handle<engine::Sprite> aa, const std::string& region) {
  atlasAsset = aa;
  attachment_region = region;
  Handle<engine::SkeletonRenderer> renderer = GetComponent<engine::SkeletonAnimation>();
  if (!renderer) renderer = GetComponent<engine::SkeletonAnimator>();
  Apply(renderer);
}

// Without an atlas this returns before the renderer is looked at, so the errors below arise only
// when there is a picture to attach.
void Insight::Apply(Handle<engine::SkeletonRenderer> skeletonRenderer) {
  if (!atlasAsset) return;
  if (!skeletonRenderer) throw std::logic_error("A weapon is attached to an object without a skeleton");
  _skeleton = skeletonRenderer->GetSkeleton();
  if (!_skeleton) throw std::logic_error("A weapon is attached to a skeleton without data");
  // Called for its effect: it fills the cached skin name, now that `_skeleton` is set for it to
  // look in.
  CurrentSkinName();

  const auto attachment =
      loader.NewRegionAttachment(atlasAsset, engine::Shader::Find(kWeaponShader), attachment_region);
  const Vector2 pictureSize = attachment->size;
  // At a data scale of 0.01, an atlas 100 pixels wide gives a width of 0.01 * 100 * 4 = 4.
  attachment->size = _skeleton->GetData().Scale() * atlasAsset->size * kWeaponPixelScale;
  // The offset grows with the picture, so the pivot stays on the bone: if the width went from 1 to
  // 4, the offset is multiplied by 4. A picture without width gets no offset, which avoids
  // dividing by zero.
  attachment->offset *= pictureSize.x > 0 ? attachment->size.x / pictureSize.x : 0;
  attachment->color = Color(1, 1, 1, 1);

  engine::SkeletonData& data = _skeleton->GetData();
  const int slotIndex = data.FindSlotIndex(MappingESlot2Name(ESlot::Weapon));
  if (slotIndex < 0) return;
  // The keys go before the picture is put in, since a remaining one would swap the placeholder
  // back when its animation is applied. The data is shared, but the attachment below is set on
  // this skeleton alone.
  RemovePlaceholderTimelines(data, slotIndex);
  if (engine::Slot* slot = _skeleton->FindSlot(attachment_slot)) slot->attachment = attachment;
}

}  // namespace vorda
