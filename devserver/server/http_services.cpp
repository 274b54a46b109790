/*
 * Runs the loopback web server beside the game port: gateway, server list, notice, telemetry,
 * phone login, web pages and, when a content folder is set, the update files. The constructor
 * binds the port, registers the routes and only then starts the listening thread; the destructor
 * stops the server and joins that thread. Handlers run on pool threads and read the shared
 * `Faults` at each request, so a switch takes effect with the next answer. What telemetry and
 * sensor requests bring is kept under one lock and handed out as copies.
 */
#include "devserver/server/http_services.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>

#include "devserver/dev_server.h"
#include "devserver/server/account_service.h"
#include "devserver/server/content_service.h"
#include "devserver/server/issued_tokens.h"
#include "devserver/server/web_pages.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"

namespace vorda::devserver {
namespace {

constexpr int kThreadCount = 2;
constexpr int kBadRequest = 400;
constexpr int kServiceUnavailable = 503;

/// The port that was bound, or -1.
int BindLoopback(httplib::Server& server, int port) {
  // The library's default would let two servers share one port unnoticed.
  server.set_socket_options([](socket_t socket) {
    // On Linux this option still refuses a port that another server is listening on, but lets a
    // restarted server take one whose old connections linger in TIME_WAIT.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Port 0 leaves the choice to the system, so the returned port is the one to use from here on,
  // not the option.
  if (port == 0) return server.bind_to_any_port(kLoopbackAddress);
  return server.bind_to_port(kLoopbackAddress, port) ? port : -1;
}

/// The pairs of an address's query in the order sent, which a signature depends on.
std::vector<std::pair<std::string, std::string>> QueryInOrder(const std::string& target) {
  // Works on the raw target because the library's parsed parameters are sorted by key.
  // "/telemetry/a?b=2&a=1&c" gives (b, 2), (a, 1); "c" has no equals sign and is skipped.
  std::vector<std::pair<std::string, std::string>> pairs;
  const size_t start = target.find('?');
  if (start == std::string::npos) return pairs;
  std::string_view query = std::string_view(target).substr(start + 1);
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // The extra 1 drops the '&'. The last pair has none, so the minimum keeps the removal within
    // the text.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    // Split before decoding, so an encoded '&' or '=' stays part of its value. The `true` also
    // turns '+' into a space.
    pairs.emplace_back(httplib::detail::decode_url(std::string(pair.substr(0, equals)), true),
                       httplib::detail::decode_url(std::string(pair.substr(equals + 1)), true));
  }
  return pairs;
}

// One row of the server list. The fields are sent under other names and partly as text, see
// `ServeServerList`.
struct SampleServer {
  std::string_view id;
  std::string_view name;
  std::string_view createTime;
  bool isNew;
  bool isRecommended;
  int status;
};

/// The phone numbers of the own account server, with their passwords and the code that a message would bring.
struct SamplePhone {
  std::string_view number;
  std::string_view password;
  std::string_view code;
};
constexpr SamplePhone kSamplePhones[] = {{"09012345678", "lantern", "4321"}};

/// The first is the default.
constexpr SampleServer kSampleServers[] = {
    {"102", "Lantern Road", "2024-06-01 10:00:00", true, true, 2},
    {"101", "Moss Garden", "2024-01-15 10:00:00", false, true, 1},
    {"100", "Old Shrine", "2023-09-01 10:00:00", false, false, 3},
};

/// As far as the kind of the answer allows.
void Grow(const httplib::Request& request, httplib::Response& response, int64_t bytes) {
  // Files and the update description are left alone; the content service has growth of its own for
  // files.
  if (bytes <= 0 || request.path.starts_with("/cdn/") || request.path.starts_with("/standby/") ||
      request.path == "/update.txt") {
    return;
  }
  const std::string type = response.get_header_value("Content-Type");
  if (type.starts_with("application/json") && response.body.starts_with("{")) {
    // These 11 characters count towards the growth: 100 bytes means 89 of filler. Fewer than 11
    // bytes asked for still adds 11.
    constexpr std::string_view kMember = R"("grown":"",)";
    const auto length = static_cast<size_t>(std::max<int64_t>(bytes - std::ssize(kMember), 0));
    // Placed right after the opening brace, with its own trailing comma, so the members that
    // follow need no change.
    response.body.insert(1, fmt::format(R"("grown":"{}",)", std::string(length, 'x')));
  } else if (type.starts_with("text/plain")) {
    // Trailing spaces lengthen plain text without touching what comes before them.
    response.body.append(static_cast<size_t>(bytes), ' ');
  } else {
    return;
  }
  // Its length has been set by now.
  response.headers.erase("Content-Length");
  // `set_header` adds a header rather than replacing one, so the old length has to be erased first
  // or the answer would carry two.
  response.set_header("Content-Length", std::to_string(response.body.size()));
}

}  // namespace

// Throws when the port cannot be bound, before any thread exists. `faults` and `tokens` are
// captured by reference in the handlers, so both must outlive this object.
HttpServices::HttpServices(const ServerOptions& options, Faults& faults, IssuedTokens& tokens)
    : server(std::make_unique<httplib::Server>()),
      accountService(std::make_unique<AccountService>(*server, options.dataFolder, options.accountSignKey)),
      port(BindLoopback(*server, options.httpPort)) {
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", options.httpPort));
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
  server->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
  // Runs after the route's handler and before the answer is written, which makes it the one place
  // where growth can reach the answers of different routes.
  server->set_post_routing_handler([&faults](const httplib::Request& request, httplib::Response& response) {
    Grow(request, response, faults.grownAnswers);
  });
  ServeGateway(options.gamePort, faults);
  ServeTelemetry(options.telemetry);
  ServeSensor();
  ServeServerList(faults);
  ServeNotice(faults);
  ServePhoneLogin(tokens);
  ServeWebPages(*server);
  // Has to follow the bind: the description it serves contains the port, which for option 0 is
  // known only now.
  if (!options.contentFolder.empty()) {
    contentService = std::make_unique<ContentService>(*server, options.contentFolder, port, faults.content);
  }

  // Routes are registered before this point because the library does not lock its route tables
  // against requests being answered.
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();  // A stop before this point would be lost.
}

HttpServices::~HttpServices() {
  // Stopping makes `listen_after_bind` return; without it the join would wait forever, and without
  // the join destroying the thread would end the program.
  server->stop();
  thread.join();
}

// When both faults are set, down wins over garbled. The garbled answer keeps status 200, so a
// client notices it only by reading the body, as with a network's sign-in page.
void HttpServices::ServeGateway(int gamePort, const Faults& faults) {
  server->Get("/gateway", [gamePort, &faults](const httplib::Request&, httplib::Response& response) {
    if (faults.gatewayDown) {
      response.status = kServiceUnavailable;
    } else if (faults.gatewayGarbled) {
      response.set_content("<html>Please sign in to this network</html>", "text/html");
    } else {
      response.set_content(fmt::format(R"({{"ip":"{}","port":{}}})", kLoopbackAddress, gamePort), "application/json");
    }
  });
}

std::vector<std::vector<std::string>> HttpServices::TelemetryEvents() const {
  // Returns a copy, since a handler may append and move the list's storage as soon as the lock is
  // released.
  const std::lock_guard lock(telemetryLock);
  return telemetryEvents;
}

// The options are copied into the handler, so the caller's may go away.
void HttpServices::ServeTelemetry(const TelemetryOptions& telemetry) {
  server->Get(R"(/telemetry/(\w+))", [this, telemetry](const httplib::Request& request, httplib::Response& response) {
    // Signed: the event, the distinct id, then every other value in the order sent, then the key.
    std::vector<std::string> event = {request.matches[1]};
    std::string signedText = event.front();
    std::string sign;
    for (const auto& [key, value] : QueryInOrder(request.target)) {
      // The signature cannot cover itself, so it is left out wherever it stands in the query.
      if (key == "sign") {
        sign = value;
        continue;
      }
      signedText += value;
      if (key != "distinct_id") event.push_back(key + "=" + value);
    }
    signedText += telemetry.signKey;
    const std::string digest = engine::Encoding::ToHex(engine::Crypto::Md5(engine::ToBytes(signedText)));
    // Only a slice of the 32 hex digits is compared. The offset must not exceed 32, or `substr`
    // throws; a length past the end is shortened.
    const bool isSigned = sign == digest.substr(static_cast<size_t>(telemetry.signatureOffset),
                                                static_cast<size_t>(telemetry.signatureLength));
    // An event with a wrong signature is answered with retcode 1 and not kept, so the recorded
    // list holds only events whose signature matched.
    if (isSigned) {
      const std::lock_guard lock(telemetryLock);
      telemetryEvents.push_back(std::move(event));
    }
    response.set_content(isSigned ? R"({"retcode":"0"})" : R"({"retcode":"1"})", "application/json");
  });
}

std::vector<std::string> HttpServices::SensorData() const {
  const std::lock_guard lock(telemetryLock);
  return sensorData;
}

void HttpServices::ServeSensor() {
  server->Get("/sensor", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<engine::Bytes> data = engine::Encoding::FromBase64(request.get_param_value("data"));
    if (!data) {
      response.status = kBadRequest;
      return;
    }
    // Taken after decoding, so the lock covers only the append. The same lock guards the telemetry
    // events.
    const std::lock_guard lock(telemetryLock);
    sensorData.emplace_back(data->begin(), data->end());
  });
}

void HttpServices::ServeNotice(const Faults& faults) {
  server->Get("/notice/current", [this, &faults](const httplib::Request&, httplib::Response& response) {
    if (faults.noticeDown) {
      response.status = kServiceUnavailable;
      return;
    }
    // Built per request, so a changed `noticeVersion` shows at the next poll. Version and retcode
    // are sent as text here, unlike the numeric retcode of the phone login.
    const engine::Data notice(engine::Data::Map{
        {"retcode", "0"},
        {"data", engine::Data::Map{{"version", std::to_string(faults.noticeVersion.load())},
                                   {"url", fmt::format("http://{}:{}/notice/page", kLoopbackAddress, port)}}}});
    response.set_content(engine::Json::Write(notice), "application/json");
  });
  server->Get("/notice/get", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("The lanterns of the old road are lit again. Welcome to the inn, innkeeper.", "text/plain");
  });
}

