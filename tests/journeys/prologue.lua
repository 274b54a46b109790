-- A new player's first start: the opening story plays before there is any account, a restart in the middle goes on
-- after the last finished story, the login follows its first part, and the second part plays after the first login
-- before the loading screen takes her home.
local game = require("journey")
game.restart_as_new_device()

local function ui() return vorda.CBGameUIManager.Instance() end
local manager = vorda.HeadStoryManager
local function playing()
  local story = ui() and ui():GetPanel("StoryPanel")
  return story and story:CurrentMainProcess()
end
local function line() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") or "" end

-- The opening movie comes first. One tap on its skip ends it, and reaches nothing beneath: the story after it starts
-- without asking whether to skip that too.
game.wait_panel("OPVideoPanel")
game.advance(1)
game.tap("OPVideoPanel/btnSkip")
local function no_skip_question()
  assert(not ui():GetPanel("DialogPanelStory"), "the story's skip asked after one tap on the movie's")
end

-- Once the tables are in, the login screen gives way to the first story.
game.wait(function()
  no_skip_question()
  return playing()
end, "the first story")
assert(not ui():GetPanel("LoginPanel"))
assert(playing().CurrentStoryID == 10001)
game.wait(function()
  no_skip_question()
  return line():find("last evening of autumn")
end, "the first line")
game.shot("prologue_first_story")
-- Its scene is a picture of its own, not the one that stands for a picture still locked in the story review.
local scene = game.find("StoryPanel/CGImage_near") or game.find("StoryPanel/CGImage_far")
assert(scene:GetComponent("Image"):GetSprite():Name() ~= "cg_00_00", "the opening scene is the locked picture")

-- Its last tap saves the place, and the next story starts on the same panel.
game.wait(function()
  if manager.LoadCurrentStoryID() == 10002 then return true end
  if ui():GetPanel("NightTalkPanel") then
    game.tap({60, 60})
  elseif game.find("StoryPanel/branchStory/branch/Viewport/Content") then
    game.tap(game.find("StoryPanel/Content"):GetTransform():Child(0):GetGameObject())
  elseif game.find("StoryPanel/anyClickTalk") then
    game.tap("StoryPanel/anyClickTalk")
  end
  game.advance(0.3)
end, "the end of the first story", 60)
game.wait(function() return playing() and playing().CurrentStoryID == 10002 end, "the second story")

-- A restart in the middle of the second story plays it again from its start, and the login screen still waits.
game.restart()
game.wait(playing, "the story after the restart")
assert(playing().CurrentStoryID == 10002, playing().CurrentStoryID)
assert(not ui():GetPanel("LoginPanel"))
game.wait(function() return line():find("roof heavy with moss") end, "the second story's first line")
game.shot("prologue_after_restart")

-- The end of the first part opens the login screen with the notice of the day, and the opening is over on this
-- device.
game.read_story()
game.wait_panel("LoginPanel")
game.wait_panel("NoticePanel")
game.tap("NoticePanel/btnClose")
game.wait_for("LoginPanel/rtfmJPLicense")
assert(manager.IsOver())
game.tap("LoginPanel/btnJPAccept")
game.wait_gone("LoginPanel/rtfmJPLicense")
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
game.tap("ServerPanel/btnStartGame")

-- The new account's second part comes before the loading screen; its report waits for the server's word.
game.wait(playing, "the second part")
assert(playing().CurrentStoryID == 10003)
assert(not vorda.PlayerResources.Instance():IsHeadStoryOver())
game.wait(function() return line():find("first real guests") end, "the second part's first line")
game.shot("prologue_second_part")
game.read_story("Hana")
game.wait_panel("HonJinPanel")
local store = vorda.PlayerResources.Instance()
assert(store:MainStoryID() == 10003, store:MainStoryID())
assert(store:IsHeadStoryOver())
assert(store:PlayerName() == "Hana")

-- A later start goes straight to the login screen, and the account's second part is over.
game.restart()
game.wait_panel("LoginPanel")
game.wait_for("LoginPanel/JapanLoginPanel")
assert(not ui():GetPanel("StoryPanel"))
