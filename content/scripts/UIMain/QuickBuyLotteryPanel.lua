-- Opened by the gacha screen when a draw costs more sun tickets than the player holds. The screen leaves the price in
-- `playerData.QuickBuyLotteryPanel_BtnType`.
layOut = 3

local SUN_TICKET = 10102

btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
btnGain = vorda.CBBridgeButton()

local function text(name)
  return Source:FindInTree(name):GetComponent("Text")
end

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
  btnClose:AddClickEvent(function() Close() end)
  btnGain:AddClickEvent(function()
    Close()
    vorda.UtilGame.ShowGainWay(SUN_TICKET)
  end)
end

function OnShow()
  local price = tonumber(playerData.QuickBuyLotteryPanel_BtnType) or 0
  local held = vorda.PlayerResources.Instance():GetItemCount(SUN_TICKET)
  text("txtNeed"):SetText((vorda.I18n.Instance():__("_txt_quick_buy_need"):gsub("{0}", price)))
  text("txtHeld"):SetText((vorda.I18n.Instance():__("_txt_quick_buy_held"):gsub("{0}", held)))
end
