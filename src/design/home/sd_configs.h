// The chibis ("SD" figures) of the home base and the outings: their looks, behaviour, speech and effects.
#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A chibi figure, by name and by id.
class SDConfig : public SingletonConfigKey2<std::string, int, SDConfig> {
 public:
  static SDConfig* LoadSD(int id);
  static SDConfig* LoadSD(std::string_view name);

  // Filled in this order, row by row.
  COLUMN int id = 0;
  COLUMN std::string name;
  // The folder of its skeleton, and the skeleton in it.
  COLUMN std::string res;
  std::string resFullName;
  /// An animation that the figure must have.
  COLUMN std::string spineanimation;
  /// For scripts.
  COLUMN int dir = 0;
  /// For scripts.
  COLUMN float scale = 0;
  COLUMN std::string walk;
  COLUMN std::string attach;
  COLUMN_NAMED("painting") int heroid = 0;
  /// The pace at which `walk` looks right, in hundredths.
  COLUMN float speed = 0;
  // For scripts.
  COLUMN int height = 0;
  COLUMN int width = 0;

 private:
  void InitInstance() override;
};

/// How a chibi behaves in one kind of incident. Several chibis share a row, so the home base never writes to one.
class SDEventConfig : public SingletonConfig<int, SDEventConfig> {
 public:
  static SDEventConfig* LoadSDEventCSV(int eventid);

  // Filled in this order, row by row.
  COLUMN int id = 0;
  COLUMN std::string name;
  /// Its behaviour tree, whose name's ending also chooses the object template.
  COLUMN std::string ai;
  COLUMN_TRUTH bool ismove = false;
  COLUMN float speed = 0;
  // Its animation and motion group when idle, and when tapped. The key frame is in milliseconds.
  COLUMN std::string idle;
  COLUMN float idlekeyframe = 0;
  COLUMN std::string idlemotion;
  COLUMN std::string click;
  COLUMN std::string clickmotion;
  COLUMN_TRUTH bool isflip = false;
  // Its own effect and that of the incident's state, as names of `SDEffectConfig`. Offsets are in hundredths of a unit.
  COLUMN std::string effect;
  COLUMN int effect_offset_x = 0;
  COLUMN int effect_offset_y = 0;
  COLUMN std::string effect_state;
  COLUMN int effect_state_offset_x = 0;
  COLUMN int effect_state_offset_y = 0;
  COLUMN std::string attach;

 private:
  void InitInstance() override;
};

/// One line of a speech bubble.
class SDBubbleConfig : public SingletonConfig<int, SDBubbleConfig> {
 public:
  /// The lines of a group, in table order.
  static std::vector<SDBubbleConfig*> LoadSDBubble(std::string_view bubblename);
  /// Breaks a text into lines of at most `max_len` UTF-16 code units, wherever that falls.
  static std::string format_auto(std::string_view c, int max_len);

  COLUMN int id = 0;
  /// Its group.
  COLUMN std::string SDBubble;
  COLUMN int heroid = 0;

  // Its key, and its text as the bubble shows it.
  COLUMN std::string content;
  std::string content_format;
  COLUMN std::string motionid;

  // How long it stays, and the pause after it, in milliseconds.
  COLUMN float during = 0;
  COLUMN float delay = 0;

 private:
  void InitInstance() override;
};

/// An effect at a chibi, by name.
class SDEffectConfig : public SingletonConfig<std::string, SDEffectConfig> {
 public:
  static SDEffectConfig* LoadSDEffect(std::string_view effectname);

  COLUMN int id = 0;
  COLUMN std::string name;
  /// Its template, without the ending for day or night.
  COLUMN std::string res;

 private:
  void InitInstance() override;
};

}  // namespace vorda
