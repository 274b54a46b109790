-- A new player who waits in the first battle instead of playing the pair that the spirit shows: the heroines win the
-- stage by themselves while her lesson still waits. The result screen then stands over the battle and its spirit, and
-- the guide's way back to the map answers a tap.
local game = require("journey")
game.log_in("newcomer")
vorda.MainLoadingPanel.Show()
game.read_story("Hana")

local guide = vorda.GuideManager
local ui = vorda.CBGameUIManager.Instance()
local function current() return guide.CurrentGuideConf() and guide.CurrentGuideConf().ID end

--- Taps the guide's target once the guide points at step `id`.
local function follow(id, what)
  game.wait(function() return guide.IsShowing() and current() == id and game.find("GuidePanel/fingerTrans") end, what)
  game.advance(0.5)
  game.tap("GuidePanel/highLightArea")
end

-- The hub's steps: the pictures, the heroine's button, the heroine, her story and the way into battle.
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.arrive("the hub")
game.wait_for("GuidePanel/guideImageRoot")
game.tap("GuidePanel/btnCloseGuideImage")
game.tap("GuidePanel/btnCloseGuideImage")
follow(102, "the heroine's button")
local mgr = vorda.PaintingMgr.Instance()
game.wait(function() return mgr:SpineAnimation() end, "her portrait")
game.wait(function() return guide.IsShowing() and current() == 103 end, "the step on her")
game.wait(function() return not mgr:IsShowDialog() end, "her greeting to end", 30)
local body = mgr.body
local screen = ui:UICamera():WorldToScreenPoint(body:GetTransform():TransformPoint(body.center))
game.tap({screen.x, screen.y})
game.wait_panel("StoryPanel")
game.wait(function()
  if ui:GetPanel("StoryPanel") then game.tap({667, 200}) end
  return guide.IsShowing() and current() == 105
end, "the end of the story", 60)
follow(105, "the way into battle")

-- The chapter, the stage and its story, the lineup and the assist question.
game.wait_panel("BattleMapPanel")
follow(302, "the first chapter")
follow(303, "the first stage")
game.wait_panel("StoryPanel")
game.read_story()
follow(304, "the way to the lineup")
game.wait_panel("LineupPanel")
follow(305, "the start button")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
game.wait_panel("BattlePanel", 30)

-- The spirit asks for the pair; nobody plays it.
game.wait(function()
  local engine = vorda.FestraEngine.gameEngineBehaviour
  return engine and engine:gameLoaded()
end, "the tutorial battle")
local chiron = vorda.Chiron.Instance
game.wait(function()
  return chiron.talking:GetText() == "Two of a kind side by side make a stronger move. Tap the pair that shines."
end, "a pair and one more")
game.shot("idle_pair")

--- Whether the spirit is drawn after the interface's camera, over every screen: her canvas is an overlay, which draws
--- after every camera, or her camera is on and draws no earlier than the interface's.
local function spirit_over_screens()
  if not chiron.spiritTrans:GetGameObject():IsActiveInHierarchy() then return false end
  local camera = chiron:GetGameObject():GetComponent("Canvas"):WorldCamera()
  if not camera then return true end
  return camera:IsActiveAndEnabled() and camera.depth >= ui:UICamera().depth
end

-- The heroines win by themselves; the result screen stands over the spirit, through its notices to the guide's way
-- back to the map, which answers a tap.
game.wait_panel("FinishPanel", 120)
game.advance(0.5)
game.shot("idle_result")
assert(not spirit_over_screens(), "the spirit is drawn over the result screen")
local settled = 0
game.wait(function()
  if not game.close_result_notice() and game.find("FinishPanel/anyClick") then game.tap("FinishPanel/anyClick") end
  game.advance(0.2)
  assert(not spirit_over_screens(), "the spirit is drawn over the result screen")
  settled = guide.IsShowing() and current() == 401 and game.find("GuidePanel/fingerTrans") and settled + 1 or 0
  return settled == 5
end, "the way back", 30)
game.shot("idle_way_back")
game.tap("GuidePanel/highLightArea")
local map = game.wait_panel("BattleMapPanel")
game.wait(function() return guide.IsShowing() and current() == 402 end, "the second stage")
assert(map.gridStage.selectedData.id == 102)
