-- A new player is led through the sample tutorial, right after the opening story's second part. On the hub: two
-- pictures, a forced tap on the heroine's button while nothing else answers, a tap on the heroine herself, a short
-- story, and at once the way into battle. A restart after the forced tap replays the hub's steps from the pictures, on
-- the screen size that she had. Then on the chapter map the first chapter, its first stage and its story, the lineup
-- and the first battle, where the spirit explains the skill blocks. After the win the guide leads back to the map and
-- into the second stage: a tap beside its ring, which is not forced, reaches the map instead, and a restart there
-- resumes at the saved step. The ring stays on screen and on its target at every size she plays at.
local game = require("journey")
game.log_in("newcomer")
vorda.MainLoadingPanel.Show()
game.read_story("Hana")
assert(vorda.PlayerResources.Instance():MainStoryID() == 10003, "the opening story is behind her")

local guide = vorda.GuideManager
local ui = vorda.CBGameUIManager.Instance()
assert(not guide.IsGuideOver(), "a new player has the tutorial to do")

local function current() return guide.CurrentGuideConf() and guide.CurrentGuideConf().ID end

--- Goes home to the hub, which the guide waits for.
local function goHome()
  vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
  game.wait_panel("HonJinPanel")
  game.arrive("the hub")
end

--- The hub's pictures, paged through.
local function pictures(what)
  game.wait_for("GuidePanel/guideImageRoot")
  if what then game.shot(what) end
  game.tap("GuidePanel/btnCloseGuideImage")
  game.tap("GuidePanel/btnCloseGuideImage")
end

--- The corners of an element on the screen, lower left and upper right.
local function box(object)
  local corners = object:GetComponent("RectTransform"):WorldCorners()
  return ui:UICamera():WorldToScreenPoint(corners[1]), ui:UICamera():WorldToScreenPoint(corners[3])
end

local function centre(object)
  local low, high = box(object)
  return {(low.x + high.x) / 2, (low.y + high.y) / 2}
end

--- The smallest screen rectangle around an element, turned or not: left, bottom, right, top.
local function extent(object)
  local left, bottom, right, top = math.huge, math.huge, -math.huge, -math.huge
  for _, corner in ipairs(object:GetComponent("RectTransform"):WorldCorners()) do
    local point = ui:UICamera():WorldToScreenPoint(corner)
    left, bottom = math.min(left, point.x), math.min(bottom, point.y)
    right, top = math.max(right, point.x), math.max(top, point.y)
  end
  return {left, bottom, right, top}
end

--- At each screen size, the ring lies wholly on the screen and around the middle of what it points at, and the finger
--- leaves the target's `label` readable, when it has one; pictured as `name` with the size.
local function ring_fits(target, name, label)
  for _, size in ipairs({{1100, 620}, {2160, 1080}, {1334, 750}}) do
    game.resize(size[1], size[2])
    game.advance(0.5)
    game.shot(name .. "_" .. size[1])
    local low, high = box(game.find("GuidePanel/lightCircleTrans"))
    local where = string.format("%s at %dx%d: %.0f,%.0f to %.0f,%.0f", name, size[1], size[2], low.x, low.y, high.x, high.y)
    assert(low.x >= 0 and low.y >= 0 and high.x <= size[1] and high.y <= size[2], "the ring leaves the screen: " .. where)
    local middle = centre(game.find(target))
    local ring = centre(game.find("GuidePanel/lightCircleTrans"))
    assert(math.abs(middle[1] - ring[1]) < 2 and math.abs(middle[2] - ring[2]) < 2, "the ring is beside its target: " .. where)
    if label then
      local finger, text = extent(game.find("GuidePanel/fingerTrans")), extent(game.find(label))
      local apart = finger[3] <= text[1] or finger[1] >= text[3] or finger[4] <= text[2] or finger[2] >= text[4]
      assert(apart, "the finger covers the label: " .. where)
    end
  end
end

-- The hub comes to the top, and the guide's pictures come over it.
goHome()
game.wait_panel("GuidePanel")
pictures("guide_pictures")

-- The ring, the finger and the tip point at the heroine's button; nothing else on the hub answers, and the store is
-- locked until the hub's steps are over.
game.wait_for("GuidePanel/fingerTrans")
assert(current() == 102)
assert(game.text("GuidePanel/talkingText") == "Your heroine is waiting for you. Tap here to see her.")
game.shot("guide_forced_tap")
local lookAt = vorda.HonJinManager._._LookAt:Position().x
assert(math.abs(lookAt - 1) < 1e-3, "the view is brought to where the step wants it")
ring_fits("HonJinPanel/btnHero", "guide_heroine_button")
game.tap({60, 720})
game.advance(0.5)
assert(guide.IsShowing() and current() == 102, "a tap beside the target does nothing")
assert(not vorda.PlayerResources.Instance():IsFunctionOpen(13, false, false), "the store waits")

