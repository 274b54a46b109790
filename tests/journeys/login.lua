-- The way in: the table load, the terms, touch-to-start with a new account, the server choice, the loading screen and
-- the hub; then a restart on the same account, the way back to the account choice, and the refusals.
local game = require("journey")

local function start_screen()
  game.wait_panel("LoginPanel")
  game.wait_for("LoginPanel/JapanLoginPanel")
end

local function tip_shown(text)
  local tips = game.find("PopTipsPanel")
  for index = 0, tips and tips:GetTransform():ChildCount() - 1 or -1 do
    local tip = tips:GetTransform():Child(index):GetGameObject()
    if tip:IsActiveInHierarchy() and game.text(tip) == text then return true end
  end
end

--- The height on screen of each switched-on button named, which must all be the same.
local function same_height(paths)
  local height
  for _, path in ipairs(paths) do
    local corners = game.find(path):GetTransform():WorldCorners()
    local this = corners[3].y - corners[1].y
    height = height or this
    assert(math.abs(this - height) < 1e-3, path .. " stands out: " .. this .. " against " .. height)
  end
end

-- A first start: the opening movie plays before the tables load, and the skip ends it.
game.wait_panel("OPVideoPanel")
-- The update has switched on the movie middleware that the panel manager holds.
local movies = vorda.CBGameUIManager.Instance().movieManager
assert(movies and movies:IsActiveSelf(), "the movie middleware is on")
game.advance(1)
game.shot("opening_movie")
game.tap("OPVideoPanel/btnSkip")
game.wait_gone("OPVideoPanel")

-- Once the tables are in, the notice of the day comes first, on the page that the notice service names; where no web
-- view shows it, the panel holds nothing else. Closing it brings the sign-in.
game.wait_panel("NoticePanel")
local notice_page = vorda.NoticePanel.m_NoticeUrl
assert(notice_page:match("^http://127%.0%.0%.1:%d+/notice/"), notice_page)
assert(game.text("NoticePanel/txtContent") == "", game.text("NoticePanel/txtContent"))
-- It has no back button, so its title starts in line with the page rather than after a gap.
local title_left = game.find("NoticePanel/_txt_notice_title"):GetTransform():WorldCorners()[1].x
local page_left = game.find("NoticePanel/well"):GetTransform():WorldCorners()[1].x
assert(math.abs(title_left - page_left) < 1e-3, title_left .. " " .. page_left)
game.shot("notice")
-- The second tab shows the list of event notices, which nothing fills here, and the first puts it away again.
game.tap("NoticePanel/toggleGroup/tabEvents")
assert(game.find("NoticePanel/activityNotices"), "the events' list")
local function words_shown(transform)
  local shown = transform:GetGameObject()
  if not shown:IsActiveInHierarchy() then return "" end
  local label = shown:GetComponent("Text")
  local words = label and label:GetText() or ""
  for index = 0, transform:ChildCount() - 1 do words = words .. words_shown(transform:Child(index)) end
  return words
end
local listed = words_shown(game.find("NoticePanel/activityNotices"):GetTransform())
assert(listed == "", "the empty list says " .. listed)
game.shot("notice_events")
game.tap("NoticePanel/toggleGroup/tabPage")
assert(not game.find("NoticePanel/activityNotices"), "the events' list stays")
game.tap("NoticePanel/btnClose")
game.wait_gone("NoticePanel")

-- The terms are asked for first, and then touch-to-start makes an account.
start_screen()
game.wait_for("LoginPanel/rtfmJPLicense")
game.shot("login_terms")
-- The terms and the privacy policy open in the notice panel, which a journey, without a web view, shows with no page.
for button, page in pairs({btnJPUserLicense = "/terms/terms.html", btnJPPrivacyLicense = "/privacy/privacy.html"}) do
  game.tap("LoginPanel/" .. button)
  game.wait_panel("NoticePanel")
  assert(vorda.NoticePanel.m_NoticeUrl == page, "the notice panel on " .. vorda.NoticePanel.m_NoticeUrl)
  assert(game.find("NoticePanel/rtfmNotice"), "the notice panel as the notice has it")
  assert(not vorda.CBGameUIManager.Instance():GetPanel("DialogPanel"), "a dialog in place of the page")
  game.advance(0.4)
  game.shot("login_" .. button)
  game.tap("NoticePanel/btnClose")
  game.wait_gone("NoticePanel")
end
game.tap("LoginPanel/btnJPAccept")
game.wait_gone("LoginPanel/rtfmJPLicense")
game.shot("login")
-- The buttons along the top are of one height, in either corner.
same_height({"LoginPanel/btnNotice", "LoginPanel/btnOpVideo", "LoginPanel/btnResourceRepair",
  "LoginPanel/btnInheritAccount", "LoginPanel/btninheritCode"})
