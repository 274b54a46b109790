-- The game port turned hostile: a flood of pushes, a cut, a frame that claims to be enormous, a code that no client knows,
-- absurd values, half a frame and then the end, a server that falls silent, and one that answers at a byte a second.
-- The game keeps answering taps, reconnects where it can, says so where it cannot, and keeps what the server keeps.
local game = require("journey")
local function ui() return vorda.CBGameUIManager.Instance() end

local function allow_losses()
  game.allow_error("PlayerNetWork.onDisconnect")
  game.allow_error("Sock.Receive ==== 0")
  game.allow_error("engine::SocketError")
end

local function reconnected(what)
  game.wait(function() return vorda.PlayerResources.Instance()._hasLogin and not ui():GetPanel("PlayerNetWorkBusying") end,
    what, 30)
end

--- Opens the friends, which asks the server for the players it recommends, and closes them again.
local function visit_friends(what, patience)
  game.tap("HonJinPanel/btnFriend")
  game.wait(function() return ui():GetPanel("FriendPanel") and not ui():GetPanel("PlayerNetWorkBusying") end, what, patience)
  game.tap("FriendPanel/btnBack")
  game.wait_gone("FriendPanel")
end

game.log_in("veteran")
game.go_home()
game.close_greetings()
allow_losses()

-- Several seconds in one frame is a frozen game.
local FROZEN_MS = 1000

-- The floods of pushes take minutes under the sanitizers, where a frame does a fraction of the work; the channel's and
-- the session's tests play them there in small, and the release build plays them whole.
if os.getenv("HOSTILE_SERVER_FLOODS") ~= "off" then
  -- A flood of 300 pushes a frame, 9,000 a second: the screens still open at once, and every push is taken.
  game.server.flood(300)
  game.advance(2)
  visit_friends("the friends during a flood", 5)
  game.shot("during_flood")
  game.server.flood(nil)
  game.advance(3)
  game.expect_store_to_match_account()

  -- A flood of 1,000 pushes a frame, 30,000 a second: the game works off all that a read brings in the frame that reads
  -- it, so each answer comes at once behind the pushes sent before it, and the connection stays. Each wait, the worst
  -- frame and the resident memory are printed; several seconds in one frame is a frozen game.
  game.server.flood(1000)
  game.worst_frame()
  local resident = game.resident_megabytes()
  local waits = {}
  for visit = 1, 5 do
    local started = vorda.Time.RealNow()
    visit_friends("the friends during a flood of 30,000 pushes a second", 10)
    waits[visit] = ("%.1f s"):format(vorda.Time.RealNow() - started)
    game.advance(3)
    assert(vorda.PlayerResources.Instance()._hasLogin and not ui():GetPanel("PlayerNetWorkPanel"),
      "the flood cost the connection at visit " .. visit)
  end
  local worst, grown = game.worst_frame(), game.resident_megabytes() - resident
  print(("Under 30,000 pushes a second the friends answered in %s; worst frame %.0f ms, resident memory %+.1f MB")
    :format(table.concat(waits, ", "), worst, grown))
  assert(worst < FROZEN_MS, ("the game froze for %.0f ms"):format(worst))
  game.shot("during_heavy_flood")
  game.server.flood(nil)
  game.advance(3)
  game.expect_store_to_match_account()
end

