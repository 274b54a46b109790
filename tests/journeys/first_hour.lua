-- A new player's first hour, by taps alone: the opening story on a new device, the sign-in, the second part and her
-- name, the tutorial wherever its guide points, and the first three stages of the first chapter won, the screen
-- resized on the way.
local game = require("journey")
game.restart_as_new_device()

local function ui() return vorda.CBGameUIManager.Instance() end
local guide = vorda.GuideManager

--- The next tap of a story, if one is up.
local function story_tap()
  if not ui() then return false end
  if ui():GetPanel("NightTalkPanel") then
    game.tap({60, 60})
  elseif game.find("StoryPanel/branchStory/branch/Viewport/Content") then
    game.tap(game.find("StoryPanel/Content"):GetTransform():Child(0):GetGameObject())
  elseif game.find("StoryPanel/clickImage") then
    game.tap("StoryPanel/clickImage")
  elseif game.find("StoryPanel/anyClickTalk") then
    game.tap("StoryPanel/anyClickTalk")
  else
    return false
  end
  return true
end

--- A step that points into the world points at the heroine, who takes the tap where a finger would find her.
local function tap_heroine()
  local body = vorda.PaintingMgr.Instance().body
  local world = body:GetTransform():TransformPoint(body.center)
  local screen = ui():UICamera():WorldToScreenPoint(world)
  game.tap({screen.x, screen.y})
end

--- Where the guide does not point, the way to the first stage that a player would find.
local function go_to_first_stage()
  local top = ui():TopPanel() and ui():TopPanel():PanelName()
  if top == "HonJinPanel" and game.find("HonJinPanel/btnBattle") then
    game.tap("HonJinPanel/btnBattle")
    game.advance(1.5)
  elseif top == "BattleMapPanel" then
    local map = ui():GetPanel("BattleMapPanel")
    if not map:InStageList() then
      game.tap(map.gridChapter:GetItem(0).btn:Source())
    elseif game.find("BattleMapPanel/btnLineup") then
      game.tap("BattleMapPanel/btnLineup")
    end
    game.advance(1)
  elseif top == "LineupPanel" and game.find("LineupPanel/btnReady") then
    game.tap("LineupPanel/btnReady")
  end
end

-- The opening story, then the login screen with the notice of the day, the terms and the server.
game.wait(function()
  if ui() and ui():GetPanel("LoginPanel") and game.find("NoticePanel/btnClose") then return true end
  story_tap()
  game.advance(0.3)
end, "the login screen", 120)
game.shot("first_hour_login")
game.tap("NoticePanel/btnClose")
game.tap(game.wait_for("LoginPanel/btnJPAccept"))
game.wait_gone("LoginPanel/rtfmJPLicense")
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
game.tap("ServerPanel/btnStartGame")

-- The second part, where she is named, and then the hub.
game.wait_panel("StoryPanel", 30)
game.read_story("Hana")
game.wait_panel("HonJinPanel", 30)
game.shot("first_hour_hub")
game.resize(2160, 1080)

-- The tutorial: its pictures, and each spot that it points at, until the first battle begins.
game.wait(function()
  if ui():GetPanel("BattlePanel") then return true end
  if ui():GetPanel("StoryPanel") then
    story_tap()
  elseif game.find("GuidePanel/btnCloseGuideImage") then
    game.tap("GuidePanel/btnCloseGuideImage")
  elseif game.find("DialogPanel/btnOk") then
    game.tap("DialogPanel/btnOk")
  elseif game.find("GuidePanel/highLightArea") then
    if not pcall(game.tap, "GuidePanel/highLightArea") then tap_heroine() end
  elseif not ui():GetPanel("GuidePanel") then
    go_to_first_stage()
  end
  game.advance(0.3)
end, "the first battle", 180)
game.resize(1334, 750)

--- Taps the blocks in turn until the stage ends, closing the spirit's words, and leaves the result for the map.
local turn = 0
local function win()
  local stage = vorda.StageManager.Instance()
  game.wait(function()
    local cells = {}
    for _, cell in ipairs(vorda.FestraEngine.minecraft():ActionList()) do
      if cell:Valid() then cells[#cells + 1] = cell end
    end
    if #cells > 0 then
      turn = turn + 1
      pcall(game.tap, cells[turn % #cells + 1].uiCell:Source())
    end
    game.advance(0.3)
    return stage:Finished()
  end, "the stage to end", 240)
  assert(stage:GetStageStatus().success, "won")
  game.leave_results(nil, "backHome")
  game.wait(function()
    return ui():GetPanel("BattleMapPanel") and not ui():GetPanel("StageLoadingPanel") and not ui():GetPanel("BattlePanel")
  end, "the way back to the map", 30)
end

local store = vorda.PlayerResources.Instance()
game.wait(function() return vorda.FestraEngine.gameEngineBehaviour() and vorda.FestraEngine.gameEngineBehaviour():gameLoaded() end, "the battle to begin", 30)
win()
assert(store:IsStagePassed(101), "the first stage")

--- From the chapter map into the battle of its stage in that place of the list, through the stage's story and the
--- lineup.
local function fight(index)
  local map = game.wait_panel("BattleMapPanel")
  game.advance(1)
  -- The map unfolds the stage that comes next by itself.
  local item = map.gridStage:GetItem(index)
  if map.gridStage.selectedData ~= item:Data() then
    game.tap(item.btnFolder:Source())
    game.advance(0.5)
  end
  game.wait(function()
    if ui():GetPanel("BattlePanel") then return true end
    local top = ui():TopPanel() and ui():TopPanel():PanelName()
    if ui():GetPanel("StoryPanel") then
      story_tap()
    elseif game.find("DialogPanel/btnOk") then
      game.tap("DialogPanel/btnOk")
    elseif top == "LineupPanel" and game.find("LineupPanel/btnReady") then
      game.tap("LineupPanel/btnReady")
    elseif top == "BattleMapPanel" and game.find("BattleMapPanel/btnLineup") then
      game.tap("BattleMapPanel/btnLineup")
    end
    game.advance(0.5)
  end, "the battle of stage " .. index + 1, 60)
  game.wait(function() return vorda.FestraEngine.gameEngineBehaviour():gameLoaded() end, "the battle to begin", 30)
end

fight(1)
game.resize(2160, 1080)
win()
assert(store:IsStagePassed(102), "the second stage")
game.resize(1334, 750)
fight(2)
win()
assert(store:IsStagePassed(103), "the third stage")
game.advance(1.5)
game.shot("first_hour_third_stage")
