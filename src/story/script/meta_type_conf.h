#pragma once

#include <map>
#include <optional>
#include <vector>

namespace vorda {

/// The step kinds that tools and scripts sort into categories.
enum class StoryMetaType {
  Blur = 0,
  BranchStory = 1,
  CGImage = 2,
  Clock = 3,
  CreatePlayer = 4,
  DeletePlayer = 5,
  HideCharacter = 6,
  InsertAVG = 7,
  MoveCharacter = 8,
  MovePlayerCamera = 9,
  MovePlayer = 10,
  MoveTalk = 11,
  NightTalk = 12,
  PetFeelingTouch = 13,
  PlayAnimation = 14,
  PlayerEffect = 15,
  PopScene = 16,
  PopStageBattle = 17,
  PushScene = 18,
  PushStageBattle = 19,
  ShowCharacterAnimation = 20,
  ShowCharacter = 21,
  ShowEffect = 22,
  Talk = 23,
  TouchPetChat = 24,
  UnCGImage = 25,
  QuakeStageCamera = 26,
  ShakeCharacter = 27,
  ZoomCamera = 28,
  PlayStageMusic = 29,
  StopStageMusic = 30,
  BindEffect = 31,
  TaskAccept = 32,
  ConditionBranchStory = 33,
  StopEffect = 34,
  Name = 35,
  FirstShow = 36,
  PlayMovie = 37,
  HighLightClick = 38,
  StopQuakeStageCamera = 39,
  OpenPanel = 40,
  PlaySound = 41,
  StopSound = 42,
  CGMotion = 43,
  UnCGMotion = 44,
};

enum class MetaCategory {
  Unknown = 0,
  Scene = 1,
  SceneEffect = 2,
  Camera = 3,
  QuakeCamera = 4,
  Music = 5,
  PlayMovie = 6,
  NightTalk = 7,
  TimeDelay = 8,
  StageBattle = 9,
  AVG = 10,
  FirstShow = 11,
  CGImage = 12,
  Name = 13,
  SDPlayer = 14,
  SDEffect = 15,
  HighLightClick = 16,
  OpenPanel = 17,
  Sound = 18,
};

/// The category of each step kind that has one. The runner does not consult it.
namespace MetaTypeConf {

/// `Unknown` for a kind without a category.
MetaCategory GetCategoryType(StoryMetaType kind);
/// The kinds of the category in the table's order; none when it has no kind.
std::optional<std::vector<StoryMetaType>> GetMetaTypeList(MetaCategory category);
/// Rebuilds the lists by category from the table.
void InitReverseMap();

}  // namespace MetaTypeConf
}  // namespace vorda
