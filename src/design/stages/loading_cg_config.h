#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A picture for the loading screens: an ordinary one, or a CG that is shown once the player has unlocked it.
class LoadingCGConfig : public SingletonConfig<int, LoadingCGConfig> {
 public:
  // On the table object.
  /// The player has unlocked this CG.
  void RefreshCG(int id);
  /// The path of a picture; none when there is none to choose.
  std::optional<std::string> GetRandomRes() const;
  /// The path of a picture drawn by weight; none when the list is empty or weighs nothing.
  static std::optional<std::string> WeightRandom(const std::vector<LoadingCGConfig*>& list);
  std::vector<LoadingCGConfig*> normalList;
  std::vector<LoadingCGConfig*> CGList;

  /// For a CG, also its id in `HeroCGConfig`, whose picture then replaces `res`.
  COLUMN int id = 0;
  COLUMN std::string res;
  int weight = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
