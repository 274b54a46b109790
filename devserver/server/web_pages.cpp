#include "devserver/server/web_pages.h"

#include <httplib.h>

#include <string>

namespace vorda::devserver {
namespace {

/// One page in the look of the inn's paper, with `body` as its content.
std::string Page(const std::string& title, const std::string& body) {
  return R"html(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)html" +
         title + R"html(</title>
<style>
  body { margin: 0; padding: 20px 28px; background: #f6ecd9; color: #3b2a1e; font: 20px/1.5 Lato, sans-serif; }
  h1 { margin: 0 0 12px; font-size: 28px; color: #8c3b2a; }
  a { color: #a8452f; }
  button { appearance: none; padding: 10px 24px; border: 0; border-radius: 24px; background: #ee6c55; color: #fff;
           font: bold 20px Lato, sans-serif; }
  #answer { margin-top: 14px; padding: 10px 14px; border-radius: 8px; background: #fff6e4; }
  #answer:empty { display: none; }
</style>
</head>
<body>
)html" + body +
         R"html(
</body>
</html>
)html";
}

void Serve(httplib::Server& server, const std::string& path, const std::string& page) {
  server.Get(path, [page](const httplib::Request&, httplib::Response& response) {
    response.set_content(page, "text/html; charset=utf-8");
  });
}

// The notice's button shows its reminder at once, and hands the game "putAway=answer", so that the game's back button
// puts the reminder away again by calling putAway with the note's id.
const std::string kNoticeBody = R"html(<h1>The lanterns of the old road are lit again</h1>
<p>Welcome to the inn, innkeeper. The road is safe as far as the second shrine, and the heroines are waiting for
their rooms.</p>
<p><a href="/notice/festival">The lantern festival begins on Saturday</a></p>
<p><button onclick="remind('The festival begins on Saturday at dusk. The back button puts this note away.')">Remind
me</button></p>
<p id="answer"></p>
<script>
  function remind(text) {
    document.getElementById("answer").textContent = text;
    OnJsCallNorra.postMessage("putAway=answer");
  }
  function putAway(id) { document.getElementById(id).textContent = ""; }
</script>)html";

// The festival's link back to the news goes back in the page's history where it has one, so that the game's back
// button finds no way that the link made.
const std::string kFestivalBody = R"html(<h1>The lantern festival</h1>
<p>From Saturday at dusk until Monday the festival's banner stands first among the summons, and the stalls along
the road stay open late.</p>
<p><a href="/notice/page" onclick="if (history.length > 1) { history.back(); return false; }">Back to the news</a></p>)html";

const std::string kRegisterBody = R"html(<h1>Registering a phone number</h1>
<p>This server does not take new numbers. It knows one sample number, 09012345678, for signing in with a password
or with a code.</p>
<p>To play without a number, close this page and choose a sign-in on this device.</p>)html";

const std::string kForgotBody = R"html(<h1>Forgotten your password?</h1>
<p>Sign in with a code instead: on the sign-in screen choose the code, enter your phone number and send for it. The
code arrives by message, and signs you in in place of the password.</p>)html";

}  // namespace

void ServeWebPages(httplib::Server& server) {
  Serve(server, "/notice/page", Page("Notice", kNoticeBody));
  Serve(server, "/notice/festival", Page("The lantern festival", kFestivalBody));
  Serve(server, "/register", Page("Register", kRegisterBody));
  Serve(server, "/forgot", Page("Forgotten password", kForgotBody));
}

}  // namespace vorda::devserver
