#pragma once

#include <memory>

#include "design/framework/table/csv_info.h"
#include "engine/object/asset.h"

namespace vorda {

/// A design table as its bundle holds it. The asset dies with the bundle; the table lives while anyone shares it.
class CSVAsset : public engine::Asset {
 public:
  std::shared_ptr<const CSVInfo> Table() const;

  void ReadPayload(engine::Bytes payload) override;

 private:
  std::shared_ptr<const CSVInfo> table;
};

}  // namespace vorda
