-- A new player is led through the sample tutorial, right after the opening story's second part. On the hub: two
-- pictures, a forced tap on the heroine's button while nothing else answers, a tap on the heroine herself and a short
-- story. A restart after the forced tap replays the hub's steps from the pictures. Then on the sample shelf: a forced
-- tap on its button, and a tap that is not forced on the letter, which a tap beside it passes by. Then from the hub to
-- the chapter map, the first chapter, its first stage and the lineup, until the stage's start is saved; the first
-- battle's spirit explains the skill blocks. Her progress reaches the server, and a restart in the middle resumes at the
-- saved step.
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
  local home = vorda.HonJinGod.Instance()
  vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
  game.wait_panel("HonJinPanel")
  game.wait(function() return not home:IsLoadingHonjin() and vorda.SwitchSceneHelper.IsDisposed() end, "the hub")
end

--- The hub's pictures, paged through.
local function pictures(what)
  game.wait_for("GuidePanel/guideImageRoot")
  if what then game.shot(what) end
  game.tap("GuidePanel/btnCloseGuideImage")
  game.tap("GuidePanel/btnCloseGuideImage")
end

-- The hub comes to the top, and the guide's pictures come over it.
goHome()
game.wait_panel("GuidePanel")
pictures("guide_pictures")

-- The ring, the finger and the tip point at the heroine's button; nothing else on the hub answers, and the store is
-- locked until her step is over.
game.wait_for("GuidePanel/fingerTrans")
assert(current() == 102)
assert(game.text("GuidePanel/talkingText") == "Your heroine is waiting for you. Tap here to see her.")
game.shot("guide_forced_tap")
local lookAt = vorda.HonJinManager._()._LookAt:Position().x
assert(math.abs(lookAt - 3) < 1e-3, "the view is brought to where the step wants it")
game.tap({60, 720})
game.advance(0.5)
assert(guide.IsShowing() and current() == 102, "a tap beside the target does nothing")
assert(not vorda.PlayerResources.Instance():IsFunctionOpen(13, false, false), "the store waits")

-- Her button's tap is passed on; the step is uploaded. A restart now replays the hub's steps from the pictures.
game.tap("GuidePanel/highLightArea")
local mgr = vorda.PaintingMgr.Instance()
game.wait(function() return mgr:SpineAnimation() end, "her portrait")
game.wait(function() return current() == 103 end, "the step on her")
game.advance(1)
game.restart()
game.log_in("newcomer")
guide = vorda.GuideManager
ui = vorda.CBGameUIManager.Instance()
goHome()
game.wait_panel("GuidePanel")
pictures()
game.wait(function() return current() == 102 end, "her button again")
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

-- A short story plays over the hub, and the hub's steps are over.
game.wait_panel("StoryPanel")
game.advance(1.5)
game.shot("guide_story")
game.wait(function()
  if ui:GetPanel("StoryPanel") then game.tap({667, 200}) end
  return guide.IsBigStepOver(1)
end, "the end of the story", 60)
assert(vorda.PlayerResources.Instance():IsFunctionOpen(13, false, false), "the store is open")
mgr:Close()

-- The shelf comes to the top, and the guide comes over it.
ui:OpenWindow("SampleShelfPanel")
game.wait_panel("GuidePanel")

-- The ring, the finger and the tip point at the shelf's button; the back button does not answer.
game.wait_for("GuidePanel/fingerTrans")
assert(game.text("GuidePanel/talkingText") == "The shelf holds your letters. Tap here to read the newest.")
game.shot("guide_shelf")
game.tap({60, 720})
game.advance(0.5)
assert(ui:TopPanel():PanelName() ~= "SampleLetterPanel" and guide.IsShowing(), "a tap beside the target does nothing")

-- Its tap is passed on: the letter opens and the guide points at its reply, uploading what she has done.
game.tap("GuidePanel/highLightArea")
game.wait_panel("SampleLetterPanel")
game.wait(function() return guide.IsShowing() and guide.CurrentGuideConf().ID == 203 end, "the last sub-step")
game.shot("guide_letter")

-- That tap is not forced: one on the mask over the back button closes the overlay and goes back, but leaves the
-- sub-step where it was.
game.tap({60, 720})
game.wait(function() return ui:TopPanel():PanelName() == "SampleShelfPanel" end, "the way back")
assert(not guide.IsShowing() and guide.CurrentGuideConf().ID == 203)

