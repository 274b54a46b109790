-- The opening story on the story panel: its picture fades in, lines page on taps, a choice plays its own story, and a
-- skip runs on to the next step that may not be passed.
local game = require("journey")
game.start_scripts()

local model = vorda.CStoryModel.Instance()
local ended = false
model:CreateAVGStory(vorda.StoryClass.StoryClass_None, "main/10001", function() ended = true end)
local panel = game.wait_panel("StoryPanel")
game.advance(0.5)
game.shot("story_title")

-- The talk box slides in under the title, before anyone speaks: it shows no speaker's plate, and the narrator's first
-- line none either; nor the sign of a finished line before there is one.
local function line() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") or "" end
game.wait(function()
  assert(not game.find("StoryPanel/characterInfo"), "a speaker's plate while no one speaks")
  assert(line() ~= "" or not game.find("StoryPanel/talkTipEffect"), "the sign of a finished line before any line")
  return line():find("last evening of autumn")
end, "the first line, after the title")
game.shot("story_letter")

-- On a squarer screen the picture keeps its shape: where its rectangle is of another shape, it covers it and is cropped.
game.resize(1024, 768)
game.advance()
local picture = (game.find("StoryPanel/CGImage_near") or game.find("StoryPanel/CGImage_far")):GetComponent("Image")
local box, size = game.bounds(picture:GetGameObject()), picture.sprite.size
local stretched = math.abs((box[3] - box[1]) / (box[4] - box[2]) - size.x / size.y) > 0.01
assert(not stretched or picture.cover, "the story's picture is stretched to the screen's shape")
game.shot("story_letter_narrow")
game.resize()
game.tap("StoryPanel/anyClickTalk")
assert(line():find("the inn at the foot"), line())

-- A colour tag opened on one page is closed there and opened again on the next. With the words hidden, the tap pages on
-- all the same, which nothing shows, and the check of first taps takes that for no lost tap.
game.tap("StoryPanel/btnHideUI")
assert(not game.expect_first_tap("StoryPanel/anyClickTalk"), "nothing shows the page turn")
assert(not game.find("StoryPanel/talking"), "the words stay hidden")
game.tap("StoryPanel/btnCancelHideUI")
assert(line():find("<color=#FFC54D>All of them.</color>", 1, true), line())

