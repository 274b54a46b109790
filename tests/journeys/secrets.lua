-- A sign-in with a phone number and its password, a transfer password, a purchase, a reconnection and a restart that
-- fills the password in again; then no secret stands in the clear in the log, the profile or the preferences: not a
-- password, the sign-in's token, the account's certificate, nor any session key of the game connection.
local game = require("journey")

local PHONE, PASSWORD = "09012345678", "lantern"
local TRANSFER_PASSWORD = "wick7lamp"

game.wait_panel("OPVideoPanel")
game.tap("OPVideoPanel/btnSkip")
game.wait_panel("NoticePanel")
game.tap("NoticePanel/btnClose")
game.wait_panel("LoginPanel")
game.wait_for("LoginPanel/rtfmJPLicense")
game.tap("LoginPanel/btnJPAccept")
game.wait_gone("LoginPanel/rtfmJPLicense")
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
local certificate = vorda.AccountLogic.Instance():GetLocalCert()
assert(#certificate >= 16, "a certificate for the new account")

-- The device's own account, and its transfer password.
game.tap("ServerPanel/btnStartGame")
game.wait_panel("StoryPanel")
game.read_story("Hana")
game.wait_panel("HonJinPanel")
game.wait_panel("GuidePanel")
vorda.GuideManager.Over()
vorda.GuideManager.CloseGuide()
vorda.CBGameUIManager.Instance():OpenWindow("RecordPanel")
game.wait_panel("RecordPanel")
game.tap("RecordPanel/btnconnect")
game.type("RecordPanel/inputInheritPassword", TRANSFER_PASSWORD)
game.type("RecordPanel/inputInheritPasswordAgain", TRANSFER_PASSWORD)
game.tap("RecordPanel/btnJapanSetingPass")
game.wait_for("RecordPanel/JapanPasswordYesPanel")
game.tap("RecordPanel/btnJapanConfirm")
vorda.CBGameUIManager.Instance():CloseWindow("RecordPanel")

-- Back at the sign-in, the maker's own account server signs a phone in and gives a token, with which the game server
-- is joined.
vorda.BackContext.BackToLogin(vorda.BackContext.BackContextType.FromNetWork)
game.wait(function() return vorda.UtilNorra.IsSceneName("MainCity") end, "the start-up scene again")
game.wait_panel("LoginPanel")
game.wait_for("LoginPanel/JapanLoginPanel")
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
vorda.SDKManager.Instance().SdkType = vorda.SDKManager.ESDKType.Quarbel
game.tap("ServerPanel/btnAccount")
game.wait_for("LoginPanel/quarbelLogin")
game.type("LoginPanel/inputPasswordTelNo", PHONE)
game.type("LoginPanel/inputPasswordPwd", PASSWORD)
game.tap("LoginPanel/btntPasswordtLogin")
game.wait_panel("ServerPanel")
local user = vorda.PlayerNetWork.Instance():UserData()
local token = user.AccessToken
assert(#token >= 16, "a token from the account server")
game.tap("ServerPanel/btnStartGame")
game.wait_panel("StoryPanel")
game.read_story("Mio")
game.wait_panel("HonJinPanel")
game.wait_panel("GuidePanel")
vorda.GuideManager.Over()
vorda.GuideManager.CloseGuide()

-- A purchase, a cut connection and the session back, and another purchase on it.
local store = vorda.PlayerResources.Instance()
local function buy()
  local entry
  for _, row in ipairs(vorda.StoreConfig._():GetDataList()) do
    if not entry and row:currencyCount() <= store:GetItemCount(row:currencyId()) then entry = row end
  end
  assert(entry, "something that the new player can afford")
  local answered
  vorda.UtilGame.StoreConfirm(entry, 1, function(_, result) answered = result end, false)
  local ui = vorda.CBGameUIManager.Instance()
  game.wait(function() return answered or ui:GetPanel("ReconfirmPanel") end, "the purchase's question")
  if not answered then
    game.advance(1)
    game.tap("ReconfirmPanel/btnOk")
  end
  game.wait(function() return answered end, "the purchase's answer")
  assert(answered == vorda.ErrCode.SUCCESS, "the purchase")
  game.wait_panel("RewardPanel")
  game.advance(1)
  -- A new player's tutorial may come back with the session.
  if ui:GetPanel("GuidePanel") then
    vorda.GuideManager.Over()
    vorda.GuideManager.CloseGuide()
  end
  game.tap({60, 60})
  game.wait(function() return not ui:GetPanel("RewardPanel") end, "the reward to close")
end
buy()
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
game.server.cut()
game.advance(2)
buy()
local pay_token = user.PayToken

-- The next start fills the phone's number and its password in again: what is kept sealed is kept.
game.restart()
game.wait_panel("LoginPanel")
game.wait_for("LoginPanel/JapanLoginPanel")
vorda.LoginPanel.HideLoginPanel()
vorda.SDKManager.Instance().SdkType = vorda.SDKManager.ESDKType.Quarbel
vorda.LoginPanel.ShowLoginPanel()
game.wait_for("LoginPanel/quarbelLogin")
local login = vorda.CBGameUIManager.Instance():GetPanel("LoginPanel")
assert(login.inputPasswordTelNo:GetText() == PHONE, "the phone number: " .. login.inputPasswordTelNo:GetText())
assert(login.inputPasswordPwd:GetText() == PASSWORD, "the password was not kept")

local secrets = {PASSWORD, TRANSFER_PASSWORD, token, certificate}
if pay_token ~= "" then table.insert(secrets, pay_token) end
local finds = game.secrets_in_the_clear(secrets)
assert(#finds == 0, "secrets in the clear:\n" .. table.concat(finds, "\n"))
