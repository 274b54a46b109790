// Who fights in a battle, and what they carry and say.
#pragma once

#include "core/containers/flags256.h"
#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A monster that waves can name. One without a row is never spawned.
class MonsterConfig : public SingletonConfig<int, MonsterConfig> {
 public:
  COLUMN int monid = 0;
  /// Names its battle figure.
  COLUMN std::string uuid;
  COLUMN_NAMED("is_boss") bool isboss = false;
  /// Only a boss has one.
  std::string icon;

 private:
  void InitInstance() override;
};

/// A monster's tags, in the vocabulary of `CardTagConfig`.
class MonsterTagConfig : public SingletonConfig<int, MonsterTagConfig> {
 public:
  COLUMN int monid = 0;
  Flags256 tag;

 private:
  void InitInstance() override;
};

/// Groups battle modifiers: a unit removes all those of one tag together.
class ModifierTagConfig : public SingletonConfig<std::string, ModifierTagConfig> {
 public:
  COLUMN std::string uuid;
  COLUMN int tag = 0;

 private:
  void InitInstance() override;
};

/// A line that pops up during a battle. Its texts are keys.
class ActorLinesConfig : public SingletonConfig<int, ActorLinesConfig> {
 public:
  COLUMN_NAMED("ID") int Id = 0;
  COLUMN std::string Line;
  /// The speaker.
  COLUMN std::string Title;
  COLUMN std::string HeadIcon;
  /// Seconds on the screen.
  COLUMN float Time = 0;
  /// Seconds before it may show again.
  COLUMN float CD = 0;
  COLUMN std::string Voice;

 private:
  void InitInstance() override;
};

}  // namespace vorda
