#pragma once

#include <cstdint>
#include <string>

namespace vorda {

/// Where the publisher's update service keeps its files and versions.
struct VemraCfg {
  std::string UpdateTempPath;
  std::string UpdateSourceSavePath;
  std::string UpdateOstrelPath;
  std::string UserDataString;
  std::string CurrentSourceVersion;
  std::string CurrentProgramVersion;
};

/// A build's account at the update service, stored with the build in its login settings. The patch update reads
/// where "update.txt" lies and which resource version the package carries.
struct VemraVersionCfg {
  std::string cfgname;
  int64_t gameid = 0;
  std::string gamekey;
  std::string gamepreurl;
  std::string gameurl;
  std::string standbyCdn;
  std::string src_version = "1.0.3.201";
  std::string pg_version = "1.0.3.2";
  bool isFormal = false;
  bool isCopyStreamingAssets = true;
  bool isSupportAppUpdate = true;
  uint32_t chaid = 0;
  std::string vemraPreUrl;
  std::string vemraUrl;
};

}  // namespace vorda
