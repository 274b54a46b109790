/*
 * Wraps a range of bytes in gzip and unwraps it again, treating empty input as empty output before
 * any other check.
 */
#include "battle/record/compress_utils.h"

#include <stdexcept>

#include "engine/io/encoding.h"

namespace vorda::CompressUtils {

engine::Bytes Compress(engine::ByteView inputDatas, int offset, int count, int compressLv) {
  if (inputDatas.empty()) return {};
  // Subtracting avoids overflow in `offset + count`: of 10 bytes, offset 6 leaves 4, so a count of
  // 5 throws.
  if (offset < 0 || count < 0 || std::ssize(inputDatas) - offset < count) {
    throw std::out_of_range("the bytes to compress pass the end of the data");
  }
  return engine::Encoding::Gzip(inputDatas.subspan(offset, count), compressLv);
}

engine::Bytes Uncompress(engine::ByteView inputDatas) {
  if (inputDatas.empty()) return {};
  std::optional<engine::Bytes> content = engine::Encoding::Gunzip(inputDatas);
  if (!content) throw engine::ParseError("the data are not gzip");
  return *std::move(content);
}

}  // namespace vorda::CompressUtils