-- A friend list of 20,000 players, which the game asks for after each login, is a frame above the receive limit: once
-- the connection is cut, the game dials again, and at the third such loss within a minute says that the connection
-- was lost and leads back to the login, where it dialled again without end. How long it took is printed.
do
  local function given_up() return ui():GetPanel("PlayerNetWorkPanel") end
  local losses = 0
  vorda.WorldEvent.RegisterEvent("network_disconnect", function() losses = losses + 1 end)
  game.expect_error("too huge package on receive")
  game.server.crowd_friends(20000)
  local started = vorda.Time.RealNow()
  game.server.cut()
  game.wait(given_up, "the word that the connection was lost behind a frame too large", 60)
  -- The cut, then three frames too large.
  print(("A friend list of 20,000 players: given up after %d losses in %.1f s"):format(losses - 1,
    vorda.Time.RealNow() - started))
  assert(losses == 4, ("%d losses"):format(losses))
  assert(game.text("PlayerNetWorkPanel/txtContent") == "The connection was lost. Please sign in again.",
    game.text("PlayerNetWorkPanel/txtContent"))
  game.shot("frame_too_large_given_up")
  game.tap("PlayerNetWorkPanel/btnOk")
  game.wait_panel("LoginPanel")

  -- 13,000 players, about as many as one frame holds: the game takes them in, and its friends page opens and scrolls.
  -- The worst frame and the growth of the resident memory are printed.
  game.server.crowd_friends(13000)
  game.worst_frame()
  local resident = game.resident_megabytes()
  game.log_in("veteran")
  game.go_home()
  game.close_greetings()
  game.tap("HonJinPanel/btnFriend")
  game.wait(function() return ui():GetPanel("FriendPanel") and not ui():GetPanel("PlayerNetWorkBusying") end,
    "the friends of 13,000 players")
  game.drag("FriendPanel/srvFriend", {0, 400})
  game.advance(1)
  local friends = #vorda.PlayerResources.Instance()._FriendList
  assert(friends == 13002, ("%d friends"):format(friends))
  game.tap("FriendPanel/btnBack")
  game.wait_gone("FriendPanel")
  local worst, grown = game.worst_frame(), game.resident_megabytes() - resident
  print(("A friend list of 13,000 players: worst frame %.0f ms, resident memory %+.1f MB"):format(worst, grown))
  assert(worst < FROZEN_MS, ("the game froze for %.0f ms"):format(worst))
  game.server.crowd_friends(nil)
end

-- A frame whose length field claims 2 GB is refused, and the game dials again.
game.expect_error("too huge package on receive")
game.server.inflate()
game.advance(1)
reconnected("the reconnect after an enormous frame")
visit_friends("the friends after an enormous frame")

-- A push of a code that no client knows is passed over; one whose values are absurd breaks nothing.
game.server.unknown_push()
game.server.absurd_push()
game.advance(1)
visit_friends("the friends after strange pushes")
game.tap("HonJinPanel/btnBag")
game.wait_panel("BackPackPanel")
game.advance(0.5)
game.shot("bag_after_absurd_values")
game.key("Escape")
game.wait_gone("BackPackPanel")

-- An arena offer pushed unasked, of one opponent with 4,000 heroines, a frame of half a megabyte, while the heroines'
-- talents are open: each heroine made tells her news, at which the screen starts a routine for each heroine it lists.
-- The game takes the offer without freezing, where it took ten seconds in one frame. The worst frame is printed. Under
-- the sanitizers a frame does a fraction of the work: there a crowd of 400 is taken, and the frame is not timed.
game.tap("HonJinPanel/btnGrowRoad")
game.wait_panel("GrowRoadPanel")
game.tap("GrowRoadPanel/btnLifeSkills")
game.wait_panel("LifeSkillPanel")
game.advance(0.5)
game.worst_frame()
local timed = os.getenv("HOSTILE_SERVER_FLOODS") ~= "off"
local crowd = timed and 4000 or 400
game.server.crowd_arena_offer(crowd)
game.wait(function()
  return #vorda.PVPModel.Targets() == 1 and vorda.PVPModel.GetPVPTargetIDs(0).PlayerName == "Crowd"
end, "the crowded arena offer")
do
  local worst = game.worst_frame()
  print(("An arena opponent with %d heroines under the talents screen: worst frame %.0f ms"):format(crowd, worst))
  assert(not timed or worst < FROZEN_MS, ("the game froze for %.0f ms"):format(worst))
end
game.key("Escape")
game.wait_gone("LifeSkillPanel")
game.key("Escape")
game.wait_gone("GrowRoadPanel")

-- The connection cut between frames: the game dials again, and the request in flight goes out once more.
game.tap("HonJinPanel/btnFriend")
game.server.cut()
game.wait(function() return ui():GetPanel("FriendPanel") and not ui():GetPanel("PlayerNetWorkBusying") end,
  "the friends over a cut connection", 30)
game.tap("FriendPanel/btnBack")
game.wait_gone("FriendPanel")
reconnected("the reconnect after a cut")

-- Half a frame, and then the connection closes: the game dials again and the half is forgotten.
game.server.close_mid_frame()
visit_friends("the friends over a connection cut inside a frame", 30)
reconnected("the reconnect after half a frame")

-- A server that reads and answers but sends nothing: the heartbeat finds it gone, and the game dials again.
game.expect_error("heart beat timeout")
game.server.silent(true)
game.advance(40)
game.server.silent(false)
reconnected("the reconnect after a silence")
visit_friends("the friends after a silence")

