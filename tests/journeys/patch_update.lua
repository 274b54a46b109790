-- The update to the stand-in's second content version: single bundles and zip packs, a cut download that resumes,
-- a damaged file, the standby server, names that would leave the bundle folder, and a start with nothing to fetch.
local game = require("journey")

local DIALOG = "AssetBundleExceptionTips/view/dialog/"
local UPDATE_FAILED = "The update could not be fetched. Check the connection and try again."

local function message() return game.find(DIALOG .. "btnOK") and game.text(DIALOG .. "txtMessage") end

--- Waits for the start-up dialog to ask something, and gives its message.
local function asked(patience)
  local text = game.wait(message, "the start-up dialog", patience)
  game.advance(0.5)  -- it pops up
  return text
end

local function agree() game.tap(DIALOG .. "btnOK") end

local function resources() return game.text("LoginPanel/buildVersion"):match("Resources (%d+)") end

--- Deletes the downloads from the login screen, which takes the game back through the update.
local function repair()
  game.tap("LoginPanel/btnResourceRepair")
  assert(asked():find("Delete every downloaded file"))
  agree()
end

local function login_screen()
  game.wait_panel("LoginPanel", 40)
  game.wait_for("LoginPanel/JapanLoginPanel")
end

-- The first start has the packaged content; the movie and the notice come once.
game.wait_panel("OPVideoPanel")
game.tap("OPVideoPanel/btnSkip")
game.wait_panel("NoticePanel")
game.tap("NoticePanel/btnClose")
login_screen()
game.wait_for("LoginPanel/rtfmJPLicense")
game.tap("LoginPanel/btnJPAccept")
assert(resources() == "1", resources())

-- The stand-in now offers the second version. Its changed bundle is fetched resumably, and the first answer breaks off.
game.server.serve_update(true)
-- A part of a download may be as long as the error pages of the content server, which the update tells of.
game.allow_error("远程服务未响应或出现错误时")
game.restart()
game.wait_for("SplashCanvas")
-- The first picture has come in.
game.advance(0.9)
game.shot("splash")
assert(asked(30):find("^Files to download: 1 %("), message())
game.shot("update_asked")
-- It has no title, and so no empty header over its message.
local title = game.find(DIALOG .. "txtTitle")
assert(not title or game.text(title) ~= "", "a header without a title")
game.server.cut_content(20000)
game.expect_error("请求下载服务器资源失败，Type:ResponseCodeError")
agree()
-- The break is told by the stall timer, once the description's 30 s have passed without data.
game.advance(25)
assert(message() ~= UPDATE_FAILED, "the break told before the stall timer")
game.wait(function() return message() == UPDATE_FAILED end, "the failure", 10)
game.shot("update_failed")
-- Nobody answers: the dialog retries by itself after 15 s, for the rest of the file only.
game.advance(14)
assert(message() == UPDATE_FAILED)
login_screen()
assert(game.server.ranged_requests() == 1, game.server.ranged_requests())
assert(resources() == "2", resources())
assert(vorda.PlUpdateAssistant.IsUpdateABFinish())
-- The notice's backdrop is the bundle that changed.
game.tap("LoginPanel/btnNotice")
game.wait_panel("NoticePanel")
game.shot("updated_backdrop")
game.tap("NoticePanel/btnClose")

-- The return to the login takes the game down and checks again, and finds nothing to fetch; so does the next start.
vorda.BackContext.BackToLogin(vorda.BackContext.BackContextType.FromNetWork)
game.wait(function() return vorda.UtilNorra.IsSceneName("Empty") end, "the empty scene")
login_screen()
assert(resources() == "2")
assert(not message())
game.restart()
login_screen()
assert(resources() == "2")
assert(not message())

-- A damaged file is deleted, and the retry fetches it again from where the update stopped.
game.server.corrupt_content("day_bun")
repair()
assert(asked(30):find("^Files to download: 1 %("), message())
game.expect_error("MD5码不一致")
game.expect_error("AssetBundle文件更新失败，Type:AssetBundle")
agree()
game.wait(function() return message() == UPDATE_FAILED end, "the failure")
agree()
login_screen()
assert(resources() == "2")

-- A file 64 MB longer than the manifest gives it is refused as it comes, and the retry fetches it again. The worst
-- frame is printed.
game.server.grow_content("day_bun", 64 * 1024 * 1024)
repair()
asked(30)
game.worst_frame()
local logged = game.logged_count()
agree()
-- The refused answer ends without a failing status: the stall timer tells it.
game.wait(function() return message() == UPDATE_FAILED end, "the failure", 40)
assert(not game.logged_since(logged, "MD5码不一致"), "the bundle was taken whole and then refused")
print(("A bundle 64 MB longer than the manifest gives it: worst frame %.0f ms"):format(game.worst_frame()))
agree()
login_screen()
assert(resources() == "2")

-- Six failing answers in a row move the update to the standby server.
repair()
asked(30)
game.server.fail_content(6)
game.allow_error("请求下载服务器资源失败，Type:ResponseCodeError")
game.allow_error("down load File  error")
agree()
for _ = 1, 6 do
  game.wait(function() return message() == UPDATE_FAILED end, "a failure")
  agree()
end
assert(vorda.PlUpdateAssistant.Instance().m_cdnUrlPrefix:find("/standby/2/Saved", 1, true))
login_screen()
assert(vorda.PlUpdateAssistant.ABVer() == 2)

-- Asked for packs, the update fetches the zip pack that carries the bundle, and unpacks it.
game.server.prefer_packs(true)
repair()
assert(asked(30):find("^Files to download: 1 %("), message())
agree()
login_screen()
assert(resources() == "2")
game.server.prefer_packs(false)

-- A manifest that names a bundle outside the bundle folder is refused whole; the player gives up and starts again.
game.server.hostile_names(true)
game.expect_error("unsafe name: ../../outside_bun")
game.expect_error("资源对比文件下载失败，Type:UpdateResource")
repair()
assert(asked(30) == UPDATE_FAILED, message())
game.shot("update_refused")
game.server.hostile_names(false)
game.restart()
assert(asked(30):find("^Files to download: 1 %("), message())
agree()
login_screen()
assert(resources() == "2")
