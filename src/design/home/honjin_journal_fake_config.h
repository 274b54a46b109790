#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A fixed line of the home journal, which the server writes into the log by its id.
class HonjinJournalFakeConfig : public SingletonConfig<int, HonjinJournalFakeConfig> {
 public:
  COLUMN int id = 0;
  /// The key of its text.
  COLUMN std::string des;

 private:
  void InitInstance() override;
};

}  // namespace vorda
