-- Stories that hand the player a portrait to touch, that are acted out by the home base's figures, and that lead into
-- a battle: a tap reaches a part of the portrait, rubbing wipes the marks away, figures walk and leave, and backing
-- out of the battle's lineup ends its story.
local game = require("journey")
game.log_in("veteran")

local ui = vorda.CBGameUIManager.Instance()
local model = vorda.CStoryModel.Instance()
local Hero, Gaiden, Main = vorda.StoryClass.StoryClass_Hero, vorda.StoryClass.StoryClass_Gaiden, vorda.StoryClass.StoryClass_Main
local function line() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") or "" end

--- The screen point at the middle of the portrait's body.
local function on_her()
  local body = vorda.PaintingMgr.Instance().body
  local screen = ui:UICamera():WorldToScreenPoint(body:GetTransform():TransformPoint(body.center))
  return {screen.x, screen.y}
end

--- Rubs across her, from her left to her right and back, as far as on the reference screen.
local function rub()
  local middle, reach = on_her(), 350 * vorda.Screen.Size().y / 750
  game.drag({middle[1] - reach, middle[2]}, {2 * reach, 0}, 6)
  game.drag({middle[1] + reach, middle[2]}, {-2 * reach, 0}, 6)
end
local function tap_on_until(found, what)
  game.wait(function()
    if found() then return true end
    local covered = ui:GetPanel("StageLoadingPanel") or ui:GetPanel("PlayerNetWorkBusying")
    if game.find("StoryPanel/anyClickTalk") and not covered then game.tap("StoryPanel/anyClickTalk") end
    game.advance(0.3)
  end, what)
end

-- Yuna's story waits for two taps on her portrait, which then plays her reaction; on a wide screen as on any.
game.resize(2160, 1080)
local ended = false
model:CreateLivingStory(Hero, "hero/201", function() ended = true end, nil, true, false)
game.wait_panel("StoryPanel")
tap_on_until(function() return game.find("StoryPanel/pettingTips") end, "the touch scene")
assert(game.text("StoryPanel/pettingText") == "Tap her hand to see the wren.")
game.advance(0.5)
game.shot("touch_chat")
game.tap(on_her())
assert(game.find("StoryPanel/pettingTips"), "one tap is not enough")
game.tap(on_her())
game.wait(function() return line():find("only bird I ever caught") end, "the story after the touch")
assert(not game.find("StoryPanel/pettingTips"))
game.read_story()
assert(ended)
game.resize(1334, 750)

-- Mio's soot comes off with three long rubs; the story goes on once the refreshed look has shown.
ended = false
model:CreateLivingStory(Hero, "hero/301", function() ended = true end, nil, true, false)
game.wait_panel("StoryPanel")
tap_on_until(function() return game.find("StoryPanel/pettingTips") end, "the petting scene")
game.advance(1.5)
game.shot("petting")
for _ = 1, 4 do rub() end
game.wait(function() return line():find("steady hand") end, "the story after the petting", 30)
assert(not game.find("StoryPanel/pettingTips"))
assert(vorda.TouchGestures.IsUiMode(), "touches over the screens count again")
game.read_story()

-- A skip in the middle of the rubbing gives the portrait, the tip and the touches over the screens back; on a wide
-- screen too.
game.resize(2160, 1080)
model:CreateLivingStory(Hero, "hero/301", nil, nil, true, false)
game.wait_panel("StoryPanel")
tap_on_until(function() return game.find("StoryPanel/pettingTips") end, "the petting scene again")
game.advance(1.5)
rub()
assert(not vorda.TouchGestures.IsUiMode())
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
game.tap("DialogPanelStory/btnOk")
game.wait(function() return not ui:GetPanel("DialogPanelStory") end, "the skip")
game.wait(function() return not game.find("StoryPanel/pettingTips") end, "the petting scene to be passed")
assert(vorda.TouchGestures.IsUiMode(), "touches over the screens count again")
assert(not vorda.PaintingMgr.Instance():SpineAnimation() or
       not vorda.PaintingMgr.Instance():SpineAnimation():GetGameObject():IsActiveInHierarchy(), "her portrait is gone")
game.wait(function() return not ui:GetPanel("StoryPanel") end, "the end of the skipped story")
game.resize(1334, 750)

