// Which cue is played for a screen, a button or a move.
#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A screen's music. The row "MainPanel" is the home base.
class BGMConfig : public SingletonConfig<std::string, BGMConfig> {
 public:
  COLUMN_NAMED("PanelName") std::string panelName;
  COLUMN_NAMED("CueName") std::string cueName;
  /// When a screen closes, the open one with the highest priority is heard.
  COLUMN_NAMED("Priority") int priority = 0;

 private:
  void InitInstance() override;
};

/// A button's click. The row "*.btnBack" serves every back and close button without one of its own.
class ButtonConfig : public SingletonConfig<std::string, ButtonConfig> {
 public:
  COLUMN_NAMED("ButtonName") std::string buttonName;
  COLUMN_NAMED("CueName") std::string cueName;

 private:
  void InitInstance() override;
};

/// The sounds of a battle move. The four lists run side by side.
class BattleSFXConfig : public SingletonConfig<std::string, BattleSFXConfig> {
 public:
  COLUMN_NAMED("MoveName") std::string moveName;
  COLUMN_NAMED("CueSheet") std::vector<std::string> cueSheet;
  COLUMN_NAMED("CueName") std::vector<std::string> cueName;
  /// The frame of the move at which it starts.
  COLUMN_NAMED("Delay") std::vector<int> delay;
  /// In seconds.
  COLUMN std::vector<float> duration;

 private:
  void InitInstance() override;
};

}  // namespace vorda
