// The kinds of stay in the dojo's training slots.
#pragma once

#include <string>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// One kind of stay: how long a card trains. The server decides what it brings; the client reads only the length.
class DojoConfig : public SingletonConfig<int, DojoConfig> {
 public:
  /// On the table object: the row of that id, or null after saying why in `errmsg`.
  DojoConfig* GetItem(int id, std::string& errmsg) const;
  /// The first row read, the stay that a slot takes unless another is chosen; for scripts.
  static inline DojoConfig* InitDojoConfig = nullptr;

  COLUMN int ID = 0;
  /// The length of a stay, in seconds.
  COLUMN int DojoInterval = 0;
  COLUMN int AddExp = 0;
  COLUMN float CriticalRatio = 0;
  COLUMN float CriticalAdd = 0;
  COLUMN float Reduce = 0;
  COLUMN int MinTime = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
