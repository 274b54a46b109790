/*
 * Decodes a bundle's payload into a table that readers share with the asset.
 */
#include "design/framework/table/csv_asset.h"

namespace vorda {

std::shared_ptr<const CSVInfo> CSVAsset::Table() const { return table; }

void CSVAsset::ReadPayload(engine::Bytes payload) { table = std::make_shared<CSVInfo>(CSVInfo::Deserialize(payload)); }

}  // namespace vorda
