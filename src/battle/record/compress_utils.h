#pragma once

#include "engine/io/bytes.h"

/// The gzip wrapping of the battle record. No bytes give no bytes, both ways.
namespace vorda::CompressUtils {

/// One gzip member of the `count` bytes from `offset`. Throws `std::out_of_range` when they pass the end.
engine::Bytes Compress(engine::ByteView inputDatas, int offset, int count, int compressLv);
/// Throws `engine::ParseError` for anything but gzip.
engine::Bytes Uncompress(engine::ByteView inputDatas);

}  // namespace vorda::CompressUtils
