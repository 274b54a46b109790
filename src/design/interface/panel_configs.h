// Small tables about panels, buttons and the screen.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "engine/object/math.h"

namespace vorda {

/// A panel whose closing leaves the ambience playing.
class IgnorePanelConfig : public SingletonConfig<std::string, IgnorePanelConfig> {
 public:
  COLUMN_NAMED("PanelName") std::string panelName;

 private:
  void InitInstance() override;
};

/// How a panel is cached. Content may do without this table.
class UICacheConfig : public SingletonConfig<std::string, UICacheConfig> {
 public:
  // On the table object.
  UICacheConfig* GetItem(std::string_view name) const;
  std::vector<std::string> GetAllUIPaths() const;

  COLUMN std::string name;
  COLUMN std::string path;
  COLUMN int cacheType = 0;

 private:
  void InitInstance() override;
};

/// The text of a help button.
class HelpInfoConfig : public SingletonConfig<std::string, HelpInfoConfig> {
 public:
  /// The button's full name, with dots between its parts. The table may write slashes.
  COLUMN std::string fullpath;
  /// A text key.
  COLUMN std::string content;

 private:
  void InitInstance() override;
};

class TipsInfoConfig : public SingletonConfig<int, TipsInfoConfig> {
 public:
  COLUMN int id = 0;
  COLUMN std::string content;

 private:
  void InitInstance() override;
};

/// The web page that a button opens. A repeated id stops the load.
class SettingLinkConfig : public SingletonConfig<int, SettingLinkConfig> {
 public:
  /// On the table object.
  SettingLinkConfig* GetItemByButton(std::string_view buttonName) const;

  COLUMN int ID = 0;
  COLUMN std::string Button;
  COLUMN std::string iOSLinkJP;
  COLUMN std::string androidLinkJP;

 private:
  void InitInstance() override;
};

/// A device whose screen has a notch.
class DeviceConfig : public SingletonConfig<std::string, DeviceConfig> {
 public:
  /// On the table object: that of this device; zero when it has no row.
  Vector2 GetNotchSize() const;

  COLUMN_NAMED("deviceModel") std::string DeviceModel;
  Vector2 NotchSize{};

 private:
  void InitInstance() override;
};

}  // namespace vorda
