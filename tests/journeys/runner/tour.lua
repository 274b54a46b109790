-- A tour of the modes from the hub, by taps, as their own journeys take them: a battle won, then each mode's main
-- screen opened and left again, back to the hub.
--
--   local tour = require("tour")
--   tour.play(game, {arrived = function(stop) game.shot(stop) end})
--
-- `arrived(stop)` runs on each stop's main screen, and `switched(scene, cost)` after each switch of scenes, with the
-- cost that `timed(action)` gave for the switch by the hooks' own measure.
local tour = {}

local game
local hooks

local function home() return vorda.HonJinGod.Instance() end

local function arrived(stop)
  game.advance(0.5)
  if hooks.arrived then hooks.arrived(stop) end
end

--- Runs the action, which ends when the scene is shown, and tells the hooks what it cost.
local function switch(scene, action)
  if not hooks.timed then return action() end
  local cost = hooks.timed(action)
  if hooks.switched then hooks.switched(scene, cost) end
end

local function settled()
  return not home():IsLoadingHonjin() and vorda.SwitchSceneHelper.IsDisposed()
end

--- The panel's back or close button, whichever it has.
local function way_out(panel)
  for _, button in ipairs({"btnBack", "btnCancle", "BtnClose", "btnClose", "closeButton"}) do
    local path = panel .. "/" .. button
    if game.find(path) then return path end
  end
  error(panel .. " has no way out")
end

local function back_to_hub(panel)
  game.tap(way_out(panel))
  game.wait_panel("HonJinPanel")
  game.wait(settled, "the hub again")
  game.advance(0.5)
end

--- A screen that the hub's button opens and its back button closes.
local function from_hub(stop, button, panel)
  game.tap("HonJinPanel/" .. button)
  game.wait_panel(panel)
  arrived(stop)
  back_to_hub(panel)
end

--- Through the hub's map to one of the inn's zones by its button there, once the scene is shown.
local function by_map(stop, button, panel)
  game.tap("HonJinPanel/btnZones")
  game.wait_panel("HonjinMapPanel")
  switch(stop, function()
    game.tap("HonjinMapPanel/" .. button)
    game.wait_panel(panel, 30)
    game.wait(settled, stop)
  end)
end

--- A zone of the inn that its map leads into; the zone's own window comes up when its scene is there, and its way
--- back returns to the zone that the map was opened in, the great hall, or leads out into the zone `out`, from which
--- the map leads back to the great hall.
local function zone(stop, button, panel, out)
  local from = home():CurHonJinScene()
  by_map(stop, button, panel)
  arrived(stop)
  switch("hub", function() back_to_hub(panel) end)
  if out then
    assert(home():CurHonJinScene() == out, stop .. " leads out into zone " .. out)
    by_map("hub", "btnHonjin1", "HonJinPanel")
    game.advance(0.5)
  end
  assert(home():CurHonJinScene() == from, stop .. " leads back where it was entered from")
end

--- From the chapter map's chapters to one of its ways, and back to the hub.
local function from_chapters(stop, button, panel)
  local map = game.open_chapter(0)
  game.tap("BattleMapPanel/btnBack")
  game.wait(function() return not map:InStageList() end, "the chapters")
  game.tap("BattleMapPanel/" .. button)
  game.wait_panel(panel)
  arrived(stop)
  game.tap(way_out(panel))
  game.wait_panel("BattleMapPanel")
  back_to_hub("BattleMapPanel")
end

local function win_a_battle(stop)
  local map = game.open_chapter(0)
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
  game.open_lineup()
  switch(stop, game.ready_for_battle)
  arrived(stop)
  local stage = game.cast_until_over()
  assert(stage:GetStageStatus().success, "won")
  switch("hub", function()
    game.leave_results(nil, "backHome")
    game.back_on_map()
  end)
  while game.close_result_notice() do game.advance(0.5) end
  map = vorda.CBGameUIManager.Instance():GetPanel("BattleMapPanel")
  game.tap("BattleMapPanel/btnBack")
  game.wait(function() return not map:InStageList() end, "the chapters")
  back_to_hub("BattleMapPanel")
end

--- The card list, and the window of its first card.
local function card_window(stop)
  game.tap("HonJinPanel/btnCard")
  local list = game.wait_panel("HeroListPanel")
  game.advance(0.5)
  game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
  game.wait_panel("GrowRoadDetailPanel")
  arrived(stop)
  game.tap("GrowRoadDetailPanel/btnBack")
  game.wait_panel("HeroListPanel")
  back_to_hub("HeroListPanel")
end

--- The outing's stages, and back by its way out.
local function outing(stop)
  switch(stop, function()
    game.tap("HonJinPanel/btnOlla")
    game.wait_panel("OllaPanel")
  end)
  arrived(stop)
  back_to_hub("OllaPanel")
end

--- Each stop's name, the way that it is played, and what that way needs after the name.
tour.stops = {
  {"battle", win_a_battle},
  {"shop", from_hub, "btnStore", "StorePanel"},
  {"gacha", from_hub, "btnLottery", "LotteryPanel"},
  {"card_window", card_window},
  {"growth_road", from_hub, "btnGrowRoad", "GrowRoadPanel"},
  {"smithy", zone, "map/btnBlacksmith", "BSPanel"},
  {"kitchen", zone, "btnKitchen", "KitchenPanel"},
  {"bag", from_hub, "btnBag", "BackPackPanel"},
  {"spa", zone, "btnSpa", "SpaPanel"},
  {"dojo", zone, "btnDojo", "Dojo1Panel", vorda.HonJinTopology.threegods},
  {"outing", outing},
  {"exploration", from_chapters, "btnTokoyo", "TokoyoPlaysPanel"},
  {"wanted", from_chapters, "btnWeapon", "WantedPanel"},
  {"dispatch", zone, "NeizhiButton", "PrincessDailyPanel"},
  {"trysts", from_hub, "btnTryst", "ShakeStrangerPanel"},
  {"friends", from_hub, "btnFriend", "FriendPanel"},
  {"mail", from_hub, "btnMail", "MailPanel"},
  {"tasks", from_hub, "btnTask", "DailyTaskPanel"},
  {"arena", from_chapters, "btnPVP", "PVPPanel"},
}

--- Plays every stop from the hub, which must be shown, and ends on the hub.
function tour.play(journey, tourHooks)
  game, hooks = journey, tourHooks or {}
  for _, stop in ipairs(tour.stops) do stop[2](stop[1], table.unpack(stop, 3)) end
end

return tour
