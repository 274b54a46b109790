#include "battle/record/compress_utils.h"

#include "engine/io/encoding.h"

namespace vorda::CompressUtils {

engine::Bytes Compress(engine::ByteView inputDatas, int compressLv) {
  return inputDatas.empty() ? engine::Bytes() : engine::Encoding::Gzip(inputDatas, compressLv);
}

engine::Bytes Uncompress(engine::ByteView inputDatas) {
  if (inputDatas.empty()) return {};
  std::optional<engine::Bytes> content = engine::Encoding::Gunzip(inputDatas);
  if (!content) throw engine::ParseError("the data are not gzip");
  return *std::move(content);
}

}  // namespace vorda::CompressUtils
