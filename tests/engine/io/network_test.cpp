/*
 * Runs TcpSocket and HttpRequest against a real socket on the loopback address. Peer plays the
 * server inside the test's own thread, so nothing may block: Await steps frames until a condition
 * holds, and Peer reads through it. A test usually sends, lets Peer read the request, writes a
 * canned answer and awaits the end. PendingIo tells whether any transfer is still under way.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/io/file.h"
#include "engine/io/http_request.h"
#include "engine/io/tcp_socket.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Steps frames, giving the network real time to work in, until `condition` holds.
void Await(const std::function<bool()>& condition) {
  // Measured on the real clock, since stepped frames do not wait for the network. A transfer that
  // never ends becomes an exception instead of a hanging run.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (; !condition(); std::this_thread::sleep_for(1ms)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    test::StepFrames();
  }
}

/// The far end of one connection at a time, driven step by step from the test.
class Peer {
 public:
  Peer() {
    // The port is left at zero, so the system picks a free one, which getsockname then tells. Runs
    // side by side do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }

  ~Peer() {
    HangUp();
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/file", port); }

  std::string ReadUntil(std::string_view end) {
    std::string text;
    Await([&] {
      // The listener does not block: accept gives -1 until the client has connected, and the next
      // step tries again.
      if (connection < 0) connection = accept(listener, nullptr, nullptr);
      // Takes what has arrived and stops at once when there is no more. The end is looked for only
      // then, so it must be the last thing that the client sends before it waits.
      for (char letter; recv(connection, &letter, 1, MSG_DONTWAIT) == 1;) text += letter;
      return text.ends_with(end);
    });
    return text;
  }

  // Without MSG_NOSIGNAL, writing to a client that has already gone would raise SIGPIPE and end
  // the whole test program.
  void Write(std::string_view text) { send(connection, text.data(), text.size(), MSG_NOSIGNAL); }
  // Leaves -1 behind, so a second call closes nothing and the next ReadUntil accepts a new
  // connection.
  void HangUp() { close(std::exchange(connection, -1)); }

  int port = 0;

 private:
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int connection = -1;
};

// Writes the calls into one string in the order they come, so that a single comparison checks
// content, order and end, as in "@1000<4>rest<end>".
struct RecordingSink : HttpSink {
  void ReceivePartStart(int64_t offset) override { record += fmt::format("@{}", offset); }
  void ReceiveContentLength(int64_t length) override { record += fmt::format("<{}>", length); }
  bool ReceiveData(ByteView data) override {
    record += AsText(data);
    return true;
  }
  void CompleteContent() override { record += "<end>"; }

  std::string record;
};

TEST(TcpSocket, ExchangesBytesAndSeesThePeerClose) {
  Peer peer;
  TcpSocket socket("127.0.0.1", peer.port);
  EXPECT_TRUE(PendingIo::Exists());
  Await([&] { return socket.PollConnected(); });
  EXPECT_FALSE(PendingIo::Exists());

  std::array<uint8_t, 16> buffer;
  // No value means that nothing has come yet. Zero, further down, means that the peer has closed.
  EXPECT_EQ(socket.Receive(buffer), std::nullopt);
  EXPECT_EQ(socket.Send(AsBytes("ping")), 4u);
  peer.ReadUntil("ping");
  peer.Write("pong!");
  peer.HangUp();
  // The five bytes of "pong!" come first, and only then the close. CanRead holds for both, since a
  // close is also something to read.
  for (const size_t expected : {5, 0}) {
    Await([&] { return socket.CanRead(); });
    EXPECT_EQ(socket.Receive(buffer), expected);
  }
  EXPECT_FALSE(socket.Connected());
}

TEST(TcpSocket, ARefusedConnectionThrows) {
  // The temporary Peer is gone once the port is copied, so the port is a real one on which nobody
  // listens any more.
  const auto connect = [closedPort = Peer().port] {
    TcpSocket socket("127.0.0.1", closedPort);
    Await([&] { return socket.PollConnected(); });
  };
  EXPECT_THROW(connect(), SocketError);
}

TEST(HttpRequest, PostsAnEscapedForm) {
  Peer peer;
  const auto request = HttpRequest::Post(peer.Url(), {{"name", "a&b c"}, {"id", "7"}});
  request->Send();
  EXPECT_THAT(peer.ReadUntil("id=7"), AllOf(testing::StartsWith("POST /file"), HasSubstr("name=a%26b%20c&id=7")));
  // The request is out but not answered, so it still counts as pending.
  EXPECT_TRUE(PendingIo::Exists());
  peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  Await([&] { return request->IsDone(); });
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Text(), "ok");
  EXPECT_FALSE(PendingIo::Exists());
}

TEST(HttpRequest, OnlyAWholeSuccessfulBodyCompletesTheSink) {
  const struct {
    const char* answer;
    const char* record;
    bool succeeded;
  } cases[] = {
      {"HTTP/1.1 206 Partial\r\nContent-Length: 4\r\n\r\nrest", "<4>rest<end>", true},
      {"HTTP/1.1 206 Partial\r\nContent-Range: bytes 1000-1003/1004\r\nContent-Length: 4\r\n\r\nrest",
       "@1000<4>rest<end>", true},
      {"HTTP/1.1 206 Partial\r\nContent-Length: 4\r\n\r\nre", "<4>re", false},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\noops", "", false},
  };
  // Only the sink's record shows the difference: a body cut at two of four bytes has passed on
  // what came but gets no end, and the body of a 404 does not reach the sink at all.
  for (const auto& [answer, record, succeeded] : cases) {
    Peer peer;
    const auto sink = std::make_shared<RecordingSink>();
    const auto request = HttpRequest::Get(peer.Url());
    request->SetHeader("Range", "bytes=1000-");
    request->SetSink(sink);
    request->Send();
    EXPECT_THAT(peer.ReadUntil("\r\n\r\n"), HasSubstr("Range: bytes=1000-"));
    peer.Write(answer);
    peer.HangUp();
    Await([&] { return request->IsDone(); });
    EXPECT_EQ(sink->record, record);
    EXPECT_EQ(request->Succeeded(), succeeded) << answer;
  }
}

TEST(HttpRequest, FailsOnABodyLongerThanItsBound) {
  const struct {
    const char* answer;
    bool withSink;
    bool succeeded;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789", false, true},
      {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n0123456789a", false, false},
      {"HTTP/1.1 200 OK\r\n\r\n0123456789a", false, false},
      {"HTTP/1.1 200 OK\r\n\r\n0123456789a", true, false},
      {"HTTP/1.1 404 Not Found\r\n\r\n0123456789a", true, false},
  };
  // Ten bytes are just allowed, eleven are not. Without a Content-Length the excess shows only
  // while the body arrives, and the bound also holds with a sink and for the body of an error.
  for (const auto& [answer, withSink, succeeded] : cases) {
    Peer peer;
    const auto sink = std::make_shared<RecordingSink>();
    const auto request = HttpRequest::Get(peer.Url());
    if (withSink) request->SetSink(sink);
    request->SetMostBytes(10);
    request->Send();
    peer.ReadUntil("\r\n\r\n");
    peer.Write(answer);
    peer.HangUp();
    Await([&] { return request->IsDone(); });
    EXPECT_EQ(request->Succeeded(), succeeded) << answer;
    if (succeeded) continue;
    EXPECT_THAT(request->Error(), HasSubstr("longer than the 10 bytes")) << answer;
    // Whatever was kept before the failure, in the body or in the sink, stays within the bound.
    EXPECT_LE(request->Body().size() + sink->record.size(), 10) << answer;
  }

  // Local files go through the same bound: this one has 11 bytes.
  const std::string path = test::ScratchFolder() + "/long.txt";
  File::WriteAllText(path, "0123456789a");
  const auto local = HttpRequest::ReadLocal(File::ToUrl(path));
  local->SetMostBytes(10);
  local->Send();
  Await([&] { return local->IsDone(); });
  EXPECT_THAT(local->Error(), HasSubstr("longer than the 10 bytes"));
}

TEST(HttpRequest, EndsByTimeOutAbortOrRelease) {
  const Peer silent;
  const auto timed = HttpRequest::Get(silent.Url());
  timed->SetTimeout(0.02f);
  timed->Send();
  const auto aborted = HttpRequest::Get(silent.Url());
  aborted->Send();
  aborted->Abort();
  // Nobody keeps this request, so it is released right after sending and must not stay pending for
  // ever.
  HttpRequest::Get(silent.Url())->Send();

  Await([] { return !PendingIo::Exists(); });
  EXPECT_TRUE(timed->IsNetworkError());
  EXPECT_TRUE(aborted->IsNetworkError());
}

TEST(HttpRequest, FollowsRedirectsToPlainHttpOnlyUnlessAskedNotTo) {
  for (const bool onlySecure : {false, true}) {
    Peer peer;
    const auto request = HttpRequest::Get(peer.Url());
    if (onlySecure) request->FollowOnlySecureRedirects();
    request->Send();
    peer.ReadUntil("\r\n\r\n");
    // The empty body ends the answer, so the client can send its next request over the same
    // connection. Peer would not accept a second one while it holds the first.
    peer.Write(fmt::format("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:{}/moved\r\nContent-Length: 0\r\n\r\n",
                           peer.port));
    if (!onlySecure) {
      EXPECT_THAT(peer.ReadUntil("\r\n\r\n"), testing::StartsWith("GET /moved"));
      peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    }
    Await([&] { return request->IsDone(); });
    EXPECT_EQ(request->Succeeded(), !onlySecure);
    EXPECT_EQ(request->Text(), onlySecure ? "" : "ok");
    // The refusal comes from the client before anything is sent to the new place, so Peer has
    // nothing to read in this round.
    if (onlySecure) EXPECT_THAT(request->Error(), HasSubstr("Unsupported protocol"));
  }
}

TEST(HttpRequest, ReadsFilesOnlyWhenAskedTo) {
  const std::string path = test::ScratchFolder() + "/local.txt";
  File::WriteAllText(path, "local");
  const auto local = HttpRequest::ReadLocal(File::ToUrl(path));
  const auto missing = HttpRequest::ReadLocal(path + ".missing");
  // The same URL by way of Get must fail. Otherwise an address that came from outside could read
  // files of the device.
  const auto remote = HttpRequest::Get(File::ToUrl(path));
  for (const auto& request : {local, missing, remote}) request->Send();

  Await([] { return !PendingIo::Exists(); });
  EXPECT_EQ(local->Text(), "local");
  EXPECT_TRUE(missing->IsNetworkError());
  EXPECT_TRUE(remote->IsNetworkError());
}

}  // namespace
}  // namespace engine
