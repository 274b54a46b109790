-- A note that a story opens and waits on: closing it lets the story go on.
layOut = 3

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()

local function done()
  Close()
  vorda.WorldEvent.Dispatcher("story_open_panel_over", "StoryNotePanel")
end

function OnReady()
  btnBlank:AddClickEvent(done)
  btnClose:AddClickEvent(done)
end
