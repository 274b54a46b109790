-- Texts of ten megabytes from outside, a hub's label, a mail's title and a story's line, drawn on screen as a window
-- draws them: each frame must cost about what a label's worth of text costs, and the label and the line must stay inside
-- their boxes.
local game = require("journey")
game.log_in("veteran")
game.go_home()

-- Under the sanitizers a frame does a fraction of the work, and the hub's first drawn frame alone takes seconds: there
-- the journey holds the texts to their boxes, and the release build times them.
local FROZEN_MS = os.getenv("LONG_TEXTS_TIMED") == "off" and math.huge or 1000
local LONG = string.rep("The road ran on and on past the inn. ", 10 * 1024 * 1024 // 37)

local function measure(what)
  local worst = game.worst_frame()
  print(("%-12s worst frame %6.0f ms, resident %6.0f MB, peak %6.0f MB"):format(what, worst,
    game.resident_megabytes(), game.peak_resident_megabytes()))
  assert(worst < FROZEN_MS, ("%s: the game froze for %.0f ms"):format(what, worst))
end

game.draw_frames(true)
game.advance(0.5)
measure("hub")

-- Its words stay within its rectangle, and that within the frame around it.
local function keeps_inside(path, frame)
  local label = game.find(path):GetComponent("Text")
  assert(label:RenderedSize().y <= label:GetRectTransform():Size().y, path .. " runs past its foot")
  assert(game.inside(game.bounds(label:GetGameObject()), game.bounds(frame)), path .. " runs out of its frame")
end

-- A label of the hub, as a text of a content update may fill it, keeps to its rectangle under its button.
local friends = game.find("HonJinPanel/btnFriend/_txt_home_friend"):GetComponent("Text")
local caption = friends:GetText()
friends:SetText(LONG)
game.advance(1)
measure("hub label")
game.shot("long_hub_label")
local drawn, box = friends:RenderedSize(), friends:GetRectTransform():Size()
assert(drawn.x <= box.x + 1 and drawn.y <= box.y,
  ("the hub's label is drawn %.0fx%.0f in a %.0fx%.0f box"):format(drawn.x, drawn.y, box.x, box.y))
friends:SetText(caption)

-- A mail's title is one line, cut off at the edge of its frame.
local store = vorda.PlayerResources.Instance()
store.mailDic[1].data.Title = LONG
game.tap("HonJinPanel/btnMail")
game.wait_panel("MailPanel")
game.advance(1)
measure("mail title")
game.shot("long_mail_title")
game.key("Escape")
game.wait_gone("MailPanel")

-- A story's line wraps inside the talk box and stops at its foot.
local script = ([[<StoryItem><Name>long</Name><list><TalkMeta><content>%s</content></TalkMeta></list></StoryItem>]])
  :format(LONG)
vorda.CStoryModel.Instance():CreateAVGStory(vorda.StoryClass.StoryClass_None, 0, vorda.StoryItem.FromXml(script),
  nil, nil, false)
game.wait_panel("StoryPanel")
game.wait(function() return game.find("StoryPanel/talking") and game.text("StoryPanel/talking") == LONG end,
  "the long line")
game.advance(1)
measure("story line")
game.shot("long_story_line")
keeps_inside("StoryPanel/talking", game.find("StoryPanel/talkRoot/box"))

-- The story's log lists the line among those passed, as far as its row can show it.
game.tap("StoryPanel/btnReview")
game.wait_panel("AvgReviewPanel")
game.advance(1)
measure("story log")
game.shot("long_story_log")
local row = game.find("AvgReviewPanel/txtTalk"):GetTransform():Parent():GetGameObject()
keeps_inside("AvgReviewPanel/txtTalk", row)