-- A restart here resumes at the last sub-step that the server holds.
game.restart()
game.log_in("newcomer")
assert(not guide.IsGuideOver())
ui = vorda.CBGameUIManager.Instance()
ui:OpenWindow("SampleLetterPanel")
game.wait(function() return guide.IsShowing() end, "the guide after the restart")
assert(guide.CurrentGuideConf().ID == 203)
game.tap("GuidePanel/highLightArea")
game.wait(function() return guide.IsBigStepOver(2) end, "the end of the shelf's steps")
assert(not guide.IsShowing())
for _, name in ipairs({"SampleReplyPanel", "SampleLetterPanel", "SampleShelfPanel"}) do ui:CloseWindow(name) end

-- Back on the hub the guide points at the way into battle, and on the chapter map at the first chapter.
goHome()
game.wait(function() return guide.IsShowing() and current() == 301 end, "the battle button")
game.wait_for("GuidePanel/fingerTrans")
game.shot("guide_battle_button")
game.tap({60, 720})
game.advance(0.5)
assert(not ui:GetPanel("BattleMapPanel"), "a tap beside the battle button does nothing")
game.tap("GuidePanel/highLightArea")
game.wait_panel("BattleMapPanel")
game.wait(function() return guide.IsShowing() and current() == 302 end, "the first chapter")
game.advance(0.5)
game.shot("guide_chapter")
game.tap("GuidePanel/highLightArea")

-- Its first stage is chosen; the guide points at the way to the lineup, which first plays the stage's story.
game.wait(function() return guide.IsShowing() and current() == 303 end, "the first stage")
local map = ui:GetPanel("BattleMapPanel")
assert(map.gridStage.selectedData.id == 101)
game.advance(0.5)
game.shot("guide_stage")
game.tap("GuidePanel/highLightArea")
game.wait_panel("StoryPanel")
game.read_story()

-- Back on the map after the story, the stage is open, and the guide points at the way to the lineup again.
game.wait(function() return guide.IsShowing() and current() == 304 end, "the way to the lineup")
game.advance(0.5)
game.shot("guide_after_story")
game.tap("GuidePanel/highLightArea")

-- On the lineup the guide points at the start; the stage's start request is saved as her step.
game.wait_panel("LineupPanel")
game.wait(function() return guide.IsShowing() and current() == 305 end, "the start button")
game.advance(0.5)
game.shot("guide_lineup")
game.tap("GuidePanel/highLightArea")
game.wait_panel("DialogPanel")
game.advance(0.5)
game.shot("guide_empty_assist")
game.tap("DialogPanel/btnOk")
game.wait_panel("BattlePanel", 30)
assert(vorda.StageLoading.Instance().StageConfig.id == 101)
assert(not guide.IsShowing() and not guide.IsGuideOver(), "her last step waits for the stage to be won")

-- The first battle. The spirit shows a pair of blocks and then a special block; until she lets go, no block comes by
-- itself and only the block that she points at answers a tap.
local engine
game.wait(function()
  engine = vorda.FestraEngine.gameEngineBehaviour()
  return engine and engine:gameLoaded()
end, "the tutorial battle")
local chiron = vorda.Chiron.Instance()
local bar = vorda.FestraEngine.minecraft()
game.wait(function() return chiron.tips:GetGameObject():IsActiveSelf() end, "the spirit's first words")
game.shot("battle_spirit")
game.wait(function()
  return chiron.talking:GetText() == "Two of a kind side by side make a stronger move. Tap the pair that shines."
end, "a pair and one more")
assert(bar:CurrentBlockCount() == 3)
game.shot("battle_pair")
local cells = bar:ActionList()
game.tap(cells[3].uiCell:Source())
game.advance(0.5)
assert(bar:CurrentBlockCount() == 3, "the block she does not point at waits")
game.tap(cells[1].uiCell:Source())
game.wait(function() return bar:CurrentBlockCount() == 1 end, "the pair played")

-- The second heroine's special block arrives at once; it is the one to tap now.
game.wait(function() return chiron.talking:GetText() == "Her spirit is full! The glowing block is her special move." end,
  "the special block")
game.wait(function() return bar:CurrentBlockCount() == 2 end, "her special block")
game.shot("battle_special")
game.tap(chiron.SpecialAppliable.uiCell:Source())

-- The spirit says goodbye and leaves; from then on every block answers and new ones come.
game.wait(function() return not chiron.spiritTrans:GetGameObject():IsActiveSelf() end, "the spirit to leave", 10)
assert(chiron.blockApplyEnabled and chiron.normalGenWhenTutorial)
game.wait(function() return bar:CurrentBlockCount() >= 2 end, "blocks by themselves")
game.shot("battle_free")

-- Winning the stage records it as passed, which saves her last step: the tutorial is over.
local stage = game.cast_until_over(120)
assert(stage:GetStageStatus().success, "won")
game.wait(function() return guide.IsGuideOver() end, "the end of the tutorial", 30)
assert(not guide.IsShowing())