-- Across the river the figures walk, laugh and leave, in the home base.
game.go_home()
ended = false
model:CreateLivingStory(Gaiden, "side/2", function() ended = true end, nil, true, false)
game.wait(function() return line():find("A heron that learned") end, "the figures' story")
game.shot("figures")
game.read_story()
assert(ended)

-- The fight at the gate: the flash, then the lineup and the battle; leaving its result goes back into the same story.
-- Its end leaves story mode, as the chapter map does when a story it started ends.
local home = vorda.HonJinGod.Instance()
ended = false
model:CreateAVGStory(Main, 10012, function()
  ended = true
  home:EndRun()
end, nil, false)
tap_on_until(function() return ui:GetPanel("LineupPanel") end, "the lineup of the story's battle")
game.advance(0.5)
game.shot("story_battle_lineup")
game.tap("LineupPanel/btnReady")
game.wait_panel("DialogPanel")
game.tap("DialogPanel/btnOk")
game.wait_panel("BattlePanel", 30)
game.wait(function() return not ui:GetPanel("StageLoadingPanel") end, "the battle to show")
game.advance(1)
game.shot("story_battle")
game.leave_results()
game.wait(function() return line():find("Whatever it was, it ran") end, "the story after its battle", 60)
-- The battle took the road and the figures away; the story brings them back, the road behind the figures.
assert(game.find("StoryPanel/CGImage_far") and not game.find("StoryPanel/CGImage_near"), "the road behind the figures")
local figures = 0
for _, figure in ipairs(game.find("StoryPanel/storySpritePool"):GetTransform():Children()) do
  if figure:GetGameObject():IsActiveInHierarchy() then figures = figures + 1 end
end
assert(figures == 2, "Akari and Yuna stand on the road again")
game.advance(0.5)
game.shot("story_after_battle")
game.read_story()
assert(ended)
-- The battle's scenes had replaced the courtyard; at the story's end the player is back in it, under the hub, with
-- the heroines at their places.
game.arrive("the way home")
assert(vorda.Scenes.Active():Name() == "HonJin_DZG_Day", vorda.Scenes.Active():Name())
assert(home:CurHonJinScene() == vorda.HonJinTopology.honjin)
game.wait_panel("HonJinPanel")
game.wait(function() return vorda.IncidentMgr.Instance().dicSDAgent[701] end, "the heroines back at their places")
game.advance(1)
game.shot("home_after_story_battle")

-- Backing out of the lineup ends the story and closes its panel.
ended = false
model:CreateAVGStory(Main, 10012, function() ended = true end, nil, false)
tap_on_until(function() return ui:GetPanel("LineupPanel") end, "the lineup again")
game.advance(0.5)
game.tap("LineupPanel/Btn_Back")
game.wait(function() return not ui:GetPanel("StoryPanel") end, "the story to end")
assert(not ended, "a battle left ends the story without completing it")

-- The later chapters play their music, effects, sounds, camera moves, shakes, blurs, picture motions and branches by
-- condition through to their ends; a highlighted spot waits for a tap inside it.
for _, id in ipairs({10013, 20002, 20003, 30001}) do
  local over = false
  model:CreateAVGStory(Main, id, function() over = true end, nil, true)
  game.wait_panel("StoryPanel")
  game.read_story()
  assert(over, id)
end

-- The ledger's page is a screen of its own, which the story waits on; then an old film of the road plays.
ended = false
model:CreateAVGStory(Main, 40001, function() ended = true end, nil, true)
tap_on_until(function() return ui:GetPanel("StoryNotePanel") end, "the ledger's page")
game.advance(0.5)
game.shot("story_note")
game.tap("StoryNotePanel/btnClose")
game.read_story()
assert(ended)

-- A tale's teller speaks from the bottom left, drawn into her own picture rather than put on the stage.
ended = false
model:CreateLivingStory(vorda.StoryClass.StoryClass_Tale, "tale/1", function() ended = true end, nil, true, false)
game.wait(function() return line():find("lantern that walked") end, "the tale")
local teller = game.find("StoryPanel/princessImg")
assert(teller and teller:GetComponent("RawImage"):MainTexture(), "the teller at the bottom left")
assert(game.text("StoryPanel/characterName") == "Akari", "her name without its mark")
game.advance(0.5)
game.shot("tale_teller")
game.read_story()
assert(ended)
