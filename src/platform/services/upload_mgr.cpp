/*
 * Builds a signed telemetry address, requests it and runs an action according to the answer.
 * BuildUrl collects the client's facts once and uses the same values for the signature and the
 * query, so the two agree. The signature covers the raw values, and escaping happens only as they
 * enter the query. Address template, signing key, platform id and version come from the shared
 * Deployment, which has to be filled before an upload.
 */
#include "platform/services/upload_mgr.h"

#include <fmt/format.h>

#include "core/deployment/platform_settings.h"
#include "core/text/format.h"
#include "core/util/digests.h"
#include "engine/io/device.h"
#include "engine/io/http_request.h"
#include "engine/io/json.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

void AppendPair(std::string& query, const std::string& key, const std::string& value) {
  // Each pair brings its own leading "&", so the query can follow the distinct id directly. The
  // key is not escaped and must hold no reserved characters.
  query += "&" + key + "=" + UploadMgr::EscapeValue(value);
}

}  // namespace

UploadMgr::Deployment& UploadMgr::CurrentDeployment() { return engine::Global<Deployment>(); }

std::vector<std::string> UploadMgr::AlwaysKeys() { return {"cli_platformid", "cli_version", "cli_device", "cli_os"}; }

std::vector<std::string> UploadMgr::AlwaysValues() {
  const Deployment& deployment = CurrentDeployment();
  // The version is asked for at every call. Without a version function its place holds an empty
  // text, so the values still line up with AlwaysKeys.
  return {deployment.platformID, deployment.version ? deployment.version() : "", engine::Device::Model(),
          engine::Device::OperatingSystem()};
}

std::string UploadMgr::EscapeValue(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // Where char is signed, bytes above 0x7F would be negative and format wrongly; as unsigned,
    // the two UTF-8 bytes of "é" become "%c3%a9".
    const auto byte = static_cast<unsigned char>(character);
    // Since a space becomes "+", a real "+" has to be escaped, to "%2b": "a b+c" gives "a+b%2bc".
    if (byte == ' ') {
      escaped += '+';
    } else if (byte < 0x20 || byte > 0x7E || kReserved.find(character) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::string UploadMgr::GetSign(UploadEvent eventId, const std::string& distinctid,
                               const std::vector<std::string>& alwaysParam, const std::vector<std::string>& param) {
  // The order is fixed: event name, distinct id, client facts, event values, key. Any change to it
  // gives a different digest.
  std::string signedText = engine::EnumName(eventId) + distinctid;
  for (const std::string& value : alwaysParam) signedText += value;
  for (const std::string& value : param) signedText += value;
  signedText += CurrentDeployment().signKey;
  const PlatformSettings& settings = PlatformSettings::Instance();
  // Only a slice of the digest is sent. The offset must lie within the digest, as substr throws
  // beyond the end, while too great a length just stops there.
  return MD5HashGenerator::GenerateKeyFromString(signedText)
      .substr(static_cast<size_t>(settings.signatureOffset), static_cast<size_t>(settings.signatureLength));
}

std::string UploadMgr::BuildUrl(UploadEvent eventId, const std::string& distinctid,
                                const std::optional<std::vector<std::string>>& paramKey,
                                const std::optional<std::vector<std::string>>& paramValue) {
  const std::vector<std::string> keys = AlwaysKeys();
  const std::vector<std::string> values = AlwaysValues();
  const std::string sign = GetSign(eventId, distinctid, values, paramValue.value_or(std::vector<std::string>()));
  std::string query;
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) AppendPair(query, keys[i], values[i]);
  if (paramKey && paramValue) {
    // Escaped like the client's: a file name or a problem's text with a space, an "&" or a "#" would break the address
    // or cut the signature that follows the query off it, and the service would refuse the event.
    for (size_t i = 0; i < paramKey->size() && i < paramValue->size(); ++i)
      AppendPair(query, (*paramKey)[i], (*paramValue)[i]);
  }
  return Format(CurrentDeployment().upLoadURL, engine::EnumName(eventId), distinctid + query, sign);
}

// Ids, lists and actions are taken by value because the coroutine goes on after the caller has
// returned, when references to the caller's objects could dangle.
Routine UploadMgr::Upload(UploadEvent eventId, std::string distinctid, std::optional<std::vector<std::string>> paramKey,
                          std::optional<std::vector<std::string>> paramValue, Action<> okCallback,
                          Action<> failCallback) {
  const auto request = engine::HttpRequest::Get(BuildUrl(eventId, distinctid, paramKey, paramValue));
  request->Send();
  co_await request->Finished();
  if (!request->Succeeded()) {
    if (failCallback) failCallback();
    co_return;
  }
  const std::string reply = request->Text();
  if (reply.empty()) co_return;
  const std::optional<engine::Data> answer = engine::Json::TryParse(reply);
  // A reply that is not JSON ends the upload like an empty one, with neither action run, so
  // nothing should wait for one of them.
  if (!answer) co_return;
  const engine::Data& retcode = (*answer)["retcode"];
  // The code must be the text "0"; a numeric 0 counts as a failure.
  const bool isSuccess = retcode.IsString() && retcode.AsString() == "0";
  const Action<>& done = isSuccess ? okCallback : failCallback;
  if (done) done();
}

}  // namespace vorda