-- Each row of the log shows all the lines of its speech.
local function log_rows_whole()
  local rows = game.find("AvgReviewPanel/grid/Viewport/Content"):GetTransform()
  local labels = {}
  for i = 0, rows:ChildCount() - 1 do
    local talk = rows:Child(i):Find("txtTalk")
    if talk and talk:GetGameObject():IsActiveInHierarchy() then
      local label = talk:GetGameObject():GetComponent("Text")
      local height = label:GetRectTransform():Size().y
      assert(label:PreferredHeight() <= height,
        "a row cuts " .. label:GetText() .. ": " .. label:PreferredHeight() .. " high in " .. height)
      labels[#labels + 1] = label
    end
  end
  return labels
end

-- The log lists the lines so far, the latest at the bottom; closing it goes back to the same line.
game.tap("StoryPanel/btnReview")
-- While it opens, its dim swallows a tap.
game.wait(function() return game.find("AvgReviewPanel") end, "the log to open")
game.tap({20, 20})
game.wait_panel("AvgReviewPanel")
game.advance(0.5)
game.shot("story_log")
assert(game.find("AvgReviewPanel/grid"):GetComponent("GridList"):DataCount() == 2)
assert(not game.find("AvgReviewPanel/emptyTips"))
log_rows_whole()
game.tap("AvgReviewPanel/btnClose")
game.wait_gone("AvgReviewPanel")
assert(line():find("All of them.", 1, true), line())

-- Hidden, the screen shows the picture alone; a tap pages on, and the next line shows its text while the menu stays
-- hidden until the eye brings it back.
game.tap("StoryPanel/btnHideUI")
assert(not game.find("StoryPanel/talking") and not game.find("StoryPanel/btnSkip"), "the picture alone")
game.shot("story_hidden")
game.tap("StoryPanel/anyClickTalk")
game.wait(function() return line() ~= "" end, "the next line")
assert(not game.find("StoryPanel/btnSkip") and game.find("StoryPanel/btnCancelHideUI"), "the menu stays hidden")
game.tap("StoryPanel/btnCancelHideUI")
assert(game.find("StoryPanel/btnSkip") and not game.find("StoryPanel/btnCancelHideUI"), "the eye brings the menu back")

-- Skipping asks first, then runs on to the choice and stops there, with the line before it on screen. While the title
-- plays, the skip button waits.
game.wait(function() return not vorda.CProcess.IsPlayLoadingEffect end, "the end of the title")
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
game.shot("story_skip_question")
-- Its close button and the back key keep reading, as its no does.
game.tap("DialogPanelStory/btnClose")
game.wait_gone("DialogPanelStory")
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
game.key("Escape")
game.wait_gone("DialogPanelStory")
assert(not panel._isSkipping, "the back key skipped the story")
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
local question = game.text("DialogPanelStory/txtContent")
assert(question:find("next choice") and question:find("end"), question)
game.tap("DialogPanelStory/btnOk")
game.wait(function() return game.find("StoryPanel/branchStory") and not panel._isSkipping end, "the choice")
game.advance(1)
assert(line():find("lanterns, apparently"), line())
game.shot("story_choice")

game.tap(game.find("StoryPanel/Content"):GetTransform():Child(1):GetGameObject())
game.wait(function() return line():find("under my pillow") end, "the chosen story")
game.tap("StoryPanel/anyClickTalk")
game.tap("StoryPanel/anyClickTalk")
game.wait(function() return line():find("Three days later") end, "the story after the choice")
game.shot("story_after_choice")

-- The walk up the road is a night talk over black. Each line is typed out, then waits for a tap; a tap while it types
-- does nothing; the escaped line break is a real one.
game.tap("StoryPanel/anyClickTalk")
local night = game.wait_panel("NightTalkPanel")
local function narration() return game.find("NightTalkPanel/_label") and game.text("NightTalkPanel/_label") or "" end
game.wait(function() return narration():find("smudge behind me") end, "the first line of the night talk")
game.wait_for("NightTalkPanel/_uiEffect")
game.shot("night_talk")
game.tap("NightTalkPanel/_maskImage")
game.advance(0.2)
assert(not game.find("NightTalkPanel/_uiEffect"), "the second line is typing")
game.tap("NightTalkPanel/_maskImage")
game.wait_for("NightTalkPanel/_uiEffect")
assert(narration():find("burning.\nI followed", 1, true), narration())
assert(not ended, "the story waits for the last tap")
game.tap("NightTalkPanel/_maskImage")
game.wait(function() return ended end, "the end of the story")
game.wait_gone("StoryPanel")

-- With no choice left, a skip runs on to the story's end, as its question says.
ended = false
model:CreateAVGStory(vorda.StoryClass.StoryClass_None, "main/10003", function() ended = true end)
game.wait_panel("StoryPanel")
game.wait(function() return line() ~= "" and not vorda.CProcess.IsPlayLoadingEffect end, "the first line")
game.tap("StoryPanel/btnSkip")
game.wait_panel("DialogPanelStory")
game.tap("DialogPanelStory/btnOk")
game.wait(function() return ended end, "the end of the skipped story")
game.wait_gone("StoryPanel")

-- The log shows every line of a speech whole: Akari's introduction holds a line break, and its first line wraps.
model:CreateAVGStory(vorda.StoryClass.StoryClass_None, "main/10002", function() end)
game.wait_panel("StoryPanel")
game.wait(function() return line() ~= "" and not vorda.CProcess.IsPlayLoadingEffect end, "the first line")
while not line():find("innkeeper now", 1, true) do
  game.tap("StoryPanel/anyClickTalk")
  game.wait(function() return line() ~= "" end, "the next line")
end
game.tap("StoryPanel/btnReview")
game.wait_panel("AvgReviewPanel")
game.advance(0.5)
game.shot("story_log_speech")
local speech
for _, label in ipairs(log_rows_whole()) do
  if label:GetText():find("innkeeper now", 1, true) then speech = label end
end
assert(speech and speech:GetText():find("them.\nYou have", 1, true), "the speech in two lines")
-- A tap on the dim around it closes it too.
game.tap({20, 20})
game.wait_gone("AvgReviewPanel")
-- And so does the back key, over the story that stays.
game.tap("StoryPanel/btnReview")
game.wait_panel("AvgReviewPanel")
game.advance(0.5)
game.key("Escape")
game.wait_gone("AvgReviewPanel")
assert(vorda.CBGameUIManager.Instance():GetPanel("StoryPanel"), "the story stays under the back key")