bool HttpServices::TakeNewAccount() { return accountService->TakeNewAccount(); }

bool HttpServices::IsCertified(const std::string& account, const std::string& certificate) const {
  return accountService->IsCertified(account, certificate);
}

// One route serves both steps of the login. A request with neither password nor code asks for a
// code to be sent; one with either is the login itself, and only its success issues a token.
void HttpServices::ServePhoneLogin(IssuedTokens& tokens) {
  server->Post("/account/login", [&tokens](const httplib::Request& request, httplib::Response& response) {
    const std::string phone = request.get_param_value("telno");
    const auto answer = [&response](engine::Data reply) {
      response.set_content(engine::Json::Write(reply), "application/json");
    };
    const auto refuse = [&answer](std::string_view message) {
      answer(engine::Data::Map{{"retcode", 1}, {"msg", message}});
    };
    // An unknown number gives the end of the table, which must not be dereferenced; the tests
    // below compare with the end first.
    const SamplePhone* sample = std::ranges::find(kSamplePhones, phone, &SamplePhone::number);
    if (!request.has_param("pwd") && !request.has_param("telcode")) {
      // No message is sent: the code that will be accepted is fixed in the table.
      return sample != std::end(kSamplePhones) ? answer(engine::Data::Map{{"retcode", 0}, {"msg", "sent"}})
                                               : refuse("This phone number is not registered.");
    }
    // Either the password or the code is enough.
    const bool isKnown = sample != std::end(kSamplePhones) &&
                         (request.get_param_value("pwd") == sample->password ||
                          (request.has_param("telcode") && request.get_param_value("telcode") == sample->code));
    if (!isKnown) return refuse("The phone number or password is not right.");
    // Whole seconds since the Unix epoch, sent beside the token.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    answer(engine::Data::Map{{"retcode", 0},
                             {"data", engine::Data::Map{{"token", tokens.Issue(phone)}, {"token_time", now}}}});
  });
}

