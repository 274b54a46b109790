#pragma once

#include <optional>
#include <string>

#include "engine/io/bytes.h"
#include "engine/object/data.h"

namespace engine::Json {

enum class Layout { Compact, Indented };

/// Throws ParseError, naming the line, unless `text` is one JSON value. A byte-order mark is skipped.
Data Parse(std::string_view text);
std::optional<Data> TryParse(std::string_view text);

/// Keys keep their order. Bytes that are not UTF-8 become U+FFFD.
std::string Write(const Data& data, Layout layout = Layout::Compact);

/// The same tree in MessagePack, which is smaller and quicker to read.
Bytes WriteBinary(const Data& data);
Data ParseBinary(ByteView bytes);

}  // namespace engine::Json