-- Her button's tap is passed on; the step is uploaded. A restart now, on a small window, replays the hub's steps from
-- the pictures, and the window keeps its size.
game.tap("GuidePanel/highLightArea")
local mgr = vorda.PaintingMgr.Instance()
game.wait(function() return mgr:SpineAnimation() end, "her portrait")
game.wait(function() return current() == 103 end, "the step on her")
game.advance(1)
game.resize(1100, 620)
game.restart()
assert(vorda.Screen.Width() == 1100 and vorda.Screen.Height() == 620, "a restart keeps the screen's size")
game.log_in("newcomer")
guide = vorda.GuideManager
ui = vorda.CBGameUIManager.Instance()
goHome()
game.wait_panel("GuidePanel")
pictures("guide_pictures_small")
game.wait(function() return current() == 102 end, "her button again")
game.wait_for("GuidePanel/fingerTrans")
game.advance(0.5)
game.shot("guide_forced_tap_small")
game.resize(1334, 750)
game.tap("GuidePanel/highLightArea")

-- The guide points at the heroine herself, in the world; only she answers a tap.
mgr = vorda.PaintingMgr.Instance()
game.wait(function() return mgr:SpineAnimation() end, "her portrait")
game.wait(function() return guide.IsShowing() and current() == 103 end, "the step on her")
game.wait(function() return not mgr:IsShowDialog() end, "her greeting to end", 30)
game.shot("guide_world_target")
local body = mgr.body
local world = body:GetTransform():TransformPoint(body.center)
local screen = ui:UICamera():WorldToScreenPoint(world)
game.tap({screen.x, screen.y})

-- A short story plays over the hub; when it ends, the guide points at once at the way into battle, the last of the
-- hub's steps.
game.wait_panel("StoryPanel")
game.advance(1.5)
game.shot("guide_story")
game.wait(function()
  if ui:GetPanel("StoryPanel") then game.tap({667, 200}) end
  return guide.IsShowing() and current() == 105
end, "the end of the story", 60)
game.wait_for("GuidePanel/fingerTrans")
assert(not vorda.PlayerResources.Instance():IsFunctionOpen(13, false, false), "the store still waits")
game.shot("guide_battle_button")
ring_fits("HonJinPanel/btnBattle", "guide_battle_button")
game.tap({60, 720})
game.advance(0.5)
assert(not ui:GetPanel("BattleMapPanel"), "a tap beside the battle button does nothing")
game.tap("GuidePanel/highLightArea")
game.wait(function() return guide.IsBigStepOver(1) end, "the end of the hub's steps")
assert(vorda.PlayerResources.Instance():IsFunctionOpen(13, false, false), "the store is open")

-- On the chapter map the guide points at the first chapter.
game.wait_panel("BattleMapPanel")
game.wait(function() return guide.IsShowing() and current() == 302 end, "the first chapter")
game.advance(0.5)
game.shot("guide_chapter")
ring_fits("BattleMapPanel/gridChapter/Viewport/Content/item (0)/btn", "guide_chapter")
game.tap("GuidePanel/highLightArea")

-- Its first stage is chosen; the guide points at the way to the lineup, which first plays the stage's story.
game.wait(function() return guide.IsShowing() and current() == 303 end, "the first stage")
local map = ui:GetPanel("BattleMapPanel")
assert(map.gridStage.selectedData.id == 101)
game.advance(0.5)
game.shot("guide_stage")
ring_fits("BattleMapPanel/lineupBar/btnLineup", "guide_stage", "BattleMapPanel/lineupBar/btnLineup/imgStory/_txt_read_story")
game.tap("GuidePanel/highLightArea")
game.wait_panel("StoryPanel")
game.read_story()

-- Back on the map after the story, the stage is open, and the guide points at the way to the lineup again.
game.wait(function() return guide.IsShowing() and current() == 304 end, "the way to the lineup")

