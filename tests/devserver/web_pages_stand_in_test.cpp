#include <gmock/gmock.h>
#include <httplib.h>

#include "devserver/dev_server.h"
#include "engine/io/json.h"
#include "support/isolation.h"

namespace vorda::devserver {
namespace {

using testing::HasSubstr;

TEST(StandInPages, TheNoticeThatTheServiceNamesSpeaksToTheGameAndTheAccountPagesAreThere) {
  const DevServer server(ServerOptions{.dataFolder = test::ScratchFolder()});
  httplib::Client client("127.0.0.1", server.HttpPort());
  const httplib::Result current = client.Get("/notice/current");
  ASSERT_TRUE(current);
  const std::string page = engine::Json::Parse(current->body)["data"]["url"].AsString();
  const httplib::Result notice = client.Get(page.substr(page.find("/notice/")));
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // A message "name=argument" whose function the page has, and a page further to go back from.
  EXPECT_THAT(notice->body, HasSubstr(R"(OnJsCallNorra.postMessage("putAway=answer"))"));
  EXPECT_THAT(notice->body, HasSubstr("function putAway(id)"));
  EXPECT_THAT(notice->body, HasSubstr(R"(href="/notice/festival")"));
  for (const char* path : {"/notice/festival", "/register", "/forgot"}) {
    const httplib::Result answer = client.Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 200) << path;
    EXPECT_THAT(answer->body, HasSubstr("<h1>")) << path;
  }
  // The game's back button shows only for a page's message, which the festival's page sends none of: its own link
  // leads back to the news.
  const httplib::Result festival = client.Get("/notice/festival");
  ASSERT_TRUE(festival);
  EXPECT_THAT(festival->body, HasSubstr(R"(href="/notice/page" onclick="if (history.length > 1) { history.back();)"));
  EXPECT_THAT(festival->body, testing::Not(HasSubstr("back button")));
}

}  // namespace
}  // namespace vorda::devserver
