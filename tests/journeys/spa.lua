-- The hot spring, from the hub: a heroine chosen and put into the water, her stay on the stand-in's clock, the preview
-- of leaving, her spa story and the favor it brings, the slot freed again; the milk, the shower gels and the robes.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local ui = vorda.CBGameUIManager.Instance()
local store = vorda.PlayerResources.Instance()
local spa = vorda.SpaMgr.Instance()
local MIO = 3

--- Where an object of the scene stands on the screen.
local function on_screen(object)
  local camera = vorda.HonJinManager._:ControllerCamera()
  local spot = camera:WorldToScreenPoint(object:GetTransform():Position())
  return {spot.x, spot.y}
end

--- The rectangle of the screen that an object covers, as the camera that draws it shows it.
local function screen_rect(object, camera)
  local bounds = game.bounds(object)
  local low, high = camera:WorldToScreenPoint({bounds[1], bounds[2], 0}), camera:WorldToScreenPoint({bounds[3], bounds[4], 0})
  return {low.x, low.y, high.x, high.y}
end

--- The way out stands alone: the spa's window and its buttons have given way, and nothing but the exit bar, the
--- choice's close button and her portrait takes a tap. Her talk stands on the screen, clear of the exit bar.
local function exit_mode_alone()
  local painting = vorda.PaintingMgr.Instance()
  game.wait(function() return painting:IsShowDialog() end, "her line")
  assert(not ui:GetPanel("SpaPanel"), "the spa's window under the way out")
  local choice, bar = game.find("SpaChoosePanel"):GetTransform(), game.find("SpaChoosePanel/exittop")
  local close = game.find("SpaChoosePanel/btnClose")
  for _, reached in ipairs(game.controls()) do
    local at = reached.object:GetTransform()
    local allowed = at:IsChildOf(bar:GetTransform()) or at:IsChildOf(close:GetTransform()) or not at:IsChildOf(choice)
    assert(allowed, reached.object:Name() .. " beside the way out")
  end
  local talk = screen_rect(painting:dialogTrans():GetGameObject(), ui:UICamera())
  local size = string.format("%dx%d", vorda.Screen.Width(), vorda.Screen.Height())
  assert(talk[1] >= 0 and talk[3] <= vorda.Screen.Width() and talk[2] >= 0, size .. ": her talk leaves the screen")
  assert(not game.overlap(talk, screen_rect(bar, ui:UICamera())), size .. ": her talk covers the exit bar")
end

--- Takes the way out once the home base has frozen behind her: its blur lets the screens take touches again as it
--- comes up, a frame or two after the tap on her chibi.
local function take_the_way_out()
  local exit = "SpaChoosePanel/exittop/exitButton"
  game.wait(function() return pcall(vorda.Journey.PointOn, game.find(exit)) end, "the way out to take touches")
  game.tap(exit)
end

--- The room stands behind the spa's screens: the home camera draws its backdrop, which fills the camera's view.
local function expect_room_drawn(what)
  local camera = vorda.HonJinManager._:ControllerCamera()
  local backdrop = vorda.Scenes.FindObject("Map/Far/far")
  local drawn = false
  for _, by in ipairs(game.drawn_by(backdrop)) do drawn = drawn or by == camera end
  local size = string.format("%dx%d", vorda.Screen.Width(), vorda.Screen.Height())
  assert(drawn, size .. ", " .. what .. ": the home camera leaves the room out")
  local room, distance = backdrop:GetComponent("SpriteRenderer"):Bounds(), -camera:GetTransform():Position().z
  for _, corner in ipairs({{0, 0}, {1, 0}, {0, 1}, {1, 1}}) do
    local point = camera:ViewportToWorldPoint({x = corner[1], y = corner[2], z = distance})
    assert(room:Contains({x = point.x, y = point.y}), size .. ", " .. what .. ": the view reaches past the room")
  end
end

--- Where a player taps a bather: on her body, above the water and the window's ways in below it.
local function bather_spot(chibi)
  local feet = chibi:GetTransform():Position()
  local spot = vorda.HonJinManager._:ControllerCamera():WorldToScreenPoint(
    {feet.x, feet.y + chibi.peakheightoffset.y * 0.5, feet.z})
  return {spot.x, spot.y}
end

--- The heroine's row of the choice screen.
local function row_of(heroID)
  for _, cell in ipairs(ui:GetPanel("SpaChoosePanel").gridHero:GetItemList()) do
    if cell:HasData() and cell:Data()._Heroid == heroID then return cell end
  end
end

