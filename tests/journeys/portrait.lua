-- A heroine's portrait in the main city: her greeting, taps that make her speak, a meal, the wipe of her cheek and the
-- favor that all of it brings.
local game = require("journey")
game.log_in("veteran")

local AKARI = 1
local FEED_HERO, POKE_REWARD = 11011, 11057
local mgr = vorda.PaintingMgr.Instance()
local store = vorda.PlayerResources.Instance()
local ui = vorda.CBGameUIManager.Instance()
local session = vorda.PlayerNetWork.Instance()

--- The screen point at the middle of one of her touch areas.
local function on(collider)
  local world = collider:GetTransform():TransformPoint(collider.center)
  local screen = vorda.CBGameUIManager.Instance():UICamera():WorldToScreenPoint(world)
  return {screen.x, screen.y}
end

local function state() return mgr:GetFSMState() end

-- The welcome after login: she types a line and waits in the greeting state.
vorda.PaintingMgr.EnableWelcomeDialog()
mgr:FirstShowHeroPainting(true)
game.advance(0.5)
assert(mgr:IsShowDialog(), "the welcome line")
assert(state() == vorda.PaintingState.MainPanelState)
game.shot("greeting")
game.wait(function() return not mgr:IsShowDialog() end, "the end of the welcome", 30)

-- A tap on her body pokes her; the next makes her tree choose a line.
game.tap(on(mgr.body))
assert(state() == vorda.PaintingState.PreTouchState, "poke mode")
game.advance(1.2)
game.tap(on(mgr.special))
game.wait(function() return mgr:IsShowDialog() end, "a line for the tap")
game.shot("tap_line")
game.wait(function() return not mgr:IsShowDialog() end, "the end of the line", 30)
mgr:Close()

