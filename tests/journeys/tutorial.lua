-- A new player is led through the sample tutorial: two pictures, a forced tap on the shelf's button while nothing
-- else answers, then a tap that is not forced on the letter, which a tap beside it passes by. Her progress reaches the server, and a restart in the
-- middle resumes at the saved step.
local game = require("journey")
game.log_in("newcomer")

local guide = vorda.GuideManager
local ui = vorda.CBGameUIManager.Instance()
assert(not guide.IsGuideOver(), "a new player has the tutorial to do")
assert(not guide.IsShowing())

-- The shelf comes to the top, and the guide's pictures come over it.
ui:OpenWindow("SampleShelfPanel")
local panel = game.wait_panel("GuidePanel")
game.wait_for("GuidePanel/guideImageRoot")
game.shot("guide_pictures")
game.tap("GuidePanel/btnCloseGuideImage")
game.tap("GuidePanel/btnCloseGuideImage")

-- The ring, the finger and the tip point at the shelf's button; the back button does not answer.
game.wait_for("GuidePanel/fingerTrans")
assert(game.text("GuidePanel/talkingText") == "The shelf holds your letters. Tap here to read the newest.")
game.shot("guide_forced_tap")
game.tap({60, 720})
game.advance(0.5)
assert(ui:TopPanel():PanelName() ~= "SampleLetterPanel" and guide.IsShowing(), "a tap beside the target does nothing")

-- Its tap is passed on: the letter opens and the guide points at its reply, uploading what she has done.
game.tap("GuidePanel/highLightArea")
game.wait_panel("SampleLetterPanel")
game.wait(function() return guide.IsShowing() and guide.CurrentGuideConf().ID == 103 end, "the last sub-step")
game.shot("guide_letter")

-- That tap is not forced: one on the mask over the back button closes the overlay and goes back, but leaves the
-- sub-step where it was.
game.tap({60, 720})
game.wait(function() return ui:TopPanel():PanelName() == "SampleShelfPanel" end, "the way back")
assert(not guide.IsShowing() and guide.CurrentGuideConf().ID == 103)

-- A restart here resumes at the last sub-step that the server holds.
game.restart()
game.log_in("newcomer")
assert(not guide.IsGuideOver())
ui = vorda.CBGameUIManager.Instance()
ui:OpenWindow("SampleLetterPanel")
game.wait(function() return guide.IsShowing() end, "the guide after the restart")
assert(guide.CurrentGuideConf().ID == 103)
game.tap("GuidePanel/highLightArea")
game.wait(function() return guide.IsGuideOver() end, "the end of the tutorial")
assert(not guide.IsShowing())
