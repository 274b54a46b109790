#include "engine/io/http_request.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdlib>

#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 32;
constexpr long kReceiveBufferSize = 512'000;
constexpr int kStatusOk = 200;
constexpr int kStatusPartial = 206;

struct RunningRequests {
  RunningRequests() { Frame::On(Frame::Phase::Input, &HttpRequest::PollAll); }

  std::vector<std::weak_ptr<HttpRequest>> list;
};

/// What one poll has brought.
struct Step {
  int status = 0;
  int64_t contentLength = -1;
  std::optional<int64_t> partStart;
  Bytes data;
  /// Set once the exchange is over; empty when it went well.
  std::optional<std::string> error;
};

std::string TooLong(int64_t most) {
  return fmt::format("The answer is longer than the {} bytes that it may take", most);
}

Step ReadFile(const std::string& url, std::optional<int64_t> most) {
  try {
    const std::string path = File::FromUrl(url);
    if (most && File::Exists(path) && File::Size(path) > *most) return {.error = TooLong(*most)};
    Bytes content = File::ReadAllBytes(path);
    return {.status = kStatusOk, .contentLength = std::ssize(content), .data = std::move(content), .error = ""};
  } catch (const IoError& error) {
    return {.error = error.what()};
  }
}

std::string EncodeForm(const HttpForm& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(Encoding::EscapeUrl(name) + "=" + Encoding::EscapeUrl(value));
  return fmt::to_string(fmt::join(fields, "&"));
}

/// Where in the whole file a part begins, from its "Content-Range" header: "bytes 1000-1999/2000".
std::optional<int64_t> PartStart(CURL* easy) {
  curl_header* header = nullptr;
  if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
  std::string_view value = header->value;
  constexpr std::string_view kUnit = "bytes ";
  if (!value.starts_with(kUnit)) return std::nullopt;
  value.remove_prefix(kUnit.size());
  int64_t offset = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), offset);
  if (error != std::errc() || end == value.data() + value.size() || *end != '-') return std::nullopt;
  return offset;
}

/// The user's exceptions to the proxy, and this machine, which a proxy could not reach.
std::string HostsWithoutProxy() {
  const char* configured = std::getenv("no_proxy");
  if (!configured) configured = std::getenv("NO_PROXY");
  const std::string_view hosts = configured ? configured : "";
  return hosts == "*" ? "*" : fmt::format("localhost,127.0.0.1,::1,{}", hosts);
}

}  // namespace

void HttpSink::ReceiveStatus(int status) {}

void HttpSink::ReceivePartStart(int64_t offset) {}

void HttpSink::ReceiveContentLength(int64_t contentLength) {}

void HttpSink::CompleteContent() {}

/// libcurl's side of a request. It only collects what arrives, so that no game code ever runs inside the library.
class HttpRequest::Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : most(request.BodyBound()) {
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.onlySecureRedirects ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (most) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*most));
    if (request.postBody) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.postBody->c_str());
    curl_multi_add_handle(multi, easy);
  }

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  Step Perform() {
    Step step;
    int count = 0;
    if (const CURLMcode failure = curl_multi_perform(multi, &count)) {
      step.error = curl_multi_strerror(failure);
    } else if (const CURLMsg* end = curl_multi_info_read(multi, &count)) {
      const CURLcode result = end->data.result;
      step.error = result == CURLE_OK                             ? ""
                   : tooLong || result == CURLE_FILESIZE_EXCEEDED ? TooLong(*most)
                                                                  : curl_easy_strerror(result);
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const bool redirecting = status / 100 == 3 && !step.error;
    step.status = redirecting ? 0 : static_cast<int>(status);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &step.contentLength);
    if (step.status == kStatusPartial) step.partStart = PartStart(easy);
    step.data = std::exchange(arrived, {});
    return step;
  }

 private:
  /// Refuses what passes the bound, which ends the transfer.
  static size_t Collect(const char* data, size_t, size_t size, Transfer* transfer) {
    transfer->collected += static_cast<int64_t>(size);
    if (transfer->most && transfer->collected > *transfer->most) {
      transfer->tooLong = true;
      return 0;
    }
    transfer->arrived.insert(transfer->arrived.end(), data, data + size);
    return size;
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  std::optional<int64_t> most;
  int64_t collected = 0;
  bool tooLong = false;
  Bytes arrived;
};

HttpRequest::HttpRequest(std::string url) : url(std::move(url)) {}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
  return std::shared_ptr<HttpRequest>(new HttpRequest(url));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url, const HttpForm& form) {
  auto request = Get(url);
  request->postBody = EncodeForm(form);
  return request;
}