-- Feeding: the panel opens with her lists, liked dishes first.
local hero = store:GetHero(AKARI)
local favorBefore = hero.FavorLevel * 1000 + hero.FavorNum
mgr:ShowFeed(AKARI, nil)
local panel = game.wait_panel("PaintingPanel")
game.advance(0.6)
game.shot("feeding")
assert(#panel:FoodList() > 0, "her food")
-- Her favor card reads her name, her favor and her fatigue, which the scripts write.
local blank = game.blank_labels("PaintingPanel/favorRoot")
assert(#blank == 0, "the favor card leaves blank " .. table.concat(blank, ", "))
assert(game.text("PaintingPanel/heroName") == vorda.HeroConfig._():GetData(AKARI).HeroName, "her name")
assert(game.text("PaintingPanel/fatigueRateText") == hero.Fatigue .. "/" .. hero.FatigueMax, "her fatigue")
game.script("drawCard, drawn = util.showFavorInfo, 0; util.showFavorInfo = function() drawn = drawn + 1 end")
for _, label in ipairs({"heroName", "fatigueRateText"}) do
  game.find("PaintingPanel/" .. label):GetComponent("Text"):SetText("")
end
mgr:ShowFeed(AKARI, nil)
local drawn = game.script("util.showFavorInfo = drawCard; return drawn")
assert(drawn == 1, "the scripts drew her card " .. drawn .. " times")
assert(game.text("PaintingPanel/heroName") == "" and game.text("PaintingPanel/fatigueRateText") == "",
  "her card written besides the scripts")
mgr:ShowFeed(AKARI, nil)
game.advance(0.6)
-- The pepper skewer: she loves spicy food.
local SKEWER = 50011
local skewer
for index, food in ipairs(panel:FoodList()) do
  if food.ItemID == SKEWER then skewer = index - 1 end
end
game.tap(panel.gridFood:GetItem(skewer):Source())

-- A refused meal says why, and leaves the lists as they were.
game.server.refuse(FEED_HERO, vorda.ErrCode.ERR_FOOD_INVALID)
game.tap("gridFood/btnFeed")
game.close_toast("That dish cannot be served.")
assert(panel:IsFeedState() and panel:GetCurrentFood().Count == 2, "still feeding")
game.server.refuse(FEED_HERO, nil)
game.tap("gridFood/btnFeed")
game.wait(function() return not game.find("PaintingPanel/Top") end, "the meal")
-- She says what she thinks of it, clear of the food lists, which draw over her.
assert(mgr:IsShowDialog(), "her word on the dish")
local function order(object) return vorda.Canvas.Above(object):SortingOrder() end
local line = mgr._dialogTrans:Find("bg/dialogContent"):GetGameObject()
assert(order(line) < order(game.find("PaintingPanel/gridFood")), "the lists over her line")
assert(not game.overlap(game.screen_bounds(mgr._dialogTrans:Find("bg"):GetGameObject()),
  game.screen_bounds("PaintingPanel/gridFood")), "her line clear of the lists")
game.advance(1.2)
assert(game.text(line) ~= "", "her line typed")
game.shot("meal")

-- A dish that she loves leaves rice on her cheek, which the player wipes off in strokes.
game.wait(function() return mgr:IsPetTouch() end, "the wipe", 20)
assert(order(game.find("PaintingPanel/pettingTips")) > mgr:SortingOrder(), "the hint over her close-up")
assert(game.text("PaintingPanel/pettingTips/pettingText") ~= "", "the hint says what to do")
game.shot("rice")
local rice = mgr:SpineAnimation():skeleton()
local function grains()
  local left = 0
  for i = 1, 3 do
    if rice:GetQuad(rice:GetData():FindSlotIndex("mili_0" .. i)).attachment then left = left + 1 end
  end
  return left
end
assert(grains() == 3, "three grains")
local strokes = 0
while mgr:IsPetTouch() and strokes < 40 do
  strokes = strokes + 1
  local at = on(mgr.feed)
  local way = strokes % 2 == 0 and -1 or 1
  game.drag({at[1] - 60 * way, at[2]}, {120 * way, 0}, 6)
  if strokes == 6 then game.shot("wiping") end
end
assert(grains() == 0, "every grain wiped")
assert(not mgr:IsPetTouch(), "the rice is gone")
game.wait(function() return game.find("PaintingPanel/Top") end, "the end of the meal", 20)
game.shot("favor_up")
game.wait(function() return panel._groupPanel.blocksRaycasts end, "touch back", 20)
local heroAfter = store:GetHero(AKARI)
assert(heroAfter.FavorLevel * 1000 + heroAfter.FavorNum > favorBefore, "her favor grew")

game.shot("fed")
panel:OnExitFeed()

-- Poking: in poke mode her chances show, and a tap that she answers claims a reward.
mgr:ChangeStateToPreTouch()
game.wait_for("PaintingPanel/pokeInfo")
local chances = store.pokeCount
assert(chances == 3 and game.text("PaintingPanel/txtPokeCount") == "3", "three chances")
local favor = store:GetHero(AKARI).FavorNum
game.advance(1.2)
game.tap(on(mgr.body))
game.wait(function() return store.pokeCount == chances - 1 end, "the poke reward")
-- Below the cap the next chance is an hour away, and the countdown says so.
game.advance(0.1)
local countdown = game.text("PaintingPanel/txtPokeCD")
assert(countdown == "01:00:00" or countdown:match("^00:59:%d%d$"), "the time to the next chance: " .. countdown)
game.shot("poke_reward")
game.wait(function() return state() == vorda.PaintingState.PreTouchState end, "poke mode again", 30)
assert(store:GetHero(AKARI).FavorNum > favor, "favor from the poke")

-- A refused claim says why, costs no chance, and poke mode goes on.
game.wait(function() return not mgr:IsShowDialog() end, "her line to end", 30)
game.server.refuse(POKE_REWARD, vorda.ErrCode.ERR_POKE_NOT_ENOUGH)
game.advance(1.2)
game.tap(on(mgr.body))
game.close_toast("Give her a little time to herself.")
game.server.refuse(POKE_REWARD, nil)
game.wait(function() return state() == vorda.PaintingState.PreTouchState end, "poke mode after the refusal", 30)
assert(store.pokeCount == chances - 1, "the refusal cost no chance")

-- At her highest favor a poke claims nothing, and poke mode goes on.
local heroine = store:GetHero(AKARI)
heroine.FavorLevelMax = heroine.FavorLevel
game.wait(function() return not mgr:IsShowDialog() end, "her line to end", 30)
game.advance(1.2)
game.tap(on(mgr.body))
game.wait(function() return ui:GetPanel("PopTipsPanel") end, "the tip")
assert(not session:IsOpCodeUnAcked(POKE_REWARD) and store.pokeCount == chances - 1, "nothing claimed")
game.wait(function() return state() == vorda.PaintingState.PreTouchState end, "poke mode again", 30)
game.shot("poke_at_max")

-- In the main city a portrait opened by a home feature comes with its own way back, which closes her and tells the
-- opener.
mgr:Close()
local closed = false
mgr:ShowHonjinPainting(AKARI, vorda.SceneType.Normal, 0, function() closed = true end, "", 0, true, nil, false, true,
  nil, false)
game.wait_panel("LihuiPanel")
assert(state() == vorda.PaintingState.NormalState and mgr:SpineAnimation(), "her portrait")
game.shot("home_portrait")
game.tap("LihuiPanel/btnBack")
game.wait(function() return not ui:GetPanel("LihuiPanel") end, "the way back")
assert(closed and not mgr:SpineAnimation(), "closed")

-- In the home base the hub's heroine button brings her out. Feeding her there holds the view still behind its blur,
-- and gives it back on closing.
local home = vorda.HonJinGod.Instance()
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.arrive("the hub")
-- The portrait belongs to the scene, and the home base has its own.
mgr = vorda.PaintingMgr.Instance()
game.tap("HonJinPanel/btnHero")
game.wait(function() return mgr:SpineAnimation() end, "her portrait")

-- She stands over the hub in front of its chibis: Mio beside her answers a tap with her task, and with Mio behind her
-- a tap on her is hers.
local mio = vorda.IncidentMgr.Instance().dicSDAgent[303]
local hubCamera = vorda.HonJinManager._:ControllerCamera()
local function stand_mio(screen)
  local feet = hubCamera:WorldToScreenPoint(mio:GetTransform():Position())
  feet.x, feet.y = screen[1], screen[2] - 40
  mio:GetTransform():SetPosition(hubCamera:ScreenToWorldPoint(feet))
  game.advance(0.1)
end
-- The taps fall on her and beside her by 400 of the interface's units, which a screen of 1334x750 fits, above the hub's
-- row of ways, whose buttons stand where her middle is on a screen of another shape.
local unit = math.min(vorda.Screen.Width() / 1334, vorda.Screen.Height() / 750)
local her = on(mgr.body)
her[2] = her[2] + 150 * unit
local beside = {her[1] + 400 * unit, her[2]}
stand_mio(beside)
game.tap(beside)
game.wait_panel("SeeSbPanel")
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "Mio's task to come")
game.tap("SeeSbPanel/dialog/btnClose")
game.wait(function() return not ui:GetPanel("SeeSbPanel") end, "Mio's task to close")
stand_mio(her)
game.tap(her)
assert(state() == vorda.PaintingState.PreTouchState, "a tap on her with Mio behind her is hers")
assert(not ui:GetPanel("SeeSbPanel"), "Mio took the tap on her")
mgr:Close()
mgr:ShowFeed(AKARI, nil)
panel = game.wait_panel("PaintingPanel")
game.advance(0.5)
assert(home:IsBlockDrag(), "the home base takes no drags")
game.shot("home_feeding")
panel:Close()
game.advance(0.5)
assert(not home:IsBlockDrag(), "the home base moves again")
game.wait_for("HonJinPanel/txtZone")