--- Fails where two of the parts that a heroine's row shows overlap.
local function expect_row_clear(heroID, what)
  local row = row_of(heroID):Source():GetTransform()
  local shown = {}
  for _, path in ipairs({"name", "favor", "spaing", "pilaodu/textvalue", "_spabg/_duringtext", "_spabg/_exp",
                         "_statusbg", "tishi", "WorkingMask/WorkingImg"}) do
    local part = row:Find(path)
    if part and part:GetGameObject():IsActiveInHierarchy() then shown[#shown + 1] = {path, part:GetGameObject()} end
  end
  for first = 1, #shown do
    for second = first + 1, #shown do
      assert(not game.overlap(game.bounds(shown[first][2]), game.bounds(shown[second][2])),
             what .. ": " .. shown[first][1] .. " overlaps " .. shown[second][1])
    end
  end
end

-- The map of the inn leads into the hot spring, whose window offers its screens. The banner of the activities stays
-- with the hub.
game.advance(0.5)
assert(ui:GetPanel("BannerPanel"), "the hub's banner")
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/btnSpa")
game.wait_panel("SpaPanel", 30)
game.arrive("the hot spring")
game.advance(1)
assert(not ui:GetPanel("BannerPanel"), "the hub's banner over the hot spring")
game.shot("spa_window")
-- The hot spring opens on its pool whole on every screen, however it was resized: each of its baths, with the water
-- on either side of her, and the buckets beside the pool stand on the screen, and its ways in stand clear of the baths,
-- from the pool's rim below them to a bather's head.
local RIM_DEPTH, BATHER_HEIGHT = 0.4, 1.2
--- The screen rectangles of the baths, each from the pool's rim below it to a bather's head, with the water on either
--- side; fails where one is cut by the screen's edge.
local function expect_baths_whole(where)
  local camera = vorda.HonJinManager._:ControllerCamera()
  local size, baths = {vorda.Screen.Width(), vorda.Screen.Height()}, {}
  for _, post in ipairs({1201, 1202, 1203, 1204}) do
    local bath = spa.dicAllSlotGo[post]:GetTransform():Position()
    local low = camera:WorldToScreenPoint({bath.x - 0.65, bath.y - RIM_DEPTH, bath.z})
    local high = camera:WorldToScreenPoint({bath.x + 0.65, bath.y + BATHER_HEIGHT, bath.z})
    assert(low.x >= 0 and high.x <= size[1], string.format("%dx%d, %s: the bath %d spans %.0f to %.0f", size[1],
      size[2], where, post, low.x, high.x))
    baths[post] = {low.x, low.y, high.x, high.y}
  end
  return baths
end
for _, size in ipairs({{1024, 768}, {2160, 1080}, {1334, 750}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  for post, bath in pairs(expect_baths_whole("as it opens")) do
    for _, name in ipairs({"btnChoose", "btnGel", "btnBathrobe", "btnMilk"}) do
      local way = screen_rect(game.find("SpaPanel/entries/" .. name), ui:UICamera())
      assert(not game.overlap(way, bath), string.format("%dx%d: %s covers the bath %d", size[1], size[2], name, post))
    end
  end
  local buckets = game.sprite_on_screen("Map/props/bucket")
  assert(buckets and game.inside(buckets, {0, 0, size[1], size[2]}),
         "the buckets are cut at " .. size[1] .. "x" .. size[2])
end
-- Whoever stands in the hot spring's room stands clear of its ways in, at each screen size.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.5)
  local camera, uiCamera = vorda.HonJinManager._:ControllerCamera(), ui:UICamera()
  for _, name in ipairs({"btnChoose", "btnGel", "btnBathrobe", "btnMilk"}) do
    local button = game.bounds(game.find("SpaPanel/entries/" .. name))
    local low, high = uiCamera:WorldToScreenPoint({button[1], button[2], 0}), uiCamera:WorldToScreenPoint({button[3], button[4], 0})
    for _, chibi in ipairs(vorda.HonJinManager.LiveChibis()) do
      local feet = camera:WorldToScreenPoint(chibi:GetTransform():Position())
      assert(feet.x < low.x or feet.x > high.x or feet.y > high.y, string.format("%dx%d: %s stands on %s", size[1],
        size[2], chibi:GetGameObject():Name(), name))
    end
  end
end
game.resize()
game.advance(0.5)

-- The choice: the heroines who may bathe, the most tired first; the spa's counters at the top.
local function looking_at() return vorda.HonJinManager._._LookAt:LocalPosition() end
local unzoomed = looking_at()
game.tap("SpaPanel/btnChoose")
game.wait_panel("SpaChoosePanel")
game.advance(2)
game.shot("spa_choice")
-- A script knows the choice's banner routine and its zoom-out by name.
local choosing = vorda.CBGameUIManager.Instance():GetPanel("SpaChoosePanel")
assert(choosing._dis ~= nil and choosing.Reset ~= nil, "the choice's own steps by name")
-- It looks into the pool from a little lower than the home base, held there: its view still falls on the room.
local camera_y = vorda.HonJinManager._:ControllerCamera():GetTransform():Position().y
assert(math.abs(camera_y + 1) < 0.1, "the choice's view stands at " .. camera_y)
expect_room_drawn("behind the choice")
-- Its help button tells how the spa works.
game.tap("SpaChoosePanel/tipsButton")
game.wait_panel("HelpInfoPanel")
assert(game.text("HelpInfoPanel/txtContent"):find("^Tap a heroine to place her in a free bath"))
game.tap("HelpInfoPanel/Button")
game.wait_gone("HelpInfoPanel/Button")

-- A tap on Mio proposes her for the first free bath: her chibi sits in the water with the start button over it.
assert(row_of(MIO), "Mio is listed")
game.tap(row_of(MIO).button:Source())
game.wait(function() return spa.dicSlotSDAgent[1201] end, "her chibi")
game.advance(1)
game.shot("spa_proposed")

--- Where the middle of a billboard's part stands on the screen.
local function ui_spot(object)
  local corners, camera = object:GetTransform():WorldCorners(), ui:UICamera()
  local low, high = camera:WorldToScreenPoint(corners[1]), camera:WorldToScreenPoint(corners[3])
  return {(low.x + high.x) / 2, (low.y + high.y) / 2}
end

local board = spa.dicSlotButton[1201]
assert(board.newbt:IsActiveSelf(), "the start button of her proposal")
game.tap(ui_spot(board.newbt))
game.wait(function() return spa:SlotAt(1201) and spa:SlotAt(1201)._op == vorda.CardHangOP.HangOP_Start end, "her stay")
game.advance(1)
game.shot("spa_started")
-- Her portrait says her bath line; closed, here by the back key, the banner of a begun stay shows and the choice
-- comes back.
game.key("Escape")
game.wait_for("SpaChoosePanel/spaStart")
game.wait_for("SpaChoosePanel/enterspa")
game.wait_gone("SpaChoosePanel/spaStart")
game.advance(0.5)
local during = row_of(MIO)._duringtext:GetText()
assert(during:find("^In the bath "), during)

-- The stand-in's clock runs on: twenty minutes later she has rested a while.
game.advance(20 * 60)
game.shot("spa_bathing")
assert(row_of(MIO).WorkingMask:IsActiveSelf(), "her row is not covered while she bathes")
expect_row_clear(MIO, "her time in the bath")
game.tap("SpaChoosePanel/btnClose")
game.wait_panel("SpaPanel")
game.advance(1)

-- A tap on her chibi brings her portrait and the way out; the preview tells what leaving now brings. On a screen
-- taller than the reference her figure takes the tap up to her head, as on the others.
game.resize(1024, 768)
game.advance(0.5)
local bather = spa.dicSlotSDAgent[1201]
local feet = bather:GetTransform():Position()
local head = vorda.HonJinManager._:ControllerCamera():WorldToScreenPoint(
  {feet.x, feet.y + bather.peakheightoffset.y * 0.9, feet.z})
game.tap({head.x, head.y})
game.wait_for("SpaChoosePanel/exittop")
for _, size in ipairs({{1024, 768}, {1334, 750}, {2160, 1080}}) do
  game.resize(size[1], size[2])
  game.advance(0.5)
  exit_mode_alone()
end
game.resize()
game.advance(1)
game.shot("spa_exit_mode")
assert(game.find("SpaChoosePanel/btnClose"), "the choice's close button stays through the way out")
-- The home base is frozen behind her: the chibis stand still under the blur.
assert(not bather:GetMainBT():IsRunning(), "the home base runs on behind her way out")
take_the_way_out()
game.wait_for("SpaChoosePanel/spachuyu")
game.advance(0.5)
game.shot("spa_leave_preview")
-- Its dim covers everything else but the buttons over her portrait, which stay shown.
local preview = game.find("SpaChoosePanel/spachuyu"):GetTransform()
local lihui = ui:GetPanel("LihuiPanel")
assert(lihui and lihui:Source():IsActiveInHierarchy(), "the buttons over her portrait are hidden by the preview")
for _, reached in ipairs(game.controls()) do
  local under = reached.object:GetTransform()
  assert(under:IsChildOf(preview) or under:IsChildOf(lihui:Source():GetTransform()),
         reached.object:Name() .. " stands over the preview's dim")
end
-- How long she has stayed, in the units of a duration.
local stayed = game.text("SpaChoosePanel/spachuyu/dialog/gains/lineDuring/during")
assert(stayed:find("^20m %d+s$"), stayed)
assert(game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFavor/favorvalueadd") == "+60",
  game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFavor/favorvalueadd"))
assert(not game.find("SpaChoosePanel/shorttime"), "twenty minutes are no short soak")
-- Her picture and the way to leave stand apart on every screen.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.1)
  assert(not game.overlap(game.bounds(game.find("SpaChoosePanel/spachuyu/dialog/Viewport")),
                          game.bounds(game.find("SpaChoosePanel/spachuyu/dialog/spachuyuok"))),
         "the leave button lies over her picture at " .. size[1] .. "x" .. size[2])
end
game.resize()
game.shots("spa_leave_preview", "wide", "narrow")
-- Her portrait stands over the preview; the back key passes it by and cancels the preview by its close button, and
-- the way out comes back. Pressed again, it lets her stay: the view zooms out of the baths and the spa's own window
-- comes back in place of the emptied choice, whose way in opens it on its list again.
game.key("Escape")
game.wait_gone("SpaChoosePanel/spachuyu")
game.wait_for("SpaChoosePanel/exittop")
game.key("Escape")
game.wait_panel("SpaPanel")
assert(not ui:GetPanel("SpaChoosePanel"), "the emptied choice stays open under the spa's window")
game.wait(function() return looking_at().x == unzoomed.x and looking_at().y == unzoomed.y end, "the zoom out of the baths")
game.advance(1)
game.shot("spa_let_her_soak")
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.5)
  expect_room_drawn("behind the spa's window that she soaks on")
end
game.resize()
game.tap("SpaPanel/btnChoose")
game.wait_for("SpaChoosePanel/enterspa")
game.tap("SpaChoosePanel/btnClose")
game.wait_panel("SpaPanel")
game.advance(0.5)
game.tap(on_screen(spa.dicSlotSDAgent[1201]))
game.wait_for("SpaChoosePanel/exittop")
exit_mode_alone()
take_the_way_out()
game.wait_for("SpaChoosePanel/spachuyu")
-- What this preview shows stays on the popup until a later preview brings gains of its own.
local last_favor = game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFavor/favorvalueadd")
local last_fatigue = game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFatigue/pilaovalueadd")
assert(last_favor ~= "" and last_fatigue ~= "", "the preview shows its gains")

-- She leaves: her spa story, then the favor that the stay brought, the card that sums it up, and her bath is free.
local favorBefore = store:GetHero(MIO).FavorLevel * 1000 + store:GetHero(MIO).FavorNum
game.tap("SpaChoosePanel/spachuyu/dialog/spachuyuok")
game.wait_panel("StoryPanel")
game.shot("spa_story")
game.read_story()
game.wait_panel("CommitPanel")
game.advance(1)
game.shot("spa_commit")
assert(game.text("CommitPanel/dialog/lines/lineFavor/txtFavor") == "+60")
-- The fatigue that she rested reads as the preview of leaving gave it, in whole points.
local rested = game.text("CommitPanel/dialog/lines/lineFatigue/txtFatigue")
assert(rested == tostring(spa._finishData.AddFatigue // 100), rested)
-- How long she stayed reads in the units of a duration, as the preview of leaving gave it.
local stayedFor = game.text("CommitPanel/dialog/lines/lineTime/txtTime")
assert(stayedFor:find("^%d+m %d+s$"), stayedFor)
local mio = store:GetHero(MIO)
assert(mio.FavorLevel * 1000 + mio.FavorNum > favorBefore, "her favor rose")
assert(not spa:SlotAt(1201), "her bath is free")
assert(mio.HeroState == vorda.HeroState.HeroState_None)
game.tap("CommitPanel/dialog/btnOk")
game.wait_gone("CommitPanel")
--- Waits for the announcement of a new favor level to end, and for her portrait to go with it.
local function wait_out_favor_level()
  game.wait(function() return not ui:GetPanel("FavorUpPanel") end, "the favor level's notice", 30)
  game.wait(function()
    if not ui:GetPanel("PaintingPanel") then return true end
    if game.find("PaintingPanel/btnBack") then game.tap("PaintingPanel/btnBack") end
    game.advance(0.5)
  end, "her portrait to close", 30)
end

-- Her favor reached a new level, which her portrait announces.
game.wait_panel("FavorUpPanel")
game.advance(1)
game.shot("spa_favor_level")
-- Its card stands clear of her talk, at each screen size. The portrait's screen behind it reads her figures or leaves
-- them out, with nothing of feeding beside the announcement, and her portrait covers none of the cards that show.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(0.2)
  local where = string.format("%dx%d", size[1], size[2])
  local card, camera = game.find("FavorUpPanel/panelCard"), ui:UICamera()
  assert(game.inside(game.bounds(game.find("FavorUpPanel/btnShare")), game.bounds(card)), where .. ": the share button leaves the card")
  local talk = vorda.PaintingMgr.Instance():dialogTrans():GetGameObject()
  assert(not game.overlap(screen_rect(card, camera), screen_rect(talk, camera)),
    where .. ": the level's card covers her talk")
  local blank = game.blank_labels("PaintingPanel")
  assert(#blank == 0, where .. ": the portrait's screen leaves blank " .. table.concat(blank, ", "))
  for _, part in ipairs({"btnFoodBox", "btnFeedHelp", "btnLikeHelp", "fullness"}) do
    assert(not game.find("PaintingPanel/" .. part), where .. ": " .. part .. " beside the level's card")
  end
  local figure = game.figure_on_screen(vorda.PaintingMgr.Instance().bodyWrapTrans)
  assert(figure, where .. ": her portrait is not drawn")
  local cards = {card, game.find("FavorUpPanel/flyObj")}
  if game.find("PaintingPanel/topLeftInfo") then cards[2] = game.find("PaintingPanel/topLeftInfo") end
  for _, shown in ipairs(cards) do
    assert(not game.overlap(figure, screen_rect(shown, camera)), where .. ": her portrait covers " .. shown:Name())
  end
  game.shot("spa_favor_level_" .. where)
end
game.resize()
wait_out_favor_level()
game.expect_store_to_match_account()

local YUNA, AKARI = 2, 1
local HANG_OP, HANGTRYFINISH, HANG_MILK_USE = 11017, 11094, 11142
local ERR_EVENT_INVALID = 34

local function open_choice()
  game.tap("SpaPanel/entries/btnChoose")
  game.wait_panel("SpaChoosePanel")
  game.advance(1)
end

local function state_at(pos)
  local slot = spa:SlotAt(pos)
  return slot and slot._op
end

-- Every bath that her level opens proposed, one more heroine is told that every bath is taken, and nothing changes.
open_choice()
local POSTS = {1201, 1202, 1203, 1204}
local places = store._LimitData.MaxHang
local others = {}
for _, cell in ipairs(ui:GetPanel("SpaChoosePanel").gridHero:GetItemList()) do
  local id = cell:HasData() and cell:Data()._Heroid
  if id and id ~= MIO and id ~= YUNA and id ~= AKARI and #others < places - 2 then table.insert(others, id) end
end
local function proposed()
  local count = 0
  for _, post in ipairs(POSTS) do if state_at(post) == vorda.CardHangOP.HangOP_Ready then count = count + 1 end end
  return count
end
for _, heroID in ipairs({MIO, YUNA, table.unpack(others)}) do game.tap(row_of(heroID).button:Source()) end
game.wait(function() return proposed() == places end, "every bath proposed")
-- The hint plays the state its box is entering, and outside a transition that is none, which the animator reports.
game.expect_error("hint has no state")
game.tap(row_of(AKARI).button:Source())
game.wait_for("SpaChoosePanel/hint")
assert(game.text("SpaChoosePanel/hint/FullText") == "Every bath is taken.", game.text("SpaChoosePanel/hint/FullText"))
assert(proposed() == places and #spa:GetSpaCardList() == 10, "no further bath")
game.advance(0.5)
game.shot("spa_full")
-- Every row stays clear, the one of a heroine who waits to soak while she is busy elsewhere too.
for _, cell in ipairs(ui:GetPanel("SpaChoosePanel").gridHero:GetItemList()) do
  if cell:HasData() and cell:Data()._Heroid ~= -1 then expect_row_clear(cell:Data()._Heroid, "every bath taken") end
end
-- The view frames every bath that her level opens, at each screen size, with its start button whole on the screen;
-- the hint, which stays, covers neither those buttons nor the list.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(1)
  local camera = ui:UICamera()
  local hint = screen_rect(game.find("SpaChoosePanel/hint"), camera)
  assert(not game.overlap(hint, screen_rect(game.find("SpaChoosePanel/enterspa"), camera)),
    string.format("%dx%d: the hint covers the list", size[1], size[2]))
  for _, post in ipairs(POSTS) do
    if state_at(post) == vorda.CardHangOP.HangOP_Ready then
      local start = screen_rect(spa.dicSlotButton[post].newbt, camera)
      assert(start[1] >= 0 and start[3] <= size[1] and start[2] >= 0 and start[4] <= size[2],
        string.format("%dx%d: the start button of %d spans %.0f to %.0f", size[1], size[2], post, start[1], start[3]))
      assert(not game.overlap(hint, start), string.format("%dx%d: the hint covers the start button of %d", size[1],
        size[2], post))
    end
  end
end
game.resize()
game.advance(1)
-- Mio withdrawn by a second tap; Yuna's start refused: the reason shows and she stays proposed, to try again.
game.tap(row_of(MIO).button:Source())
game.wait(function() return not spa:SlotAt(1201) end, "Mio withdrawn")
for _, heroID in ipairs(others) do game.tap(row_of(heroID).button:Source()) end
game.wait(function() return proposed() == 1 end, "the others withdrawn")
game.server.refuse(HANG_OP, ERR_EVENT_INVALID)
game.tap(ui_spot(spa.dicSlotButton[1202].newbt))
game.close_toast("That event is no longer available.")
assert(state_at(1202) == vorda.CardHangOP.HangOP_Ready, "still proposed")
game.server.refuse(HANG_OP, nil)
game.tap(ui_spot(spa.dicSlotButton[1202].newbt))
game.wait(function() return state_at(1202) == vorda.CardHangOP.HangOP_Start end, "Yuna's stay")
-- Her portrait comes with the answer, which a reconnect's login can bring her stay before.
game.wait_for("SpaChoosePanel/btnClosePaintingMgr")
-- Left alone, her line runs to its end and the portrait goes with it, its close button too: once the banner of the
-- begun stay has gone, the first tap on the close button that stands in its place closes the choice.
game.wait_for("SpaChoosePanel/spaStart", 60)
game.wait_gone("SpaChoosePanel/spaStart")
assert(not game.find("SpaChoosePanel/btnClosePaintingMgr"), "the portrait's close button outlives her portrait")
game.expect_first_tap("SpaChoosePanel/btnClose")
game.wait_panel("SpaPanel")

-- The milk mode: a tap on Yuna, who came in tired, offers her milk; given, her fatigue bar falls.
game.tap("SpaPanel/entries/btnMilk")
game.wait_for("SpaPanel/milkBar")
game.advance(1)
-- The view has turned to the baths: Yuna, who bathes, is in sight, and every bath whole.
local bather = on_screen(spa.dicSlotSDAgent[1202])
assert(bather[1] > 40 and bather[1] < vorda.Screen.Width() - 40, "she stands at " .. bather[1])
expect_baths_whole("the milk mode")
game.shot("spa_milk_mode")
local tired = store:GetHero(YUNA).Fatigue
-- Her milk marker stands by her fatigue, whatever its cap: one of 0 leaves any fatigue above it, and her milk is
-- offered.
local board, bathing = spa.dicSlotButton[1202], store:GetHero(YUNA)
local cap = bathing.FatigueMax
bathing.FatigueMax = 0
board:RefreshMilkHud()
assert(tired > 0 and board.milk:IsActiveSelf(), "the milk marker of her fatigue over a cap of 0")
-- No fatigue over a cap of 0 is no share at all, neither above 0 nor 0: the marker stays as it was.
bathing.Fatigue = 0
board:RefreshMilkHud()
assert(board.milk:IsActiveSelf(), "the milk marker of no fatigue over a cap of 0")
bathing.Fatigue = tired
game.tap(bather_spot(spa.dicSlotSDAgent[1202]))
game.wait_for("SpaPanel/SpaMilkRecovery")
bathing.FatigueMax = cap
board:RefreshMilkHud()
game.advance(0.5)
game.shot("spa_milk_offer")
assert(game.text("SpaPanel/SpaMilkRecovery/dialog/body/fatigue/_txt_SpaMilk_CurrentFatiguefarward") ==
  tostring(math.max(tired - 20, 0)))
-- The back key takes the offer back by its close button, and the milk mode stays.
game.key("Escape")
game.wait_gone("SpaPanel/SpaMilkRecovery")
assert(game.find("SpaPanel/milkBar"), "the milk mode stays")
game.tap(on_screen(spa.dicSlotSDAgent[1202]))
game.wait_for("SpaPanel/SpaMilkRecovery")
game.tap("SpaPanel/SpaMilkRecovery/dialog/btnMilkOk")
game.wait(function() return store:GetHero(YUNA).Fatigue < tired end, "the milk")
-- What is left shows with the answer, which a reconnect's login can bring her fatigue before.
local bar = spa.dicSlotButton[1202].process
local from = bar:FillAmount()
game.wait(function() return game.text("SpaPanel/milkBar/txtMilkLeft") == "2" end, "the milk's answer")
-- It falls evenly over 1.2 s.
local yuna = store:GetHero(YUNA)
local to = yuna.Fatigue / yuna.FatigueMax
game.advance(0.6)
assert(math.abs(bar:FillAmount() - (from + to) / 2) < 0.03,
  "halfway the bar stands at " .. bar:FillAmount() .. ", not between " .. from .. " and " .. to)
game.wait(function() return not spa.isProcess end, "the bar to fall")
-- A milk whose heroine has left her bath before it is answered still ends, and the next can be given.
game.server.stall(true)
game.tap(bather_spot(spa.dicSlotSDAgent[1202]))
game.wait_for("SpaPanel/SpaMilkRecovery")
local crashes = game.server.crashes()
game.tap("SpaPanel/SpaMilkRecovery/dialog/btnMilkOk")
local stay = spa:SlotAt(1202)._hd
spa:HangRemove(YUNA)
game.server.stall(false)
game.wait(function() return game.text("SpaPanel/milkBar/txtMilkLeft") == "1" end, "the second milk")
if game.server.crashes() == crashes then
  assert(not spa.isProcess, "nothing holds the next milk back")
else
  -- The stand-in died and the reconnect's login brought her bath back, and with it the bar's fall.
  game.wait(function() return not spa.isProcess end, "the bar to fall")
end
spa:CacheHangData({stay}, true)
game.tap("SpaPanel/milkBar/btnMilkDone")
game.wait_for("SpaPanel/entries")

-- A preview of leaving that the server refuses brings no gains: the popup's two lines keep what they last showed.
open_choice()
game.tap("SpaChoosePanel/btnClose")
game.wait_panel("SpaPanel")
game.server.refuse(HANGTRYFINISH, ERR_EVENT_INVALID)
game.tap(bather_spot(spa.dicSlotSDAgent[1202]))
game.wait_for("SpaChoosePanel/exittop")
take_the_way_out()
game.close_toast("That event is no longer available.")
game.wait_for("SpaChoosePanel/spachuyu")
assert(game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFavor/favorvalueadd") == last_favor)
assert(game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFatigue/pilaovalueadd") == last_fatigue)
-- She came in only a moment ago, which the popup warns of.
assert(game.text("SpaChoosePanel/shorttime") == "A short soak brings little. Let her stay a while longer?")
game.server.refuse(HANGTRYFINISH, nil)
-- She stays; later she leaves, and with no story of hers to tell the stay still ends as one: the home base comes
-- back and the card that sums it up shows.
game.tap("SpaChoosePanel/spachuyu/dialog/btnClose")
game.wait_for("SpaChoosePanel/exittop")
game.tap("SpaChoosePanel/exittop/btnCloseexit")
game.wait_panel("SpaPanel")
game.advance(5 * 60)
local key = vorda.HangHonjinConfig.GetKey(YUNA, store:GetCardByHeroID(YUNA).config.CardId, 12)
vorda.HangHonjinConfig._():GetItem(key, "").StoryID = "spa/nobody"
game.allow_error("spa/nobody")
game.tap(bather_spot(spa.dicSlotSDAgent[1202]))
game.wait_for("SpaChoosePanel/exittop")
take_the_way_out()
game.wait_for("SpaChoosePanel/spachuyu")
game.tap("SpaChoosePanel/spachuyu/dialog/spachuyuok")
game.wait_panel("CommitPanel")
assert(not ui:GetPanel("StoryPanel"), "no story")
assert(vorda.HonJinManager._:IsActiveAndEnabled(), "the home base goes on")
game.tap("CommitPanel/dialog/btnOk")
game.wait_gone("CommitPanel")
if ui:GetPanel("PaintingPanel") then wait_out_favor_level() end
assert(not spa:SlotAt(1202), "her bath is free")

-- The bath salts: none in the water; one chosen and put in, the doors close over the spa and open on it again.
game.tap("SpaPanel/entries/btnGel")
game.wait_panel("ShowerGelPanel")
game.advance(1)
game.shot("spa_gels")
local gels = ui:GetPanel("ShowerGelPanel")
assert(not game.find("ShowerGelPanel/dialog/usinggel"), "nothing in the water")
-- Where the salts in the water would show, nothing stands in for them.
local dialog = game.find("ShowerGelPanel/dialog"):GetTransform()
for index = 0, dialog:ChildCount() - 1 do
  local part = dialog:Child(index):GetGameObject()
  assert(not part:IsActiveSelf() or part:Name() ~= "empty_note", "a note stands in for the salts in the water")
end
local first = gels.xuanrengridCard:GetItem(0)
game.tap(first.btnIcon:Source())
game.tap("ShowerGelPanel/dialog/shiyong")
game.wait_panel("NewOpenDoorSpa")
game.wait_gone("ShowerGelPanel")
game.wait(function() return not ui:GetPanel("NewOpenDoorSpa") end, "the doors to open")
assert(spa._HangDoveData.CurDoveId == 1)
assert(spa.goShowerGel, "the salts show in the water")
-- Twenty minutes on, the water has left a bottle of milk by the attendant on the tiles; a tap on him collects it.
game.advance(20 * 60 + 6)
game.wait(function() return #spa._HangDoveData.OutputList > 0 end, "the water's gift", 30)
local attendant = game.find("showergel")
assert(attendant, "the shower gel's attendant")
local bubble = spa._sdNewbie._TaskAgent:Marker():GetTransform():Find("benzhen_aixin")
assert(bubble:GetGameObject():GetComponent("SpriteRenderer").sprite:Name():find("milk"), "his bubble shows the milk")
vorda.HonJinManager._:LookAt(attendant:GetTransform():Position().x, 0)
game.advance(1)
game.shot("spa_gel_gift")
local spot = on_screen(attendant)
game.tap({spot[1], spot[2] + 40})
local gifts = game.wait_panel("RewardItemPanel")
game.advance(0.5)
-- What the opener gives the panel is in its static fields, which a script knows by name.
assert(vorda.RewardItemPanel._list ~= nil and vorda.RewardItemPanel._isget ~= nil, "the panel's input by name")
-- A tap on what the water left marks it chosen.
assert(not game.find("RewardItemPanel/gridSelectItem/selectItem"), "a gift chosen before any tap")
game.tap(gifts.gridSelectItem:GetItem(0).btn:Source())
game.wait_for("RewardItemPanel/gridSelectItem/selectItem")
assert(gifts.gridSelectItem:GetItem(0):Data():GetOrder() == 1, "every gift has the same place in the order")
game.shot("spa_gel_reward")
local milk = store:GetItemCount(vorda.GlobalDesignConfig.SpaMilk)
game.tap("RewardItemPanel/dialog/BtnConfim")
game.wait_panel("RewardPanel")
assert(not vorda.RewardItemPanel._isget, "the opener is told once, and forgotten")
game.wait(function() return store:GetItemCount(vorda.GlobalDesignConfig.SpaMilk) == milk + 1 end, "the milk")
game.wait(function()
  if not ui:GetPanel("RewardPanel") then return true end
  if game.find("RewardPanel/btnOk") then game.tap("RewardPanel/btnOk") end
  game.advance(0.5)
end, "the reward to close")
-- With salts in the water the button changes them, after a look at both.
game.tap("SpaPanel/entries/btnGel")
game.wait_panel("ShowerGelPanel")
game.advance(0.5)
game.tap(ui:GetPanel("ShowerGelPanel").xuanrengridCard:GetItem(1).btnIcon:Source())
game.tap("ShowerGelPanel/dialog/tihuan")
game.wait_for("ShowerGelPanel/bestbuy")
game.advance(0.5)
game.shot("spa_gel_change")
-- The question is answered by its own two buttons alone.
assert(not game.find("ShowerGelPanel/bestbuy/Panel/btnClose"), "the question has no close button")
game.tap("ShowerGelPanel/bestbuy/Panel/no")
-- Changed, and the salts' screen gone while the doors close: they open on the spa all the same.
game.tap("ShowerGelPanel/dialog/tihuan")
game.wait_for("ShowerGelPanel/bestbuy")
game.tap("ShowerGelPanel/bestbuy/Panel/ok")
game.wait_panel("NewOpenDoorSpa")
ui:CloseWindow("ShowerGelPanel")
game.wait_gone("ShowerGelPanel")
game.wait(function() return not ui:GetPanel("NewOpenDoorSpa") end, "the doors to open without the salts' screen")
assert(spa._HangDoveData.CurDoveId ~= 1, "other salts in the water")

-- The bathrobes: every heroine's, hers or still to buy.
game.tap("SpaPanel/entries/btnBathrobe")
game.wait_panel("BathrobePanel")
game.advance(1)
game.shot("spa_bathrobes")
-- Rin's is still to buy, at its price. Its purchase tells the cost and what is held; the stand-in refuses it while
-- too little is held, and it stays to buy; then it is bought.
local robes = ui:GetPanel("BathrobePanel")
local RIN = 7
local function robe_of(heroID)
  for index = 0, 10 do
    local cell = robes.gridBathrobe:GetItem(index)
    if cell and cell:Data() and cell:Data().config.HeroID == heroID then return cell end
  end
end
-- Each card stands apart from the next in its row and from the one under it.
local function card_at(index)
  return game.bounds(robes.gridBathrobe:GetItem(index):Source():GetTransform():Find("_card"):GetGameObject())
end
assert(card_at(0)[3] < card_at(1)[1] and card_at(4)[4] < card_at(0)[2], "the bathrobes' cards touch")
local rins = robe_of(RIN)
assert(rins, "Rin's bathrobe is on show")
local robe = vorda.HeroConfig._():GetData(RIN)
local price, PRICE_ITEM = robe.costItemCount, robe.costItemID
assert(game.text(rins.txtCost:GetGameObject()) == tostring(price), "her price")
assert(not rins.imgBought:GetGameObject():IsActiveSelf(), "hers is still to buy")
assert(not game.overlap(game.bounds(rins.txtName:GetGameObject()), game.bounds(rins.btnBuy:Source())),
  "her name stands clear of the buy button")
game.tap(rins.btnBuy:Source())
game.wait_for("BathrobePanel/rtfmDialog")
local held = store:GetItemCount(PRICE_ITEM)
assert(game.text("BathrobePanel/rtfmDialog/dialog/txtCostTips"):find(tostring(price), 1, true), "the cost is told")
assert(game.text("BathrobePanel/rtfmDialog/dialog/txtnOwnTips"):find(tostring(held), 1, true), "what is held is told")
game.server.set_item_count(PRICE_ITEM, price - 1)
game.tap("BathrobePanel/rtfmDialog/dialog/btnOk")
game.close_toast("You do not have enough items.")
game.advance(0.5)
assert(not store:GetHero(RIN):UnlockSpa(), "hers stays to buy")
game.server.set_item_count(PRICE_ITEM, held)
game.tap("BathrobePanel/rtfmDialog/dialog/btnOk")
game.wait_panel("PopTipsPanel")
assert(game.text("PopTipsPanel/txtContent") == vorda.I18n.Instance():__("BathrobeBuySuccess"), "the purchase is told")
game.wait(function() return not ui:GetPanel("PopTipsPanel") end, "the tip to float away")
game.wait_gone("BathrobePanel/rtfmDialog")
assert(store:GetHero(RIN):UnlockSpa(), "hers is bought")
assert(store:GetItemCount(PRICE_ITEM) == held - price, "at its price")
assert(robe_of(RIN).imgBought:GetGameObject():IsActiveSelf(), "her cell says so")

-- The back key takes a purchase back by its close button, and the bathrobes stay. They are all bought now, so the
-- purchase is asked for as a cell's buy button would.
robes:TryBuy(robes.gridBathrobe:GetItem(0))
game.wait_for("BathrobePanel/rtfmDialog")
game.advance(0.5)
game.shot("spa_bathrobe_buy")
game.key("Escape")
game.wait_gone("BathrobePanel/rtfmDialog")
assert(ui:GetPanel("BathrobePanel"), "the bathrobes stay")
game.tap("BathrobePanel/btnBack")
game.wait_panel("SpaPanel")
game.expect_store_to_match_account()

-- The same screens on a wide screen.
game.resize(2160, 1080)
game.advance(1)
game.shot("spa_window_wide")
open_choice()
game.tap(row_of(AKARI).button:Source())
game.wait(function() return spa.dicSlotSDAgent[1201] end, "Akari's chibi")
game.advance(1)
game.shot("spa_choice_wide")
game.tap(row_of(AKARI).button:Source())
game.tap("SpaChoosePanel/btnClose")
game.wait_panel("SpaPanel")
game.tap("SpaPanel/entries/btnGel")
game.wait_panel("ShowerGelPanel")
game.advance(1)
game.shot("spa_gels_wide")
game.tap("ShowerGelPanel/dialog/btnClose")
game.wait_gone("ShowerGelPanel")
game.tap("SpaPanel/entries/btnMilk")
game.wait_for("SpaPanel/milkBar")
game.advance(1)
game.shot("spa_milk_mode_wide")
game.tap("SpaPanel/milkBar/btnMilkDone")
game.tap("SpaPanel/entries/btnBathrobe")
game.wait_panel("BathrobePanel")
game.advance(1)
game.shot("spa_bathrobes_wide")
game.tap("BathrobePanel/btnBack")
game.wait_panel("SpaPanel")
