#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/asset.h"

namespace vorda {

/// What a deployment tells the session.
class SessionSettings : public engine::Asset {
 public:
  /// The built-in resource "SessionSettings". Throws when the package lacks it.
  static SessionSettings& Instance();

  /// Eight characters, shared with the server: the cipher's key until the session key is agreed.
  std::string initialKey;
  /// Eight bytes, shared with the server.
  std::vector<uint8_t> iv;
};

}  // namespace vorda
