#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// Reports the milestones of start-up and login to the telemetry service, one signed GET each. It needs no login:
/// every event carries the device's id and the client's four facts. A lost event is lost.
class UploadMgr : public SingletonMono<UploadMgr> {
 public:
  static constexpr std::string_view MonoResPath = "";

  /// The names are what the service hears.
  enum class UploadEvent : int32_t {
    startapp,
    beforerescheck,
    finishrescheck,
    beforeresupdate,
    finishresupdate,
    finishconfigload,
    createuser,
    selectserver,
    startgame,
    headstory,
    checkab,
  };

  /// Where the chosen deployment takes its telemetry.
  struct Deployment {
    /// {0} the event's name, {1} the distinct id followed by the query, {2} the signature.
    std::string upLoadURL;
    std::string signKey;
    std::string platformID;
    /// The client's version, which the update can change.
    Func<std::string()> version;
  };
  static Deployment& CurrentDeployment();

  /// One upload, for a long-lived component to run. Keys and values pair by index; a value without a key is signed
  /// but not sent. The success action runs on the answer "retcode" "0", the failure action on an error or any other
  /// answer; an empty answer runs neither.
  static Routine Upload(UploadEvent eventId, std::string distinctid, std::optional<std::vector<std::string>> paramKey,
                        std::optional<std::vector<std::string>> paramValue, Action<> okCallback, Action<> failCallback);
  static std::string GetSign(UploadEvent eventId, const std::string& distinctid,
                             const std::vector<std::string>& alwaysParam, const std::vector<std::string>& param);
  /// Escapes a value for the query: a space becomes "+", and reserved and non-printing bytes "%xx".
  static std::string EscapeValue(std::string_view text);

  /// The client's facts, in the order in which they are sent and signed.
  static std::vector<std::string> AlwaysKeys();
  static std::vector<std::string> AlwaysValues();
  /// The address of an upload.
  static std::string BuildUrl(UploadEvent eventId, const std::string& distinctid,
                              const std::optional<std::vector<std::string>>& paramKey,
                              const std::optional<std::vector<std::string>>& paramValue);
};

}  // namespace vorda
