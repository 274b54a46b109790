#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A picture for the player's profile.
class IconConfig : public SingletonConfig<int, IconConfig> {
 public:
  std::string Name() const;
  std::string UnlockDesc() const;

  /// On the table object. An unknown id gives row 0.
  IconConfig* GetData(int key) const;

  COLUMN_NAMED("IconID") int id = 0;
  COLUMN_NAMED("Res") std::string ResPath;
  COLUMN_NAMED("UnlockDesc") std::string unLockDesc;
  COLUMN_NAMED("Name") std::string name;

 private:
  void InitInstance() override;
};

/// A frame around that picture.
class IconBorderConfig : public SingletonConfig<int, IconBorderConfig> {
 public:
  std::string Name() const;
  std::string UnlockDesc() const;

  /// On the table object. An unknown id gives row 0.
  IconBorderConfig* GetData(int key) const;

  COLUMN_NAMED("BorderID") int id = 0;
  COLUMN_NAMED("Res") std::string ResPath;
  COLUMN_NAMED("UnlockDesc") std::string unLockDesc;
  COLUMN_NAMED("Name") std::string name;
  bool IsCanUse = false;

 private:
  void InitInstance() override;
};

}  // namespace vorda
