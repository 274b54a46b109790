/*
 * Gives tests a small skeleton written out as JSON, so that bones, slots, skins and animations can
 * be tried with known numbers. The rig comes as raw data, as shared skeleton data, or as an asset
 * set on a component in the scene. The first two parse the text anew on each call, while the
 * figures of one SampleFigures share its single asset.
 */
#pragma once

#include <memory>

#include "engine/io/json.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace test {

/// An arm with a face. Every animation but "rare" lasts one second.
inline engine::Data SampleRig() {
  // In the text the bone "hand" stands before its parent "arm", so a reader cannot count on
  // parents coming first.
  return engine::Json::Parse(R"({
    "bones": {
      "hand": {"parent": "arm", "at": [2, 0]},
      "root": {},
      "arm": {"parent": "root", "at": [0, 1]}
    },
    "slots": {"face": {"bone": "root", "show": "calm"}, "held": {"bone": "hand", "show": "sword"}},
    "skins": {
      "default": {"face": {"calm": {"size": 1}, "glad": {"size": 1}}, "held": {"sword": {"at": [1, 0], "size": [2, 1]}}},
      "festive": {"held": {"sword": {"size": 3}}}
    },
    "animations": {
      "idle": {"length": 1, "root.x": 10},
      "run": {"length": 1, "root.x": 20, "root.y": 4},
      "raise": {"length": 1, "arm.rotate": [0, 90], "events": {"0": "begin", "0.5": {"name": "hit", "text": "hard"}}},
      "base_01": {"length": 1, "root.y": [0, 1, 0, -1, 0]},
      "base_normal": {"length": 1, "face.show": "calm"},
      "smile": {"length": 1, "face.show": {"0.5": "glad"}, "held.alpha": 0.5},
      "rare": {"length": 1.99, "onDemand": true, "root.x": 7}
    }
  })");
}

inline std::shared_ptr<engine::SkeletonData> SampleSkeletonData() {
  return std::make_shared<engine::SkeletonData>(SampleRig());
}

/// Puts skeletons of the sample rig into the scene.
class SampleFigures {
 public:
  template <class Kind>
  engine::Handle<Kind> Create() {
    const auto figure = engine::GameObject::Create("figure")->AddComponent<Kind>();
    // The figure gets the address of this object's own asset, so the SampleFigures must outlive
    // the figures it creates.
    figure->skeletonDataAsset = &asset;
    return figure;
  }

  engine::SkeletonDataAsset asset{SampleRig()};
};

}  // namespace test
