#pragma once

#include <string>

#include "engine/object/asset.h"

namespace vorda {

/// What a deployment tells the platform services: the ids by which publishers, stores and outside services know the
/// game, and the keys that go with them. Keys are secrets of the deployment and never appear in a log.
class PlatformSettings : public engine::Asset {
 public:
  /// The built-in resource "PlatformSettings". Throws when the package lacks it.
  static PlatformSettings& Instance();

  /// Handed to the sign-in activity when it starts.
  std::string googleInitText;

  std::string pelmGameId;
  std::string pelmGameKey;
  /// The token of a simulated sign-in, in its Base64 form.
  std::string pelmTestSession;

  std::string tarnquilMerchantId;
  std::string tarnquilAppId;
  std::string tarnquilServerId;
  std::string tarnquilAppKey;
  std::string tarnquilServerName;

  std::string attributionAppId;
  std::string attributionAppKey;
  std::string crashReporterAppId;

  /// The objects that native code sends its messages to.
  std::string sdkReceiverName;
  std::string pelmReceiverName;
  std::string attributionReceiverName;

  /// Where the telemetry signature lies in the digest's hexadecimal digits, as the service checks it.
  int signatureOffset = 0;
  int signatureLength = 32;
};

}  // namespace vorda
