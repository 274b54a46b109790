layOut = 3

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
inputReply = vorda.AutoBindCom.InputField

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
  btnClose:AddClickEvent(function() Close() end)
end
