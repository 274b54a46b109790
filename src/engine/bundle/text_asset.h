#pragma once

#include <string>

#include "engine/io/bytes.h"
#include "engine/object/asset.h"

namespace engine {

/// A file packed as it is: a story script, a JSON table, a Lua chunk.
class TextAsset : public Asset {
 public:
  const Bytes& GetBytes() const;
  /// Without its UTF-8 byte-order mark.
  std::string Text() const;

  void ReadPayload(Bytes payload) override;

 private:
  Bytes content;
};

}  // namespace engine