-- The back key leaves the sign-in's dialogs by their ways out, and the sign-in stays.
for _, dialog in ipairs({{"LoginPanel/btnInheritAccount", "LoginPanel/JapanLoginType"},
                         {"LoginPanel/btninheritCode", "LoginPanel/JapanPassword"}}) do
  game.tap(dialog[1])
  game.wait_for(dialog[2])
  game.key("Escape")
  game.wait_gone(dialog[2])
  assert(vorda.CBGameUIManager.Instance():GetPanel("LoginPanel"), "the sign-in stays")
end
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
-- Scripts reach the welcome frame and the developers' button, which stays hidden.
local server_panel = vorda.CBGameUIManager.Instance():GetPanel("ServerPanel")
assert(server_panel.welcome and server_panel.btnGm, "the welcome frame and the developers' button")
assert(not server_panel.btnGm:Source():IsActiveSelf(), "the developers' button shown")
-- The game's name stays at the head of the server's screen.
assert(game.text("ServerPanel/title") == "Vorda", "the game's name")
same_height({"ServerPanel/btnNotice", "ServerPanel/btnOpVideo", "ServerPanel/btnAccount"})
assert(game.text("ServerPanel/txtSelectedServer") == "Lantern Road")
local account = vorda.AccountLogic.Instance():AccountID()
local code = vorda.AccountLogic.Instance():Showaccount()
assert(game.text("ServerPanel/txtAccountID"):find(code, 1, true))
game.shot("server")