std::shared_ptr<HttpRequest> HttpRequest::ReadLocal(const std::string& url) {
  auto request = Get(url);
  request->local = true;
  return request;
}

void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
  std::string header = name + ": " + value;
  if (header.find_first_of("\r\n") != header.npos) throw std::invalid_argument("line break in the header " + name);
  std::erase_if(headers, [&](const std::string& old) { return old.starts_with(name + ":"); });
  headers.push_back(std::move(header));
}

void HttpRequest::SetTimeout(float seconds) { timeout = seconds; }

void HttpRequest::SetSink(std::shared_ptr<HttpSink> newSink) { sink = std::move(newSink); }

void HttpRequest::SetMostBytes(int64_t bytes) { mostBytes = bytes; }

void HttpRequest::FollowOnlySecureRedirects() { onlySecureRedirects = true; }

std::optional<int64_t> HttpRequest::BodyBound() const {
  if (mostBytes) return mostBytes;
  return sink ? std::nullopt : std::optional(kMostHeldBytes);
}

void HttpRequest::Send() {
  if (!running && !done) {
    running.emplace();
    if (!local) transfer = std::make_unique<Transfer>(*this);
    Global<RunningRequests>().list.push_back(weak_from_this());
  }
}

Wait HttpRequest::Finished() {
  return Until([self = shared_from_this()] { return self->done; });
}

void HttpRequest::Abort() { Finish("Request aborted"); }

const std::string& HttpRequest::Url() const { return url; }

bool HttpRequest::IsDone() const { return done; }

bool HttpRequest::Succeeded() const { return done && !IsNetworkError() && !IsHttpError(); }

bool HttpRequest::IsNetworkError() const { return !networkError.empty(); }

bool HttpRequest::IsHttpError() const { return responseCode >= 400; }

std::string HttpRequest::Error() const {
  return IsHttpError() && !IsNetworkError() ? fmt::format("HTTP status {}", responseCode) : networkError;
}

int HttpRequest::ResponseCode() const { return responseCode; }

float HttpRequest::Progress() const {
  if (Succeeded()) return 1;
  return contentLength > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(contentLength) : 0;
}

int64_t HttpRequest::DownloadedBytes() const { return downloadedBytes; }

const Bytes& HttpRequest::Body() const { return body; }

std::string HttpRequest::Text() const { return std::string(WithoutByteOrderMark(AsText(body))); }

void HttpRequest::PollAll() {
  // A sink may send further requests; they join the list for the next poll.
  for (const auto& entry : std::exchange(Global<RunningRequests>().list, {})) {
    const std::shared_ptr<HttpRequest> request = entry.lock();
    if (!request || request->done) continue;
    if (!Guarded("HTTP sink", [&] { request->Advance(); })) request->Finish("The download could not be stored");
    if (!request->done) Global<RunningRequests>().list.push_back(entry);
  }
}

void HttpRequest::Advance() {
  const Step step = local ? ReadFile(url, BodyBound()) : transfer->Perform();
  responseCode = step.status;
  contentLength = step.contentLength;
  partStart = step.partStart;
  if (!step.data.empty() || step.error == "") Deliver(step.data);
  if (done || !step.error) return;
  if (step.error->empty() && FeedsSink()) sink->CompleteContent();
  Finish(*step.error);
}

bool HttpRequest::FeedsSink() const { return sink && responseCode / 100 == 2; }

void HttpRequest::Deliver(ByteView data) {
  downloadedBytes += std::ssize(data);
  if (!FeedsSink()) {
    // An error page, where the bound was the sink's, is held too.
    if (const int64_t most = mostBytes.value_or(kMostHeldBytes); std::ssize(body) + std::ssize(data) > most) {
      return Finish(TooLong(most));
    }
    body.insert(body.end(), data.begin(), data.end());
    return;
  }
  if (!std::exchange(sinkOpened, true)) {
    sink->ReceiveStatus(responseCode);
    if (!done && partStart) sink->ReceivePartStart(*partStart);
    if (!done && contentLength >= 0) sink->ReceiveContentLength(contentLength);
  }
  if (!done && !data.empty() && !sink->ReceiveData(data)) Finish("The download was refused by its sink");
}

void HttpRequest::Finish(std::string error) {
  if (std::exchange(done, true)) return;
  networkError = std::move(error);
  transfer.reset();
  running.reset();
}

}  // namespace engine
