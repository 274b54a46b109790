-- Where guide's charms come from, which automatic exploration needs: the far shore's goods, one tap away.
layOut = 3

-- The far shore's goods, among which the charms are.
local GOODS = 801

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
btnShop = vorda.CBBridgeButton()

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
  btnClose:AddClickEvent(function() Close() end)
  btnShop:AddClickEvent(function()
    Close()
    vorda.UtilGame.GoToShop(vorda.GlobalDesignConfig.ShopTokoyo, GOODS, "", 0)
  end)
end