-- A restart before the battle leads her through the chapter again, and then to the way to the lineup: the story that
-- she has read is not offered again.
game.restart()
game.log_in("newcomer")
guide = vorda.GuideManager
ui = vorda.CBGameUIManager.Instance()
goHome()
game.tap("HonJinPanel/btnBattle")
game.wait_panel("BattleMapPanel")
game.wait(function() return guide.IsShowing() and current() == 302 end, "the first chapter after the restart")
game.tap("GuidePanel/highLightArea")
game.wait(function() return guide.IsShowing() and current() ~= 302 end, "the way on from the chapter")
assert(current() == 304, "after the restart the guide asks her to hear the story that she has read, at step " .. current())
assert(ui:GetPanel("BattleMapPanel").gridStage.selectedData.id == 101)
game.advance(0.5)
game.shot("guide_after_story")
game.tap("GuidePanel/highLightArea")

-- On the lineup the guide points at the start; the stage's start request is saved as her step.
game.wait_panel("LineupPanel")
game.wait(function() return guide.IsShowing() and current() == 305 end, "the start button")
game.advance(0.5)
game.shot("guide_lineup")
-- Her words lead on through the question that comes next, which every new team is asked, by the name of the button
-- that answers it.
local words = game.text("GuidePanel/talkingText")
ring_fits("LineupPanel/bottom/right/btnReady", "guide_lineup", "LineupPanel/bottom/right/btnReady/_txt_ready")
game.tap("GuidePanel/highLightArea")
game.wait_panel("DialogPanel")
game.advance(0.5)
game.shot("guide_empty_assist")
local answer = game.text("DialogPanel/btnOk")
assert(words:find("then tap " .. answer .. " when asked about the assist slot", 1, true), words .. " / " .. answer)
game.tap("DialogPanel/btnOk")
game.wait_panel("BattlePanel", 30)
assert(vorda.StageLoading.Instance().StageConfig.id == 101)
assert(not guide.IsShowing() and not guide.IsBigStepOver(3), "her step waits for the stage to be won")

-- The first battle. The spirit shows a pair of blocks and then a special block; until she lets go, no block comes by
-- itself and only the block that she points at answers a tap.
local engine
game.wait(function()
  engine = vorda.FestraEngine.gameEngineBehaviour
  return engine and engine:gameLoaded()
end, "the tutorial battle")
local chiron = vorda.Chiron.Instance
local bar = vorda.FestraEngine.minecraft
game.wait(function() return chiron.tips:GetGameObject():IsActiveSelf() end, "the spirit's first words")
game.shot("battle_spirit")
game.wait(function()
  return chiron.talking:GetText() == "Two of a kind side by side make a stronger move. Tap the pair that shines."
end, "a pair and one more")
assert(bar:CurrentBlockCount() == 3)
game.shot("battle_pair")
-- Her words stand over the battle at the scale of the screens around them, on the screen and clear of the battle's
-- line along the top and of the wave's banner in the middle, whatever size the window takes while she speaks. She
-- stands on a canvas of her own, which the battle's camera draws.
local eye = chiron:GetGameObject():GetComponent("Canvas"):WorldCamera()
for _, size in ipairs({{2160, 1080}, {1024, 768}, {1334, 750}}) do
  game.resize(size[1], size[2])
  game.advance(0.2)
  game.shot("battle_pair_" .. size[1])
  local corners = chiron.tips:GetTransform():WorldCorners()
  local low, high = eye:WorldToScreenPoint(corners[1]), eye:WorldToScreenPoint(corners[3])
  local words = {low.x, low.y, high.x, high.y}
  local wanted = chiron.tips:Size().x * ui:RootCanvas():ScaleFactor()
  local where = string.format("at %dx%d: %.0f wide where the screens' scale makes it %.0f", size[1], size[2],
    words[3] - words[1], wanted)
  assert(math.abs(words[3] - words[1] - wanted) < 1, "the spirit's words keep the screens' scale " .. where)
  assert(words[1] >= 0 and words[2] >= 0 and words[3] <= size[1] and words[4] <= size[2], "her words leave the screen")
  assert(not game.overlap(words, game.screen_bounds("BattlePanel/toggleCanvas")), "her words cover the blocks' line")
  assert(not game.overlap(words, game.screen_bounds(ui:GetPanel("BattlePanel").waveInfo:Source())),
         "her words cover the wave's banner " .. where)
end
local cells = bar:ActionList()
game.tap(cells[3].targetUI:Source())
game.advance(0.5)
assert(bar:CurrentBlockCount() == 3, "the block she does not point at waits")
game.tap(cells[1].targetUI:Source())
game.wait(function() return bar:CurrentBlockCount() == 1 end, "the pair played")
-- Her line about the pair goes with the pair, and the spirit with it, before the next lesson.
game.advance(0.1)
assert(not chiron.tips:GetGameObject():IsActiveSelf(), "the pair's line is gone")
game.wait(function() return not chiron.spiritTrans:GetGameObject():IsActiveSelf() end, "the spirit to leave the pair")

