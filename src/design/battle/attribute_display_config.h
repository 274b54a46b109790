#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// How a battle attribute is named and written. A value is shown without its sign, rounded to four decimals.
class AttributeDisplayConfig : public SingletonConfig<int, AttributeDisplayConfig> {
 public:
  std::string FormatAttr(Fix64 value) const;
  std::string FormatAttrLua(float value) const;
  std::string FormatDesc(Fix64 value) const;

  // For an attribute without a row, both give the bare number.
  static std::string FormatAttr(int attr, Fix64 value);
  static std::string FormatDesc(int attr, Fix64 value);

  /// The attribute's number.
  COLUMN int id = 0;
  /// The pattern of the value.
  COLUMN std::string display;
  /// The key of its name.
  COLUMN_NAMED("enum") std::string _enum;
  /// The pattern of a sentence about it, which takes that text.
  COLUMN std::string des;
  COLUMN std::string icon;

 private:
  void InitInstance() override;
};

}  // namespace vorda
