#pragma once

#include "engine/io/bytes.h"

/// The gzip wrapping of the battle record. No bytes give no bytes, both ways.
namespace vorda::CompressUtils {

engine::Bytes Compress(engine::ByteView inputDatas, int compressLv);
/// Throws `engine::ParseError` for anything but gzip.
engine::Bytes Uncompress(engine::ByteView inputDatas);

}  // namespace vorda::CompressUtils
