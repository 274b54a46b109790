/*
 * Keeps a figure's rig and builds skeleton data from it, either one lasting shared object or a
 * fresh one per call.
 */
#include "engine/skeleton/skeleton_data_asset.h"

#include "engine/io/json.h"

namespace engine {

SkeletonDataAsset::SkeletonDataAsset(Data rig) : rig(std::move(rig)) {}

void SkeletonDataAsset::ReadPayload(Bytes payload) { rig = Json::ParseBinary(payload); }

std::shared_ptr<SkeletonData> SkeletonDataAsset::GetSkeletonData(std::shared_ptr<SkeletonData> built) {
  // Once data exists, `built` is ignored, so earlier holders and new callers share one object.
  if (!data) data = built ? std::move(built) : BuildSkeletonData();
  return data;
}

std::shared_ptr<SkeletonData> SkeletonDataAsset::BuildSkeletonData() const {
  return std::make_shared<SkeletonData>(rig);
}

}  // namespace engine
