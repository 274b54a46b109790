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

  /// The regional publishers: the game's id and key.
  std::string _gameid;
  std::string _gamekey;
  /// The token of a simulated sign-in, in its Base64 form.
  std::string testsession;

  /// The publishing platform: merchant, app and zone, the app's key, and the zone's name.
  std::string merchant_id;
  std::string app_id;
  std::string server_id;
  std::string app_key;
  std::string server_name;

  /// The attribution service: the app's package id and the developer key.
  std::string AppID;
  std::string AppKey;
  std::string crashReporterAppId;

  /// The objects that native code sends its messages to.
  std::string sdkReceiverName;
  std::string pelmReceiverName;
  std::string attributionReceiverName;

  /// Where the telemetry signature lies in the digest's hexadecimal digits, as the service checks it.
  int signatureOffset = 0;
  int signatureLength = 32;

  /// Signs every request to the account server: sixteen letters and digits.
  std::string accountSignKey;
};

}  // namespace vorda
