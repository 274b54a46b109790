-- A task that counts: Yuna asks for the wisps along the path to be thinned out. The player takes it from her in the
-- courtyard, wins a stage where wisps fight, and back home a banner tells how far the task has come.
local game = require("journey")
game.log_in("veteran")
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)

local YUNA, HER_TASK = 203, 201
--- Four wisps fight in its waves; she wants five.
local STAGE_OF_FOUR = 103
local ui, home, incidents = vorda.CBGameUIManager.Instance(), vorda.HonJinGod.Instance(), vorda.IncidentMgr.Instance()
local function task() return vorda.RedAlert._().dicTaskData[HER_TASK].data end

game.go_home()
game.wait(function() return not home:IsLoadingHonjin() and incidents.dicSDAgent[YUNA] end, "Yuna in the courtyard")
game.advance(1)
assert(ui:GetPanel("TaskNotifyPanel"), "the banner comes with the hub")

-- She offers her task in her story, where she shows the wren in her hand at two taps; the player takes it.
local yuna = incidents.dicSDAgent[YUNA]
local feet = vorda.HonJinManager._():ControllerCamera():WorldToScreenPoint(yuna:GetTransform():Position())
game.tap({feet.x, feet.y + 40})
game.wait_panel("StoryPanel")
game.wait(function()
  if game.find("StoryPanel/pettingTips") then return true end
  local busy = ui:GetPanel("PlayerNetWorkBusying")
  if game.find("StoryPanel/anyClickTalk") and not busy then game.tap("StoryPanel/anyClickTalk") end
  game.advance(0.3)
end, "the wren")
game.advance(1.5)
for _ = 1, 2 do game.tap({667, 400}) end
game.wait(function() return not game.find("StoryPanel/pettingTips") end, "her hand to open")
game.read_story()
game.wait_panel("HonjinTaskPanel")
game.advance(0.5)
game.tap("HonjinTaskPanel/Aplly")
game.wait(function() return task().TaskState == vorda.HonjinTaskState.HonjinTaskState_Received end, "her task taken")
game.wait(function() return not ui:GetPanel("HonjinTaskPanel") end, "the offer to close")
game.advance(2)
assert(task().TaskProcessData.Param == 0 and game.text("TaskNotifyPanel/banner/txtProgress") == "",
  "taking it is no progress to announce")

-- A stage where wisps fight, won. The banner has gone with the hub.
local map = game.open_chapter(0)
assert(not ui:GetPanel("TaskNotifyPanel"))
local cell
for _, shown in ipairs(map.gridStage:GetItemList()) do
  if shown:Data().id == STAGE_OF_FOUR then cell = shown end
end
game.tap(cell.btnFolder:Source())
game.advance(0.5)
assert(map.gridStage.selectedData.id == STAGE_OF_FOUR)
game.open_lineup()
game.ready_for_battle()
assert(game.cast_until_over():GetStageStatus().success, "won")
game.leave_results(nil, "backHome")
game.back_on_map()
while game.close_result_notice() do game.advance(0.5) end
assert(task().TaskProcessData.Param == 4, "the stand-in counted the wisps: " .. task().TaskProcessData.Param)

-- Home again, the banner says so.
game.tap("BattleMapPanel/btnBack")
game.wait(function() return not map:InStageList() end, "the chapters")
game.tap("BattleMapPanel/btnBack")
game.wait_panel("HonJinPanel")
game.wait(function() return game.text("TaskNotifyPanel/banner/txtProgress") == "4/5" end, "the banner")
assert(game.text("TaskNotifyPanel/banner/tasktarget") == "Wisps are drifting near the path. Help me thin them out.")
game.advance(0.5)
game.shot("task_banner")
game.resize(2160, 1080)
game.advance(0.2)
game.shot("task_banner_wide")
game.resize(1334, 750)

-- It fades away again over the hub.
game.advance(3)
assert(game.find("TaskNotifyPanel/banner"):GetComponent("CanvasGroup").alpha == 0)
assert(ui:TopPanel():PanelName() == "HonJinPanel")
