#pragma once

namespace httplib {
class Server;
}

namespace vorda::devserver {

/// The pages that the game shows in its web view:
///
///   GET /notice/page       the notice: news, a page further, and a reminder that the game's back button answers
///   GET /notice/festival   the page further
///   GET /register          how a phone number comes to be registered
///   GET /forgot            what to do without the password
void ServeWebPages(httplib::Server& server);

}  // namespace vorda::devserver