-- The second heroine's special block arrives at once; it is the one to tap now.
game.wait(function() return chiron.talking:GetText() == "Her spirit is full! The glowing block is her special move." end,
  "the special block")
game.wait(function() return bar:CurrentBlockCount() == 2 end, "her special block")
game.shot("battle_special")
game.tap(chiron.SpecialAppliable.targetUI:Source())

-- The spirit says goodbye and leaves; from then on every block answers and new ones come.
game.wait(function() return not chiron.spiritTrans:GetGameObject():IsActiveSelf() end, "the spirit to leave", 10)
assert(chiron.blockApplyEnabled and chiron.normalGenWhenTutorial)
game.wait(function() return bar:CurrentBlockCount() >= 2 end, "blocks by themselves")
game.shot("battle_free")

-- Winning the stage records it as passed, which ends the steps into the first battle.
local stage = game.cast_until_over(120)
assert(stage:GetStageStatus().success, "won")
game.wait(function() return guide.IsBigStepOver(3) end, "the end of the first battle's steps", 30)

-- On the result screen the guide points at the way back to the map, once its notices are closed.
game.wait_panel("FinishPanel", 30)
local settled = 0
game.wait(function()
  if not game.close_result_notice() and game.find("FinishPanel/anyClick") then game.tap("FinishPanel/anyClick") end
  game.advance(0.2)
  settled = guide.IsShowing() and current() == 401 and game.find("GuidePanel/fingerTrans") and settled + 1 or 0
  return settled == 5
end, "the way back", 30)
game.shot("guide_result")
ring_fits("FinishPanel/accounts/ButtonGroup/backHome", "guide_result")
game.tap("GuidePanel/highLightArea")

-- Back on the map the next stage is chosen, and the guide points at its lineup. That tap is not forced: one on the
-- map's back button goes back to the chapters and leaves the sub-step where it was, and the guide comes back with the
-- stages.
map = game.wait_panel("BattleMapPanel")
game.wait(function() return guide.IsShowing() and current() == 402 and game.find("GuidePanel/fingerTrans") end,
  "the second stage")
assert(map.gridStage.selectedData.id == 102)
game.advance(0.5)
game.shot("guide_second_stage")
game.tap(centre(game.find("BattleMapPanel/btnBack")))
game.wait(function() return not map:InStageList() end, "the chapters")
assert(not guide.IsShowing() and current() == 402)
game.advance(1.5)
game.tap(map.gridChapter:GetItem(0).btn:Source())
game.wait(function() return guide.IsShowing() and current() == 402 end, "the second stage again")

-- A restart here resumes at the saved step: from the hub she finds the way to the map by herself, and the guide
-- points at the second stage's lineup again.
game.restart()
game.log_in("newcomer")
guide = vorda.GuideManager
ui = vorda.CBGameUIManager.Instance()
assert(not guide.IsGuideOver() and guide.IsBigStepOver(1) and guide.IsBigStepOver(3))
goHome()
map = game.open_chapter(0)
game.wait(function() return guide.IsShowing() and current() == 402 end, "the second stage after the restart")
assert(map.gridStage.selectedData.id == 102)
game.tap("GuidePanel/highLightArea")
game.wait_panel("LineupPanel")
game.wait(function() return guide.IsShowing() and current() == 403 end, "the second start button")
game.tap("GuidePanel/highLightArea")
game.wait(function() return ui:GetPanel("DialogPanel") or ui:GetPanel("StageLoadingPanel") end, "the start")
if ui:GetPanel("DialogPanel") then
  game.wait_panel("DialogPanel")
  game.tap("DialogPanel/btnOk")
end
game.wait_panel("BattlePanel", 30)
assert(vorda.StageLoading.Instance().StageConfig.id == 102)

-- Winning the second stage saves her last step: the tutorial is over, and every control answers again.
game.wait(function() return vorda.FestraEngine.gameEngineBehaviour:gameLoaded() end, "the second battle to begin")
stage = game.cast_until_over(120)
assert(stage:GetStageStatus().success, "won")
game.wait(function() return guide.IsGuideOver() end, "the end of the tutorial", 30)
assert(not guide.IsShowing())
game.leave_results(nil, "backHome")
game.back_on_map()