-- The list shows every server, the earliest opened first; the recommended tab leaves out the old shrine.
game.tap("ServerPanel/btnChangeServer")
game.wait_for("ServerPanel/rectServerList")
-- The cells of the list in the order shown, with the icon of each server's state.
local function listed()
  local cells = {}
  for _, group in pairs(vorda.CBGameUIManager.Instance():GetPanel("ServerPanel").gridGroup.groupDic) do
    for _, cell in ipairs(group.itemList) do
      if cell:HasData() then cells[cell.index + 1] = cell end
    end
  end
  local names = {}
  for _, cell in ipairs(cells) do names[#names + 1] = cell:Data().name end
  return cells, table.concat(names, ", ")
end
-- The list is a grid of rows with one server to a row, and showing it chose nothing.
local grid = vorda.CBGameUIManager.Instance():GetPanel("ServerPanel").gridGroup
assert(grid.groupSize == 1, "servers to a row: " .. tostring(grid.groupSize))
for _, group in pairs(grid.groupDic) do assert(group.parent == grid and #group.itemList == 1) end
assert(game.text("ServerPanel/txtSelectedServer") == "Lantern Road", "the list chose a server itself")
local cells, names = listed()
assert(names == "Old Shrine, Moss Garden, Lantern Road", names)
-- The panel's own list is sorted so, as scripts read it, and not only the cells.
local function first_of(list) return vorda.CBGameUIManager.Instance():GetPanel("ServerPanel")[list][1].name end
assert(first_of("allList") == "Old Shrine", first_of("allList"))
-- Each state has its icon: the shrine is in maintenance, the garden busy, the road running smoothly.
local icons = {}
for _, cell in ipairs(cells) do icons[#icons + 1] = cell.imgState:GetSprite():Name() end
assert(table.concat(icons, ", ") == "server_maintain, server_hot, server_fluent", table.concat(icons, ", "))
assert(cells[3].imgNew:IsActiveSelf() and not cells[2].imgNew:IsActiveSelf(), "only the road is new")
game.shot("server_list")
game.tap("ServerPanel/btnRecommend")
game.advance()
cells, names = listed()
assert(names == "Moss Garden, Lantern Road", names)
assert(first_of("recommendList") == "Moss Garden", first_of("recommendList"))
game.tap(cells[1].btnClick:Source())
assert(game.text("ServerPanel/txtSelectedServer") == "Moss Garden")
for _, state in ipairs({"imgState", "imgState1"}) do
  local icon = game.find("ServerPanel/" .. state):GetComponent("Image"):GetSprite():Name()
  assert(icon == "server_hot", state .. " shows " .. icon)
end

-- The start logs in to the game server. A new account plays the second part of the opening story first; then the
-- loading screen hands over to the hub.
game.tap("ServerPanel/btnStartGame")
game.wait_panel("StoryPanel")
game.read_story("Hana")
game.wait_panel("HonJinPanel")
assert(not vorda.CBGameUIManager.Instance():GetPanel("ServerPanel"))
assert(not vorda.CBGameUIManager.Instance():GetPanel("LoginPanel"))

-- The record sets the transfer password: a short one is refused; then the code shows, and the button locks for an hour.
-- The new player's tutorial, which waits on the hub, is put aside for it.
game.wait_panel("GuidePanel")
vorda.GuideManager.Over()
vorda.GuideManager.CloseGuide()
vorda.CBGameUIManager.Instance():OpenWindow("RecordPanel")
game.wait_panel("RecordPanel")
game.shot("record")
-- The record's card is as tall as what it holds: on a taller screen no empty band stands above its buttons.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  local where = size[1] .. "x" .. size[2]
  local card = game.bounds(game.find("RecordPanel/player"))
  local band = (game.bounds(game.find("RecordPanel/counters"))[2] - game.bounds(game.find("RecordPanel/btnShare"))[4])
    / (card[3] - card[1]) * 760
  assert(band < 40, where .. ": an empty band of " .. band .. " units above the record's buttons")
  assert(game.inside(card, game.bounds(game.find("RecordPanel"))), where .. ": the record's card leaves the screen")
  assert(not game.overlap(card, game.bounds(game.find("RecordPanel/_bar"))), where .. ": the card runs under the bar")
end
game.resize()
game.advance(0.3)
-- The back key leaves the password's dialog and the linked sign-ins by their ways out, and not the record.
local ui = vorda.CBGameUIManager.Instance()
for _, dialog in ipairs({{"RecordPanel/btnconnect", "RecordPanel/JapanPasswordPanel"},
                         {"RecordPanel/btnBindAccount", "RecordPanel/JapanBindType"}}) do
  game.tap(dialog[1])
  game.wait_for(dialog[2])
  game.key("Escape")
  game.wait_gone(dialog[2])
  assert(ui:GetPanel("RecordPanel"), "the record stays")
end
game.tap("RecordPanel/btnconnect")
game.type("RecordPanel/inputInheritPassword", "abc")
game.type("RecordPanel/inputInheritPasswordAgain", "abc")
game.tap("RecordPanel/btnJapanSetingPass")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message") == "The password must be 4 to 12 lower-case letters and digits.")
game.tap("TipsToolPanel/screenBtn")
game.type("RecordPanel/inputInheritPassword", "d")
game.type("RecordPanel/inputInheritPasswordAgain", "d")
game.tap("RecordPanel/btnJapanSetingPass")
game.wait_for("RecordPanel/JapanPasswordYesPanel")
assert(game.text("RecordPanel/inputAccountID") == code)
game.shot("record_code")
game.key("Escape")
game.wait_gone("RecordPanel/JapanPasswordYesPanel")
assert(ui:GetPanel("RecordPanel"), "the record stays")
game.tap("RecordPanel/btnconnect")
game.advance(1.5)
local left = game.text("RecordPanel/txtJapanTitme")
assert(left == "1:00:00" or left:match("^00:59:5%d$"), left)
game.shot("record_locked")
vorda.CBGameUIManager.Instance():CloseWindow("RecordPanel")

-- Back to the login from the hub: the game is taken down and starts again, on the same account. The notice service
-- is down, and the sign-in comes all the same.
game.server.notice_down(true)
game.expect_error("download FetchNoticeInfo failed")
vorda.BackContext.BackToLogin(vorda.BackContext.BackContextType.FromNetWork)
game.wait(function() return vorda.UtilNorra.IsSceneName("MainCity") end, "the start-up scene again")
start_screen()
assert(not vorda.CBGameUIManager.Instance():GetPanel("HonJinPanel"))
assert(not vorda.PlayerResources.Instance()._hasLogin)
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
assert(vorda.AccountLogic.Instance():AccountID() == account)
assert(game.text("ServerPanel/txtSelectedServer") == "Moss Garden")

-- A restart signs in with the same account, without the terms, to the server chosen last. A new version of the notice
-- is shown again the same day.
game.restart()
game.server.notice_version(2)
game.wait_panel("NoticePanel")
game.tap("NoticePanel/btnClose")
start_screen()
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
assert(vorda.AccountLogic.Instance():AccountID() == account)
assert(game.text("ServerPanel/txtSelectedServer") == "Moss Garden")

-- The account button goes back to the account choice.
game.tap("ServerPanel/btnAccount")
game.wait_gone("ServerPanel")
game.wait_for("LoginPanel/JapanLoginPanel")

-- A wrong transfer password is refused, and this device keeps its account.
game.tap("LoginPanel/btninheritCode")
game.type("LoginPanel/inputInheritCode", code)
game.type("LoginPanel/inputInheritPassword", "nothing")
game.tap("LoginPanel/btnJapanInheritStartGame")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message") == "The transfer code or its password is not right.")
assert(vorda.AccountLogic.Instance():AccountID() == account)
game.tap("TipsToolPanel/screenBtn")

-- The password set on the record carries the account.
game.tap("LoginPanel/inputInheritPassword")
for _ = 1, #"nothing" do game.key("Backspace") end
game.type("LoginPanel/inputInheritPassword", "abcd")
game.tap("LoginPanel/btnJapanInheritStartGame")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
game.wait_panel("ServerPanel")
assert(vorda.AccountLogic.Instance():AccountID() == account)
game.tap("ServerPanel/btnAccount")
game.wait_for("LoginPanel/JapanLoginPanel")

-- A game server that cannot be reached is a toast, and the busy blocker goes.
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
game.server.gateway_down(true)
game.tap("ServerPanel/btnStartGame")
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying") end, "the blocker to go")
game.server.gateway_down(false)
game.wait_panel("TipsToolPanel")
game.tap("TipsToolPanel/screenBtn")

-- A game server's refusal is its own tip; an outdated game is asked to update. With the unreachable server, the fifth
-- failure in a minute holds the sign-in back for half a minute.
game.allow_error("ClientCmds.LoginFailed")
game.server.refuse_login(5)
for _ = 1, 3 do
  game.tap("ServerPanel/btnStartGame")
  game.wait(function() return tip_shown("This account has been suspended.") end, "the refusal")
  game.advance(3)
end
game.server.refuse_login(11)
game.tap("ServerPanel/btnStartGame")
game.wait_panel("DialogPanel")
assert(game.text("DialogPanel/txtContent") == "This version of the game is out of date. Please update it.")
assert(not vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying"))
game.shot("login_outdated")
vorda.CBGameUIManager.Instance():CloseWindow("DialogPanel")
game.server.refuse_login(nil)
game.tap("ServerPanel/btnStartGame")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message"):find("^Too many failed sign%-ins"), game.text("TipsToolPanel/message"))
game.tap("TipsToolPanel/screenBtn")
game.advance(31)

-- An unreadable server list never leaves the blocker up; an unreadable default server is a toast on the login screen.
local function blocked() return vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying") end
game.server.server_list_garbled(true)
game.tap("ServerPanel/btnChangeServer")
game.wait(function() return not blocked() end, "the blocker to go")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message") == "The list of servers cannot be fetched. Please try again.")
game.tap("TipsToolPanel/screenBtn")
game.tap("ServerPanel/btnAccount")
game.wait_for("LoginPanel/JapanLoginPanel")
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message") == "The game servers cannot be reached. Please try again.")
assert(not blocked() and not vorda.CBGameUIManager.Instance():GetPanel("ServerPanel"))
game.tap("TipsToolPanel/screenBtn")
game.server.server_list_garbled(false)
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")

-- The maker's own edition signs in at its own account server with a phone number and its password; a wrong password
-- is the server's own message.
vorda.SDKManager.Instance().SdkType = vorda.SDKManager.ESDKType.Quarbel
game.tap("ServerPanel/btnAccount")
game.wait_for("LoginPanel/quarbelLogin")
game.type("LoginPanel/inputPasswordTelNo", "09012345678")
game.type("LoginPanel/inputPasswordPwd", "lamp")
game.shot("own_account")
assert(not game.overlap(game.bounds(game.find("LoginPanel/title/_txt_login_subtitle")),
                        game.bounds(game.find("LoginPanel/quarbelLogin"))), "the sign-in covers the game's name")
game.tap("LoginPanel/btntPasswordtLogin")
game.wait(function() return tip_shown("The phone number or password is not right.") end, "the refusal")
game.tap("LoginPanel/inputPasswordPwd")
for _ = 1, #"lamp" do game.key("Backspace") end
game.type("LoginPanel/inputPasswordPwd", "lantern")
-- A password that the account server takes while the sign-in is held back leaves no blocker up, only the wait.
local sdk = vorda.SDKManager.Instance()
sdk.isCanCallLogin = false
sdk.disabledLoginTime = 30
sdk.currentTime = 0
game.tap("LoginPanel/btntPasswordtLogin")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message"):find("^Too many failed sign%-ins"), game.text("TipsToolPanel/message"))
game.wait(function() return not blocked() end, "the blocker to go", 2)
game.tap("TipsToolPanel/screenBtn")
game.advance(31)
game.tap("LoginPanel/btntPasswordtLogin")
game.wait_panel("ServerPanel")
assert(vorda.PlayerNetWork.Instance():UserData().username == "09012345678")
-- This edition's accounts have no display code to show.
assert(game.text("ServerPanel/txtAccountID") == "", game.text("ServerPanel/txtAccountID"))
