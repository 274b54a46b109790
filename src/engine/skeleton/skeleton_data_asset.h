#pragma once

#include <memory>

#include "engine/io/bytes.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// A packed figure: its rig, and the atlas that holds its pictures.
class SkeletonDataAsset : public Asset {
 public:
  SkeletonDataAsset() = default;
  explicit SkeletonDataAsset(Data rig);

  void ReadPayload(Bytes payload) override;

  /// The data that this figure's skeletons share. The first call builds it, or adopts `built` when that is given.
  std::shared_ptr<SkeletonData> GetSkeletonData(std::shared_ptr<SkeletonData> built = nullptr);
  /// Data that is shared with nobody.
  std::shared_ptr<SkeletonData> BuildSkeletonData() const;

  Handle<Texture> atlas;

 private:
  Data rig;
  std::shared_ptr<SkeletonData> data;
};

}  // namespace engine
