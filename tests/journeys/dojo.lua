-- The dojo from the hub: a heroine chosen for a slot and her stay started, its countdown over her chibi, a second card
-- of a heroine who trains already refused, the stay run out on the stand-in's clock and collected after a fresh login,
-- a start that the server refuses and is tried again, and a stay broken off early.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local T = vorda.HonJinTopology
local Op = vorda.CardHangOP

local function home()
  return vorda.HonJinGod.Instance()
end

--- Through the dojo's door in the shrine, by a tap on it; from the hub, by its map to the shrine first.
local function enter_dojo()
  if home():CurHonJinScene() ~= T.threegods then game.open_zone("btnHonjin3", T.threegods) end
  game.tap_in_home("Map/Ground/dojoenter")
  game.wait_panel("DojoPanel")
  game.wait_panel("Dojo1Panel")
  game.arrive("the dojo")
  assert(home():CurHonJinScene() == T.dojo)
end

local function dojo()
  return vorda.DojoMgr.Instance()
end

--- The slot that holds the card, and its position.
local function slot_of(card)
  local slot = dojo():SlotOfCard(card)
  if slot then return slot, slot._hd.Pos end
end

--- The cards that the chooser shows, in the player's order of cards.
local function chooser_cards()
  local shown = {}
  for _, card in ipairs(vorda.PlayerResources.Instance():GetAllCard()) do
    if game.find("DojoPanel/card" .. card.instanceID) then shown[#shown + 1] = card end
  end
  return shown
end

local function choose(card)
  game.tap("DojoPanel/card" .. card.instanceID .. "/btnCard")
end

--- The chibi of a slot. Her billboard on the UI bears the same name.
local function chibi_at(pos)
  return dojo().dicSlotSDAgent[pos]
end

--- Whether a tap would reach the control now.
local function takes_taps(path)
  local control = game.find(path)
  for _, reached in ipairs(game.controls()) do
    if reached.object == control then return true end
  end
  return false
end

--- In the view of the dojo, at each screen size, every heroine at a post stands whole on the screen, clear of the dojo's
--- buttons and of the other heroines' billboards, and what her billboard shows lies on the screen too, clear of the
--- dojo's buttons and of the other billboards. The straw dummy and the rack of swords stand wholly on the screen or
--- wholly off it.
local SIZES = {{1334, 750}, {2160, 1080}, {1024, 768}}
local BUTTONS = {"DojoPanel/btnTrain", "DojoPanel/slots", "Dojo1Panel/TR", "Dojo1Panel/closeButton"}

--- Reads the view as it is drawn now; `where` says at which size and how it came to it.
local function check_view(where)
  local screen = {0, 0, vorda.Screen.Width(), vorda.Screen.Height()}
  for _, prop in ipairs({"Map/props/dummy", "Map/Far/rack"}) do
    local drawn = game.sprite_on_screen(prop)
    assert(game.inside(drawn, screen) or not game.overlap(drawn, screen),
           where .. ": " .. prop .. " is cut by the screen's edge")
  end
  local buttons = {}
  for _, button in ipairs(BUTTONS) do buttons[button] = game.screen_bounds(game.find(button)) end
  local boards = {}
  for pos, chibi in pairs(dojo().dicSlotSDAgent) do
    local figure = game.figure_on_screen(chibi)
    assert(game.inside(figure, screen), where .. ": the heroine at " .. pos .. " is cut by the screen's edge")
    for button, box in pairs(buttons) do
      assert(not game.overlap(figure, box), where .. ": the heroine at " .. pos .. " stands over " .. button)
    end
    for _, part in ipairs({"start", "doing", "done"}) do
      local shown = game.find("BillBoard/" .. pos .. "/" .. part)
      if shown then
        boards[#boards + 1] = {pos .. "/" .. part, game.screen_bounds(shown)}
        for other, heroine in pairs(dojo().dicSlotSDAgent) do
          assert(other == pos or not game.overlap(game.screen_bounds(shown), game.figure_on_screen(heroine)),
            where .. ": " .. pos .. "/" .. part .. " covers the heroine at " .. other)
        end
      end
    end
  end
  for index, board in ipairs(boards) do
    assert(game.inside(board[2], screen), where .. ": " .. board[1] .. " leaves the screen")
    for button, box in pairs(buttons) do
      assert(not game.overlap(board[2], box), where .. ": " .. board[1] .. " lies under " .. button)
    end
    for other = index + 1, #boards do
      assert(not game.overlap(board[2], boards[other][2]), where .. ": " .. board[1] .. " lies over " .. boards[other][1])
    end
  end
end

--- Reads the view over the heroines' swings, which carry their weapons out beyond their posts and back.
local function check_swings(where)
  for _ = 1, 6 do
    check_view(where)
    game.advance(0.3)
  end
end

local function size_name(size) return size[1] .. "x" .. size[2] end

--- The view at each size, each reached by resizing the screen from another, and back at the journey's own.
local function posts_in_view()
  local own = {vorda.Screen.Width(), vorda.Screen.Height()}
  for _, size in ipairs({SIZES[2], SIZES[3], SIZES[1], own}) do
    local from = {vorda.Screen.Width(), vorda.Screen.Height()}
    if size[1] ~= from[1] or size[2] ~= from[2] then
      game.resize(size[1], size[2])
      game.advance(0.5)
      check_swings(size_name(size) .. ", resized from " .. size_name(from))
    end
  end
end

--- The view at each size, the dojo left and entered again on a screen of that size.
local function posts_in_view_when_opened()
  for _, size in ipairs(SIZES) do
    game.resize(size[1], size[2])
    game.tap("Dojo1Panel/closeButton")
    game.wait_panel("HonJinPanel")
    game.arrive("the way out of the dojo")
    enter_dojo()
    game.advance(0.5)
    check_swings(size_name(size) .. ", opened at that size")
  end
  game.resize()
  game.advance(0.5)
end

--- Taps a chibi just above her feet, where she stands in the view.
local function tap_chibi(pos)
  local camera = vorda.HonJinManager._:ControllerCamera()
  local spot = camera:WorldToScreenPoint(chibi_at(pos):GetTransform():Position())
  game.tap({spot.x, spot.y + 40})
end

enter_dojo()
assert(not vorda.CBGameUIManager.Instance():GetPanel("BannerPanel"), "the hub's banner over the dojo")
game.shot("dojo")

-- The view comes back where the player left it, as far as the posts stay whole in it: on a narrower screen one left
-- far from where it opened comes back nearer, and one left between comes back where it was left.
local opening = vorda.HonJinManager._._LookAt:Position().x
local function leave_and_come_back(left_at)
  vorda.HonJinManager._:LookAt(left_at, 0)
  game.advance(1)
  game.tap("Dojo1Panel/closeButton")
  game.wait_panel("HonJinPanel")
  game.arrive("the way out of the dojo")
  assert(home():CurHonJinScene() == T.threegods, "the way out of the dojo leads into the shrine")
  enter_dojo()
  game.advance(0.5)
  return vorda.HonJinManager._._LookAt:Position().x
end
local left_at = opening + 0.25
local back_at = leave_and_come_back(left_at)
if math.abs(back_at - left_at) >= 1e-3 then
  assert(back_at > opening - 1e-3 and back_at < left_at, "the view left at " .. left_at .. " came back at " .. back_at)
  check_swings("the view brought nearer")
  left_at = (opening + back_at) / 2
  back_at = leave_and_come_back(left_at)
  assert(math.abs(back_at - left_at) < 1e-3, "the view left at " .. left_at .. " came back at " .. back_at)
end
vorda.HonJinManager._:LookAt(opening, 0)
game.advance(1)

-- The dojo's two mood chibis stand by the straw dummy, where the view scrolls to.
vorda.HonJinManager._:LookAt(10, 0)
game.advance(1.5)
for _, mood in ipairs({"99997", "99996"}) do
  local camera = vorda.HonJinManager._:ControllerCamera()
  local spot = camera:WorldToScreenPoint(game.find(mood):GetTransform():Position())
  assert(spot.x > 40 and spot.x < vorda.Screen.Width() - 40, mood .. " stands at " .. spot.x)
end
game.shot("dojo_moods")
-- Back where the dojo framed the view as it came back, which it frames again as the screen changes shape.
vorda.HonJinManager._:LookAt(back_at, 0)
game.advance(1.5)
assert(game.text("DojoPanel/txtSlots") == "Slots in use: 0 of 4")

-- The chooser lists the cards of the heroines who live in the home base; the first is chosen for an hour's stay.
game.tap("DojoPanel/btnTrain")
game.wait_for("DojoPanel/chooser")
game.advance(0.5)
assert(game.text("DojoPanel/txtCount") == "1:00:00", game.text("DojoPanel/txtCount"))
-- It stands over the whole dojo, the buttons of the dojo's window too.
for _, button in ipairs({"Dojo1Panel/closeButton", "Dojo1Panel/TR/btnExp", "Dojo1Panel/TR/btnJournal"}) do
  assert(not takes_taps(button), button .. " stands over the chooser")
  assert(game.drawing_order(button) < game.drawing_order("DojoPanel/chooser/dialog"), button .. " is drawn over the chooser")
end
game.shot("dojo_chooser")
-- Each card shows its stars whole, within the card, the ones she has taken first.
for _, card in ipairs(chooser_cards()) do
  local stars = game.find("DojoPanel/card" .. card.instanceID .. "/stars")
  local face = game.bounds(stars:GetTransform():Parent():GetGameObject())
  local first = game.find("DojoPanel/card" .. card.instanceID .. "/stars/_star1")
  assert(game.inside(game.bounds(first), face), "the first star stands outside the card of " .. card.config:HeroName())
end
-- The back key closes it, as its close button does, and leaves the player in the dojo.
game.key("Escape")
game.wait_gone("DojoPanel/chooser")
game.advance(0.5)
assert(vorda.CBGameUIManager.Instance():GetPanel("Dojo1Panel"), "the back key left the dojo")
assert(home():CurHonJinScene() == T.dojo)
game.tap("DojoPanel/btnTrain")
game.wait_for("DojoPanel/chooser")
local cards = chooser_cards()
assert(#cards >= 2, "cards to choose from")
local first = cards[1]
choose(first)
game.wait(function()
  local slot = slot_of(first.instanceID)
  return slot and slot:_op() == Op.HangOP_Start
end, "the stay to start")
local _, pos = slot_of(first.instanceID)
assert(not game.find("DojoPanel/chooser"), "the chooser closes")
assert(game.text("DojoPanel/txtSlots") == "Slots in use: 1 of 4")

-- Her chibi stands at the slot's post with the countdown over her, which runs down.
game.wait_for(tostring(pos) .. "/doing/txtLast")
local before = game.text(tostring(pos) .. "/doing/txtLast")
assert(before:match("^Ends in 0:59:%d%d$") or before == "Ends in 1:00:00", before)
game.advance(2)
assert(game.text(tostring(pos) .. "/doing/txtLast") ~= before, "the countdown runs")
game.shot("dojo_training")
posts_in_view()

-- A tap on her asks whether to break the stay off, over the dojo as it runs: its window stays.
local camera = vorda.HonJinManager._:ControllerCamera()
local spot = camera:WorldToScreenPoint(chibi_at(pos):GetTransform():Position())
game.tap({spot.x, spot.y})
game.wait_for("Dojo1Panel/quitPanel")
assert(game.find("DojoPanel/btnTrain"), "the dojo's window while she is asked about")
game.tap("Dojo1Panel/quitPanel/box/btnCancel")
game.wait_gone("Dojo1Panel/quitPanel")

-- Another card of the same heroine is refused with a tip, and nothing is sent.
local twin
for _, card in ipairs(vorda.PlayerResources.Instance():GetAllCard()) do
  if card.config.HeroId == first.config.HeroId and card.instanceID ~= first.instanceID then twin = card end
end
if twin then
  game.tap("DojoPanel/btnTrain")
  game.wait_for("DojoPanel/chooser")
  assert(game.find("DojoPanel/card" .. first.instanceID .. "/training"), "the card in her slot says so")
  choose(twin)
  game.wait_panel("PopTipsPanel")
  assert(game.text("PopTipsPanel/txtContent") == "She is training in the dojo already.")
  game.shot("dojo_had")
  assert(not slot_of(twin.instanceID), "her second card stays out")
  game.tap({40, 40})
end

-- A story that brings its own scene takes the dojo's heroines and their billboards away while it plays, and leaves
-- them at their posts again, with the dojo's window back. It ends as a chapter's story does, with nothing of the home
-- base's own to bring the window back.
local line = function() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") or "" end
local ended = false
vorda.CStoryModel.Instance():CreateAVGStory(vorda.StoryClass.StoryClass_Main, 20001, function()
  ended = true
  home():EndRun()
end, nil, false)
game.wait(function() return line():find("Above the last lantern") end, "the story's own scene")
assert(next(dojo().dicSlotSDAgent) == nil, "a heroine of the dojo stays under the story")
assert(not game.find("BillBoard/" .. pos), "her billboard stays over the story")
game.read_story()
assert(ended, "the story ends")
game.wait(function() return chibi_at(pos) end, "her chibi back at her post")
game.wait_for(tostring(pos) .. "/doing/txtLast")
game.wait_panel("DojoPanel")
game.wait_panel("Dojo1Panel")
game.tap("DojoPanel/btnTrain")
game.wait_for("DojoPanel/chooser")
game.key("Escape")
game.wait_gone("DojoPanel/chooser")

-- Ten minutes on, a fresh login finds her stay running with the time that is left of it.
local firstUID, firstName = first.instanceID, first.config:HeroName()
game.server.advance_clock(600)
game.restart()
game.log_in("veteran")
game.go_home()
enter_dojo()
game.wait_for(tostring(pos) .. "/doing/txtLast")
local left = game.text(tostring(pos) .. "/doing/txtLast")
assert(left:match("^Ends in 0:49:%d%d$") or left == "Ends in 0:50:00", left)
assert(dojo():StateOf((slot_of(firstUID))) == Op.HangOP_Start)
game.shot("dojo_after_login")
-- A stay that runs out while she is watched stops at its countdown's last figures: the done button waits for the slot's
-- next refresh, by a push or a scene load.
local record = dojo():SlotAt(pos)._hd
record.DojoStartTime = record.DojoStartTime - 3000
dojo().dicPosBB[pos]:Refreash(Op.HangOP_Start, pos, chibi_at(pos):GetTransform(), 0.5, -1)
game.advance(1)
assert(game.find(tostring(pos) .. "/doing") and not game.find(tostring(pos) .. "/done"), "the done button came by itself")
-- Her slot runs on until then too: a tap on her asks whether to break the stay off.
tap_chibi(pos)
game.wait_for("Dojo1Panel/quitPanel")
game.tap("Dojo1Panel/quitPanel/box/btnCancel")
game.wait_gone("Dojo1Panel/quitPanel")
record.DojoStartTime = record.DojoStartTime + 3000
dojo():RefreshSlot(pos)

-- The hour passes on the stand-in's clock. After a fresh login her slot shows the stay as over, and a tap on its done
-- button collects it: the skill that she trained and what it gained.
game.server.advance_clock(3000)
game.restart()
game.log_in("veteran")
game.go_home()
enter_dojo()
game.wait_for(tostring(pos) .. "/done")
game.advance(1)
assert(dojo():StateOf((slot_of(firstUID))) == Op.HangOP_Finish)
-- She cheers: her stay is over.
local chibi = dojo().dicSlotSDAgent[pos]
game.wait(function() return chibi:AnimationController():CurrentIdleName() == "win" end, "her winning idle")
game.shot("dojo_finished")
game.tap(tostring(pos) .. "/done")
game.wait_for("Dojo1Panel/bugsuccessPanel")
game.advance(1.5)
assert(game.text("Dojo1Panel/bugsuccessPanel/txtDlgname") == firstName)
assert(game.text("Dojo1Panel/bugsuccessPanel/addexp"):match("^%+%d+$"), "the experience gained")
assert(not slot_of(firstUID), "the slot is free again")
game.shot("dojo_result")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("dojo_result_wide")
game.resize()
-- The back key closes the result, as its button does, and leaves the player in the dojo.
game.key("Escape")
game.wait_gone("Dojo1Panel/bugsuccessPanel")
game.wait_gone(tostring(pos))
assert(vorda.CBGameUIManager.Instance():GetPanel("Dojo1Panel"), "the back key left the dojo")

-- A start that the server refuses leaves the card placed with its start button, which tries again.
game.server.refuse(vorda.ServerCSCmdsCodes.DojoStart, vorda.ErrCode.ERR_DOJO_POS_HAVE_HERO)
game.allow_error("ERR_DOJO_POS_HAVE_HERO")
game.tap("DojoPanel/btnTrain")
game.wait_for("DojoPanel/chooser")
local second = chooser_cards()[2]
choose(second)
game.close_toast("Someone is already training there.")
local refused, at = slot_of(second.instanceID)
assert(refused and refused:_op() == Op.HangOP_Ready, "placed, not started")
game.wait_for(tostring(at) .. "/start")
game.shot("dojo_refused")
posts_in_view()
game.server.refuse(vorda.ServerCSCmdsCodes.DojoStart, nil)
game.tap(tostring(at) .. "/start")
game.wait(function() return slot_of(second.instanceID):_op() == Op.HangOP_Start end, "the start tried again")
game.wait_for(tostring(at) .. "/doing")

-- Her touch box reaches up to her head at each screen size: a tap near its top asks whether to break off.
for _, size in ipairs({{1334, 750}, {2160, 1080}, {1024, 768}}) do
  game.resize(size[1], size[2])
  game.advance(1)
  local chibi = chibi_at(at)
  local feet = chibi:GetTransform():Position()
  local camera = vorda.HonJinManager._:ControllerCamera()
  local head = camera:WorldToScreenPoint({x = feet.x, y = feet.y + 0.9 * chibi.topheightoffset.y, z = feet.z})
  game.tap({head.x, head.y})
  game.wait_for("Dojo1Panel/quitPanel", 2)
  -- The screens take no taps only while the hub's blur comes up behind the dialog, over two frames.
  game.wait(function() return takes_taps("Dojo1Panel/btnCancel") end, "the dialog to take taps", 0.1)
  game.tap("Dojo1Panel/btnCancel")
  game.wait_gone("Dojo1Panel/quitPanel")
end
game.resize()
game.advance(1)

-- The back key answers the question as its cancel button does, and the player stays in the dojo. The tap on her
-- chibi brings the dojo's windows back once before the question.
game.script([[
  reverts = 0
  hotfix(vorda.HonJinGod, "RevertHonjinWindow", function(self)
    reverts = reverts + 1
    vorda.DojoMgr.Instance():EnableBB(true)
    self:EnableBB(true)
    local name = self:GetCurrentHonjinWindowName()
    if name then self:SetWindowScale(name, true) end
  end)
]])
tap_chibi(at)
game.wait_for("Dojo1Panel/quitPanel")
game.script([[hotfix(vorda.HonJinGod, "RevertHonjinWindow", nil)]])
assert(game.script("return reverts") == 1, "the windows came back " .. game.script("return reverts") .. " times")
game.wait(function() return takes_taps("Dojo1Panel/btnCancel") end, "the dialog to take taps", 0.1)
game.key("Escape")
game.wait_gone("Dojo1Panel/quitPanel")
game.advance(0.5)
assert(vorda.CBGameUIManager.Instance():GetPanel("Dojo1Panel"), "the back key left the dojo")
assert(home():CurHonJinScene() == T.dojo)

-- Twenty minutes on, a tap on her chibi asks whether to break off; she keeps a part of what she learnt.
game.server.advance_clock(1200)
tap_chibi(at)
game.wait_for("Dojo1Panel/quitPanel")
assert(game.text("Dojo1Panel/quitPanel/Text"):match("^Her training is not over"))
game.shot("dojo_break_off")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("dojo_break_off_wide")
game.resize()
game.tap("Dojo1Panel/btnOK")
game.wait_for("Dojo1Panel/bugsuccessPanel")
game.wait_gone("Dojo1Panel/quitPanel")
game.advance(0.5)
game.shot("dojo_broken_off")
assert(not slot_of(second.instanceID), "her slot is free")
-- The window's count follows the slot that the server has emptied.
local shown_slots = "Slots in use: " .. dojo():UsedSlots() .. " of " .. vorda.PlayerResources.Instance()._LimitData.MaxDojo
assert(game.text("DojoPanel/txtSlots") == shown_slots, game.text("DojoPanel/txtSlots"))
game.tap("Dojo1Panel/bugsuccessPanel/endclick")

-- Every place that her level opens filled, each by a heroine of her own: all of them stand in the view, whole.
local places = vorda.PlayerResources.Instance()._LimitData.MaxDojo
local function filled() return dojo():UsedSlots() end
local pick
while filled() < places do
  game.tap("DojoPanel/btnTrain")
  game.wait_for("DojoPanel/chooser")
  local training = {}
  for _, card in ipairs(vorda.PlayerResources.Instance():GetAllCard()) do
    if slot_of(card.instanceID) then training[card.config.HeroId] = true end
  end
  local before = filled()
  pick = nil
  for _, card in ipairs(chooser_cards()) do
    if not pick and not training[card.config.HeroId] then pick = card end
  end
  assert(pick, "a heroine for the next place")
  choose(pick)
  game.wait(function()
    return filled() > before and not vorda.CBGameUIManager.Instance():GetPanel("PlayerNetWorkBusying")
  end, "the stay at the next place")
end
assert(game.text("DojoPanel/txtSlots") == "Slots in use: " .. places .. " of " .. places)
game.shot("dojo_full")
-- Frame by frame through the whole of their swings, the farthest reach of each among them.
for _ = 1, 150 do
  check_view("the full dojo, through the swings")
  game.advance(1 / 30)
end
posts_in_view()
posts_in_view_when_opened()

-- A push that empties a slot takes her chibi away; her billboard stays until the dojo is left.
local _, emptied = slot_of(pick.instanceID)
dojo():CacheHangData(vorda.DojoData({CardUID = 0, Pos = emptied, DojoID = 1, DojoStartTime = 0}))
game.advance(0.2)
assert(not dojo():SlotAt(emptied), "the slot is empty")
assert(not dojo().dicSlotSDAgent[emptied], "her chibi has gone")
assert(game.find("BillBoard/" .. emptied), "her billboard stays until the dojo is left")

-- A heroine's growth tree, of the dojo window's layer, closes that window as it opens over the dojo; the window comes
-- back with its ways once the tree has closed.
local heroine = vorda.PlayerResources.Instance():GetAllCard()[1].config.HeroId
game.script("util.showHeroFetter(" .. heroine .. ")")
game.wait_panel("GrowRoadTree")
assert(not vorda.CBGameUIManager.Instance():GetPanel("Dojo1Panel"), "the tree leaves the dojo's window open")
game.tap("GrowRoadTree/btnBack")
game.wait_gone("GrowRoadTree")
game.wait_panel("Dojo1Panel")
game.expect_home_ways()

-- A change of the journal's points, which the server announces to the home base's windows, shows on the dojo's window.
local player = vorda.PlayerResources.Instance()
local points = player:GetItemCount(15) -- the journal's points
player:RefreshItem(15, points + 1)
vorda.RedAlert._():ActivityChangeNtf(vorda.ActivityChange({Activity = points + 1, ChangeValue = 1}))
game.advance(0.2)
assert(game.text("Dojo1Panel/txtJournal") == (points + 1) .. "/100", game.text("Dojo1Panel/txtJournal"))
player:RefreshItem(15, points)
vorda.RedAlert._():ActivityChangeNtf(vorda.ActivityChange({Activity = points, ChangeValue = -1}))
game.advance(0.2)

-- The dojo at the wide size, and the way out.
game.resize(2160, 1080)
game.advance(0.5)
game.shot("dojo_wide")
game.resize()
game.tap("Dojo1Panel/closeButton")
game.wait_panel("HonJinPanel")
game.arrive("the way out of the dojo")
game.expect_store_to_match_account()
