#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/bytes.h"
#include "engine/io/pending_io.h"
#include "engine/scene/routine.h"

namespace engine {

/// Takes a response's body as it arrives, in place of the request's own buffer. It is fed only by responses with a
/// status of 200 to 299, so an error page never ends up in a downloaded file. It may abort or release its request.
class HttpSink {
 public:
  virtual ~HttpSink() = default;

  /// Called first. A server that ignores a "Range" header answers 200 in place of 206, and sends the whole file.
  virtual void ReceiveStatus(int status);
  /// Called after the status of a part (206), with the offset in the whole file at which it begins, when the server
  /// names it.
  virtual void ReceivePartStart(int64_t offset);
  /// Called before the data, if the server announced a length.
  virtual void ReceiveContentLength(int64_t contentLength);
  /// Returning false makes the request fail.
  virtual bool ReceiveData(ByteView data) = 0;
  /// Called only when the whole body has arrived.
  virtual void CompleteContent();
};

/// The fields of a posted form, in the order in which they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// One HTTP or HTTPS exchange, advanced by the frame loop. Certificates are verified and redirects followed.
/// Releasing the last reference aborts it.
///
///   const auto request = HttpRequest::Get(url);
///   request->Send();
///   co_await request->Finished();
///   if (request->Succeeded()) Use(request->Text());
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  static std::shared_ptr<HttpRequest> Get(const std::string& url);
  static std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form);
  /// Reads a path or a file address through the same interface. Get and Post refuse such addresses, because theirs
  /// often come from a server.
  static std::shared_ptr<HttpRequest> ReadLocal(const std::string& url);

  /// The most that a body held in memory may take unless SetMostBytes says otherwise: the largest answer that the game
  /// keeps, the update's records, is bounded alike.
  static constexpr int64_t kMostHeldBytes = int64_t{16} << 20;

  ~HttpRequest();

  void SetHeader(const std::string& name, const std::string& value);
  /// Limits the whole exchange to this many seconds of real time. 0, the default, sets no limit.
  void SetTimeout(float seconds);
  void SetSink(std::shared_ptr<HttpSink> sink);
  /// What the body is handed to; null when the request holds it.
  const std::shared_ptr<HttpSink>& Sink() const { return sink; }
  /// A body longer than this fails the request, held or given to a sink, so that no answer takes more memory or disk
  /// than its caller expects. A sink's body is not bounded unless this is set.
  void SetMostBytes(int64_t bytes);
  /// Lets a redirect lead only to HTTPS, so that a server cannot hand the exchange over to a connection that nothing
  /// verifies. A refused redirect fails the request as a network error.
  void FollowOnlySecureRedirects();

  void Send();
  /// For a routine to await.
  Wait Finished();
  void Abort();

  const std::string& Url() const;
  bool IsDone() const;
  /// Done, without an error of either kind.
  bool Succeeded() const;
  /// The exchange itself failed: no route, time-out, broken connection, abort.
  bool IsNetworkError() const;
  /// The server answered with a status of 400 or above.
  bool IsHttpError() const;
  /// Describes either kind of error; empty when there is none.
  std::string Error() const;
  /// 0 until the answer's head has arrived.
  int ResponseCode() const;
  /// From 0 to 1; stays 0 until the end when the server announced no length.
  float Progress() const;
  int64_t DownloadedBytes() const;

  const Bytes& Body() const;
  /// The body without its UTF-8 byte-order mark.
  std::string Text() const;

  /// Advances every running request. The frame loop calls it; so may a driver that is holding the clock.
  static void PollAll();

 private:
  class Transfer;

  explicit HttpRequest(std::string url);

  void Advance();
  bool FeedsSink() const;
  /// Where the answer's body may be longer than it may take.
  std::optional<int64_t> BodyBound() const;
  void Deliver(ByteView data);
  void Finish(std::string error);

  std::string url;
  bool local = false;
  std::optional<std::string> postBody;
  std::vector<std::string> headers;
  float timeout = 0;
  std::optional<int64_t> mostBytes;
  bool onlySecureRedirects = false;
  std::shared_ptr<HttpSink> sink;

  std::optional<PendingIo> running;
  std::unique_ptr<Transfer> transfer;
  bool sinkOpened = false;
  bool done = false;
  int responseCode = 0;
  int64_t contentLength = -1;
  std::optional<int64_t> partStart;
  int64_t downloadedBytes = 0;
  std::string networkError;
  Bytes body;
};

}  // namespace engine