// Points each of the addresses at this server, using the port that was really bound.
std::string HttpServices::DeploymentJson() const {
  const std::string base = fmt::format("http://{}:{}", kLoopbackAddress, port);
  engine::Data deployment(
      engine::Data::Map{{"Name", "loopback"}, {"IP", base}, {"AccountIP", base}, {"WebIP", base}, {"UploadIP", base}});
  // Without a content folder both keys are absent, rather than set to false or empty.
  if (contentService) {
    const std::string description = base + "/update.txt";
    deployment.Set("isHotUpdate", true);
    deployment.Set("vemraConfig", engine::Data::Map{{"gameurl", description}, {"gamepreurl", description}});
  }
  return engine::Json::Write(deployment);
}

// Gives the whole table, or a list of one when the request names a server.
void HttpServices::ServeServerList(const Faults& faults) {
  server->Get("/server/list", [this, &faults](const httplib::Request& request, httplib::Response& response) {
    if (faults.serverListGarbled) {
      // Still valid JSON with a retcode of success, but `data` is text where the list belongs, so
      // a client that checks only the retcode is caught out.
      response.set_content(R"({"retcode": "0", "data": "maintenance"})", "application/json");
      return;
    }
    // Every server is this one: its gateway names the game port.
    const auto describe = [this](const SampleServer& sample) {
      // The types are mixed: "new" is a number, 2 for yes and 1 for no, while "recommand" says the
      // same as text, and port and status are text too. The port is that of this web server, where
      // the gateway is asked next.
      return engine::Data(engine::Data::Map{{"server_id", sample.id},
                                            {"create_time", sample.createTime},
                                            {"ip", kLoopbackAddress},
                                            {"port", std::to_string(port)},
                                            {"name", sample.name},
                                            {"new", sample.isNew ? 2 : 1},
                                            {"recommand", sample.isRecommended ? "2" : "1"},
                                            {"status", std::to_string(sample.status)}});
    };
    engine::Data::List servers;
    if (request.has_param("serverid")) {
      const std::string wanted = request.get_param_value("serverid");
      const auto found = std::ranges::find(kSampleServers, wanted, &SampleServer::id);
      // An unknown id falls back to the default: "101" gives Moss Garden, "999" gives Lantern
      // Road. The list is therefore never empty.
      servers.push_back(describe(found != std::end(kSampleServers) ? *found : kSampleServers[0]));
    } else {
      for (const SampleServer& sample : kSampleServers) servers.push_back(describe(sample));
    }
    const engine::Data reply(engine::Data::Map{{"retcode", "0"}, {"data", std::move(servers)}});
    response.set_content(engine::Json::Write(reply), "application/json");
  });
}

}  // namespace vorda::devserver
