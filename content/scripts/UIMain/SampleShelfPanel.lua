-- The three Sample panels are a small example of screens in Lua, which the journey ui_framework plays.
btnBack = vorda.CBBridgeButton()
btnRead = vorda.CBBridgeButton()

function OnReady()
  btnBack:AddClickEvent(function() panel:Back() end)
  btnRead:AddClickEvent(function() panel:GotoPanel("SampleLetterPanel", false) end)
end
