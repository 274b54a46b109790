/*
 * Answers queries over a character's moves, selects its skeleton, and ties a character to an
 * object in a scene. Move queries on the character walk its move sets, and each set searches its
 * own list. Skeleton selection stores the data, skin and asset that the getters then return, so it
 * has to run before them.
 */
#include "battle/content/character_config.h"

#include <algorithm>
#include <stdexcept>

#include "battle/actors/zaku.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/zion.h"
#include "engine/object/serializer.h"

namespace vorda {

MoveSetData MoveSetData::Clone() const { return engine::CopyRecordOf(*this); }

void MoveSetData::OnBeforeSerialize() {}

void MoveSetData::OnAfterDeserialize() {
  // Without the tag system the names cannot be converted, so the flags stay as they were.
  if (!Zion::HasHitTagSystem()) return;
  // Pointers let the conversion write to the members themselves; a list of values would fill
  // temporary copies.
  for (HitAnimationOptions* option : {&optClip1, &optClip2, &optClip3, &optClip4, &optClip5, &optClip6}) {
    HitOptions::FillFlags(Zion::HitTagSystem(), *option);
  }
}

bool MoveSetData::HasMove(std::string_view moveId) const {
  return std::ranges::any_of(attackMoves, [&](const Handle<MoveInfo>& move) { return move->entityID.Is(moveId); });
}

bool CharacterConfig::HasMove(std::string_view moveId) const {
  return std::ranges::any_of(moveSets, [&](const MoveSetData& moveSet) { return moveSet.HasMove(moveId); });
}

int CharacterConfig::CountMoves() const {
  int count = 0;
  // A move listed in two sets counts twice.
  for (const MoveSetData& moveSet : moveSets) count += static_cast<int>(moveSet.attackMoves.size());
  return count;
}

std::shared_ptr<engine::SkeletonData> CharacterConfig::InitSkeletonData(int index,
                                                                        std::shared_ptr<engine::SkeletonData> data) {
  Handle<engine::SkeletonDataAsset> asset = characterSkeleton;
  std::string skin = characterSkeletonDefaultSkin;
  // Index 0 or below keeps the main skeleton. With two extras, 1 and 2 read elements 0 and 1, and
  // 3 throws because 2 >= 2.
  if (index >= 1) {
    if (index - 1 >= std::ssize(extraSkeletons)) throw std::out_of_range("no enough extra skeletons");
    const CharacterExtraSkeleton& extra = extraSkeletons[index - 1];
    asset = extra.extraSkeletonDataAsset;
    skin = extra.extraSkeletonDefaultSkin;
  }
  // The members change only from here on, so an index out of range leaves the previous choice
  // whole.
  skeletonData = asset->GetSkeletonData(std::move(data));
  skeletonSkinName = std::move(skin);
  targetSkeletonAsset = asset;
  return skeletonData;
}

CharacterParticle CharacterParticle::Clone() const { return {.particle = particle, .attachPosition = attachPosition}; }

AITiming AITiming::Clone() const { return {.condition = condition, .count = count}; }

void CharacterInfoScript::Initialize(Handle<CharacterConfig> characterInfo) { thisInfo = characterInfo; }

void CharacterInfoScript::OnFirstFrame() { zaku = GetComponent<Zaku>(); }

}  // namespace vorda