-- A server that answers at a byte a second keeps the heartbeat alive, but a request meets its limit and the game
-- says that the server has stopped answering, and leads back to the login.
game.server.slow(1)
game.tap("HonJinPanel/btnFriend")
game.wait(function() return ui():GetPanel("PlayerNetWorkPanel") end, "the word that the server is gone", 25)
assert(game.text("PlayerNetWorkPanel/txtContent") == "The server has stopped answering. Please sign in again.",
  game.text("PlayerNetWorkPanel/txtContent"))
game.shot("no_answer")
game.server.slow(nil)
game.tap("PlayerNetWorkPanel/btnOk")
game.wait_panel("LoginPanel")

-- A notice page that posts 200,000 messages through its bridge the moment it opens, each another or all alike: the
-- game takes in a few a frame and lets the rest go, its back button still answers the page, and the notice closes.
-- The figures are printed.
local function flood_the_notice(alike)
  game.wait(function()
    if game.find("NoticePanel/btnClose") then game.tap("NoticePanel/btnClose") return false end
    if game.find("LoginPanel/rtfmJPLicense") then game.tap("LoginPanel/btnJPAccept") return false end
    return game.find("LoginPanel/btnNotice") and not ui():GetPanel("NoticePanel") and not ui():GetPanel("PlayerNetWorkBusying")
  end, "the title's notice button", 30)
  game.flood_page(200000, alike)
  game.worst_frame()
  local resident = game.resident_megabytes()
  game.tap("LoginPanel/btnNotice")
  game.wait_panel("NoticePanel")
  game.advance(2)
  local worst, grown = game.worst_frame(), game.resident_megabytes() - resident
  print(("A notice page posting 200,000 messages%s: worst frame %.0f ms, resident memory %+.1f MB"):format(
    alike and ", all alike" or "", worst, grown))
  assert(worst < FROZEN_MS, ("the game froze for %.0f ms"):format(worst))
  local calls = game.flooded_page_calls()
  game.tap("NoticePanel/btnGoBack")
  assert(game.flooded_page_calls() == calls + 1, "the back button called the page")
  game.tap("NoticePanel/btnClose")
  game.wait_gone("NoticePanel")
end
flood_the_notice(false)
flood_the_notice(true)

-- The answers of the HTTP services grown to 32 MB, valid as before, more than the 16 MB that an answer held in memory
-- may take: the notice, the account server, the server list and the gateway are each refused as they come, and the
-- game says so as it does for a service that cannot be reached, where it took them in and froze for seconds. The worst
-- frame and the growth of the resident memory are printed.
do
  local MB = 1024 * 1024
  local function close_tip(text, shot)
    game.wait(function()
      return game.find("TipsToolPanel/message") and not ui():GetPanel("PlayerNetWorkBusying")
    end, "the tip " .. text)
    assert(game.text("TipsToolPanel/message") == text, game.text("TipsToolPanel/message"))
    game.shot(shot)
    game.tap("TipsToolPanel/screenBtn")
    game.wait_gone("TipsToolPanel/message")
  end
  game.allow_error("download FetchNoticeInfo failed")
  game.allow_error("The account operation AccountInfo failed")
  game.server.grow_answers(32 * MB)
  game.worst_frame()
  local resident = game.resident_megabytes()
  game.tap("LoginPanel/btnNotice")
  game.wait_panel("NoticePanel")
  game.advance(1)
  game.shot("grown_notice")
  game.tap("NoticePanel/btnClose")
  game.wait_gone("NoticePanel")
  game.tap("LoginPanel/BtnJapanTouchStartGame")
  close_tip("The account server cannot be reached. Please try again.", "grown_account")
  game.server.grow_answers(nil)
  game.tap("LoginPanel/BtnJapanTouchStartGame")
  game.wait_panel("ServerPanel")
  game.server.grow_answers(32 * MB)
  game.tap("ServerPanel/btnChangeServer")
  close_tip("The list of servers cannot be fetched. Please try again.", "grown_server_list")
  game.tap("ServerPanel/btnStartGame")
  close_tip("The game server cannot be reached. Please try again.", "grown_gateway")
  local worst, grown = game.worst_frame(), game.resident_megabytes() - resident
  print(("Answers of 32 MB: worst frame %.0f ms, resident memory %+.1f MB"):format(worst, grown))
  assert(worst < FROZEN_MS, ("the game froze for %.0f ms"):format(worst))
  game.server.grow_answers(nil)
  -- The sign-in at the account server made an account of this device.
  game.restart()
end
game.log_in("veteran")
game.expect_store_to_match_account()
