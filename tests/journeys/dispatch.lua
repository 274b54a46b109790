-- The errand board from the hub: a finished errand collected with its rewards, a heroine sent on a free slot with the
-- start of her errand, the companion place bought and a second heroine sent beside the first slot's, that errand
-- finished at once with hourglasses, the new one finished by the stand-in's clock and collected; and the refusals.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local board = "PrincessDailyPanel"
local function center() return vorda.GaidenCenter.Instance() end
local function slot(pos) return center().dicHonjinGaiden[pos] end
local function held(item) return vorda.PlayerResources.Instance():GetItemCount(item) end

local function wide(name)
  game.resize(2160, 1080)
  game.advance(0.5)
  game.shot(name .. "_wide")
  game.resize(1334, 750)
  game.advance(0.3)
end

--- The shown rows under a list's content, in their order.
local function rows(list)
  local content = game.find(board .. "/" .. list .. "/Viewport/Content"):GetTransform()
  local shown = {}
  for i = 0, content:ChildCount() - 1 do
    local child = content:Child(i):GetGameObject()
    if child:IsActiveSelf() then shown[#shown + 1] = child end
  end
  return shown
end

--- The part at the path within the row of the slot list that shows the slot's position.
local function in_slot(pos, path)
  local row = rows("neizhi")[pos]
  local part = row and row:GetTransform():Find(path)
  return part and part:GetGameObject()
end

--- The job cell whose title reads so.
local function job(title)
  for _, cell in ipairs(rows("xuanneizhi")) do
    if game.text(cell:GetTransform():Find("imgNormal/txtTitle"):GetGameObject()) == title then return cell end
  end
end

--- Sends the first heroine of the chooser, for the time option, and plays the start of her errand to its end.
local function send_first(option, picture)
  game.wait_for(board .. "/xuanren")
  game.tap(board .. "/timegroup/" .. option)
  local heroine = rows("xuanrengridCard")[1]
  game.tap(heroine:GetTransform():Find("btnIcon"):GetGameObject())
  game.advance(0.3)
  if picture then
    game.shot(picture)
    wide(picture)
  end
  game.tap(board .. "/bestbuyselectdone")
  game.wait_for(board .. "/starttip")
  game.advance(0.5)
  if picture then game.shot(picture .. "_start") end
  game.tap(board .. "/starttip/endrightnow")
  game.wait_gone(board .. "/starttip")
  game.wait_gone(board .. "/xuanren")
end

-- The hub's map of the home base has the way to the board.
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/NeizhiButton")
game.wait_panel(board)
game.advance(0.5)
game.shot("dispatch")
wide("dispatch")

-- The finished errand is collected: her finish shows, then what she brought, halved for her tiredness.
local potions = held(52005)
game.tap(in_slot(2, "imgFinish/btnAward"))
game.wait_for(board .. "/finishTip")
game.shot("dispatch_finish")
game.wait_panel("RewardPanel")
game.advance(0.5)
game.shot("dispatch_rewards")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.wait_gone(board .. "/finishTip")
assert(held(52005) == potions + 1, "three potions halved")
assert(slot(2).State == 0 and slot(2).HonjinID == 0, "the slot is free")

-- A heroine goes on an errand from the free slot: the jobs of the inn, the first tier of the herbs, an hour of it.
game.tap(in_slot(2, "imgEmpty/btnAdd"))
game.wait_for(board .. "/xuanneizhi")
game.advance(0.3)
game.shot("dispatch_jobs")
wide("dispatch_jobs")
assert(center().AddGsr.Pos == 2)
-- The sweeping's second tier needs three finishes; its lock tells how far she has come.
local sweep = job("Sweep the Steps")
assert(sweep:GetTransform():Find("imgDoing"):GetGameObject():IsActiveSelf(), "Kaede sweeps on the first slot")
game.tap(sweep:GetTransform():Find("daily_chose/item1/clock/btnClock"):GetGameObject())
game.wait_panel("DialogPanel")
game.shot("dispatch_progress")
assert(game.text("DialogPanel/txtContent") == "Sweep the Steps, tier 2: 2 of the 3 finishes that open it.",
       game.text("DialogPanel/txtContent"))
game.tap("DialogPanel/btnOk")
game.wait_gone("DialogPanel/btnOk")
game.tap(job("Gather Herbs"):GetTransform():Find("daily_chose/item0/btnSelect"):GetGameObject())
send_first("chose2", "dispatch_heroines")
local herbs = slot(2)
assert(herbs.State == 1 and herbs.GaidenID == 2 and herbs.AwardID == 5, "an hour of herbs")
local herbalist = vorda.HonJinConfig._():GetData(herbs.HonjinID).HID
assert(vorda.PlayerResources.Instance():GetHero(herbalist).HeroState == vorda.HeroState.HeroState_Gaiden)
game.shot("dispatch_sent")
