-- A tour of the modes from the hub, by taps, as their own journeys take them: a battle won, then each mode's main
-- screen opened and left again, back to the hub.
--
--   local tour = require("tour")
--   tour.play(game, {arrived = function(stop) game.shot(stop) end})
--
-- `arrived(stop)` runs on each stop's main screen, and `switched(scene, seconds)` after each switch of scenes, with
-- the switch timed by `timed(action)`, which gives how long the action took by the hooks' own measure.
local tour = {}

local game
local hooks

local function ui() return vorda.CBGameUIManager.Instance() end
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

--- A zone of the inn that its map leads into; the zone's own window comes up when its scene is there.
local function zone(stop, button, panel)
  game.tap("HonJinPanel/btnZones")
  game.wait_panel("HonjinMapPanel")
  switch(stop, function()
    game.tap("HonjinMapPanel/" .. button)
    game.wait_panel(panel, 30)
    game.wait(settled, stop)
  end)
  arrived(stop)
  switch("hub", function() back_to_hub(panel) end)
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

local function win_a_battle()
  local map = game.open_chapter(0)
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
  game.open_lineup()
  switch("battle", game.ready_for_battle)
  arrived("battle")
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
local function card_window()
  game.tap("HonJinPanel/btnCard")
  local list = game.wait_panel("HeroListPanel")
  game.advance(0.5)
  game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
  game.wait_panel("GrowRoadDetailPanel")
  arrived("card_window")
  game.tap("GrowRoadDetailPanel/btnBack")
  game.wait_panel("HeroListPanel")
  back_to_hub("HeroListPanel")
end

--- The outing's stages, and back by its way out.
local function outing()
  switch("outing", function()
    game.tap("HonJinPanel/btnOlla")
    game.wait_panel("OllaPanel")
  end)
  arrived("outing")
  back_to_hub("OllaPanel")
end

tour.stops = {
  {"battle", win_a_battle},
  {"shop", function() from_hub("shop", "btnStore", "StorePanel") end},
  {"gacha", function() from_hub("gacha", "btnLottery", "LotteryPanel") end},
  {"card_window", card_window},
  {"growth_road", function() from_hub("growth_road", "btnGrowRoad", "GrowRoadPanel") end},
  {"smithy", function() zone("smithy", "map/btnBlacksmith", "BSPanel") end},
  {"kitchen", function() zone("kitchen", "btnKitchen", "KitchenPanel") end},
  {"bag", function() from_hub("bag", "btnBag", "BackPackPanel") end},
  {"spa", function() zone("spa", "btnSpa", "SpaPanel") end},
  {"dojo", function() zone("dojo", "btnDojo", "Dojo1Panel") end},
  {"outing", outing},
  {"exploration", function() from_chapters("exploration", "btnTokoyo", "TokoyoPlaysPanel") end},
  {"wanted", function() from_chapters("wanted", "btnWeapon", "WantedPanel") end},
  {"dispatch", function() zone("dispatch", "NeizhiButton", "PrincessDailyPanel") end},
  {"trysts", function() from_hub("trysts", "btnTryst", "ShakeStrangerPanel") end},
  {"friends", function() from_hub("friends", "btnFriend", "FriendPanel") end},
  {"mail", function() from_hub("mail", "btnMail", "MailPanel") end},
  {"tasks", function() from_hub("tasks", "btnTask", "DailyTaskPanel") end},
  {"arena", function() from_chapters("arena", "btnPVP", "PVPPanel") end},
}

--- Plays every stop from the hub, which must be shown, and ends on the hub.
function tour.play(journey, tourHooks)
  game, hooks = journey, tourHooks or {}
  for _, stop in ipairs(tour.stops) do stop[2]() end
end

return tour
