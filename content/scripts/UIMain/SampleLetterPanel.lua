layOut = 2

btnBack = vorda.CBBridgeButton()
btnReply = vorda.CBBridgeButton()

function OnReady()
  btnBack:AddClickEvent(function() panel:Back() end)
  btnReply:AddClickEvent(function() panel:GotoPanel("SampleReplyPanel", false) end)
end
