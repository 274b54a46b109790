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
local feet = vorda.HonJinManager._:ControllerCamera():WorldToScreenPoint(yuna:GetTransform():Position())
game.tap({feet.x, feet.y + 40})
game.wait_panel("StoryPanel")
game.wait(function()
  if game.find("StoryPanel/pettingTips") then return true end
  local busy = ui:GetPanel("PlayerNetWorkBusying")
  if game.find("StoryPanel/anyClickTalk") and not busy then game.tap("StoryPanel/anyClickTalk") end
  game.advance(0.3)
end, "the wren")
game.advance(1.5)
for _ = 1, 2 do game.tap({vorda.Screen.Width() / 2, vorda.Screen.Height() * 400 / 750}) end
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
game.resize()

-- It fades away again over the hub.
game.advance(3)
assert(game.find("TaskNotifyPanel/banner"):GetComponent("CanvasGroup").alpha == 0)
assert(ui:TopPanel():PanelName() == "HonJinPanel")

-- One wisp short, her task may still be paid off in sakura. Tapped again, she opens the task panel on it; with too
-- little sakura nothing is sent, with enough the task is handed in and the sakura spent.
local store = vorda.PlayerResources.Instance()
game.wait(function() return incidents.dicSDAgent[YUNA] end, "Yuna in the courtyard again")
yuna = incidents.dicSDAgent[YUNA]
feet = vorda.HonJinManager._:ControllerCamera():WorldToScreenPoint(yuna:GetTransform():Position())
game.tap({feet.x, feet.y + 40})
local tasks = game.wait_panel("SeeSbPanel")
local DETAIL = "SeeSbPanel/dialog/leftInfo/detail/"
assert(game.text(DETAIL .. "progress/txtProgress") == "4 / 5")
assert(game.text("SeeSbPanel/dialog/bgGoldCoin/txtGoldCoin") == "10/10")
assert(not tasks.leftInfo.btnSubmitNormal:GetButton():Interactable(), "one wisp short")
local sakura = store.Sakura
store.Sakura = vorda.TaskConfig._():GetData(HER_TASK).SakuraCost - 1
game.tap(DETAIL .. "buttons/btnSubmitSakura")
game.close_toast("Not enough sakura.", "task_too_little_sakura")
assert(task().TaskState == vorda.HonjinTaskState.HonjinTaskState_Received, "nothing was sent")
store.Sakura = sakura
game.tap(DETAIL .. "buttons/btnSubmitSakura")
-- Paid off, it shows no reward of its own: the panel goes back to the hub.
game.wait(function() return task().TaskState == vorda.HonjinTaskState.HonjinTaskState_Finish end, "the task handed in")
game.wait(function() return not ui:GetPanel("SeeSbPanel") end, "the panel to close")
game.wait(function() return store.Sakura == 0 end, "her sakura spent")
game.advance(0.5)
game.shot("task_paid_in_sakura")
assert(ui:TopPanel():PanelName() == "HonJinPanel")
game.expect_store_to_match_account()
