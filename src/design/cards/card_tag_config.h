#pragma once

#include <optional>

#include "core/containers/tag_system_base.h"
#include "design/framework/table/singleton_config.h"

namespace vorda {

/// The vocabulary of the tags that cards and monsters carry. The table keeps no rows.
class CardTagConfig : public SingletonConfig<int, CardTagConfig> {
 public:
  /// On the table object.
  std::optional<TagSystemBase> tagSystem;

 private:
  void InitInstance() override;
};

}  // namespace vorda
