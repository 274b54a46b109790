#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/object/signal.h"
#include "ui/framework/view/cb_view.h"

namespace engine {
class SkeletonComponent;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace vorda {

/// Stands for the animated skeleton on its object, which must have one.
class CBBridgeSpine : public CBView {
 public:
  explicit CBBridgeSpine(std::string controlName = "");

  /// On track 0.
  void Play(const std::string& animationName, bool loop);
  /// Calls back whenever that animation passes that event.
  void AddAnimationEvent(const std::string& animationName, const std::string& eventName, Action<> callback);

 protected:
  void OnReady() override;

 private:
  UNREFLECTED void OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);

  Handle<engine::SkeletonComponent> _skAnimation;
  /// By animation, then by event.
  std::map<std::string, std::map<std::string, Signal<>>> _eventMap;
};

}  // namespace vorda
