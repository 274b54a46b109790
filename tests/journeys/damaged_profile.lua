-- Every file and folder of a played profile, damaged in one way after another: each time the game starts, keeps the
-- player's account, says what is wrong or repairs it, reaches the title and signs in, and nothing from outside the
-- profile is logged or reaches the server. A sample of the damages runs with the tests; DAMAGE_ALL=1 runs them all,
-- and DAMAGE_ONLY=ENTRY:DAMAGE one of them.
local game = require("journey")

local FILE_DAMAGES = {"empty", "cut", "flipped", "garbage", "wrong_type", "huge", "grown", "folder", "unreadable",
                      "locked", "link_elsewhere", "read_only_folder"}
local FOLDER_DAMAGES = {"empty", "file", "unreadable", "locked", "link_elsewhere", "read_only_folder"}
local ACCOUNT_FILE = "data/LoginAccountConfig.bytes"
local DIALOG = "AssetBundleExceptionTips/view/dialog/"
local UPDATE_FAILED = "The update could not be fetched. Check the connection and try again."
--- What the game may say of a damaged profile: each names the trouble and what to do.
local EXPLANATIONS = {
  "^The sign%-in that this device keeps for its account is missing or damaged",
  -- A flipped bit in the account's id names another account, whose certificate this is not.
  "^The server no longer accepts the sign%-in that this device keeps for its account",
  "^The account file on this device is damaged",
  "^The game cannot read or write its account file",
  "^The game cannot keep the sign%-in of an account on this device",
  -- A profile that takes no files: the game plays on without keeping what it would write.
  "^The game cannot write some of its files on this device, so what it would keep in them",
  "^Some of the game's files could not be loaded%. Return to the title screen to repair them%.",
  "^Files to download: %d+ %(",
  "^Some files are missing%. Files to download again: %d+ %(",
}
--- What the game may say of a fault that only the player can mend, after which it waits for her.
local LAST_WORDS = {
  "^The game cannot write its files on this device%.",
}

local function ui() return vorda.CBGameUIManager.Instance() end

local function update_message() return game.find(DIALOG .. "btnOK") and game.text(DIALOG .. "txtMessage") end

local function matches(text, patterns)
  for _, pattern in ipairs(patterns) do
    if text:find(pattern) then return true end
  end
end

local function explains(text) return matches(text, EXPLANATIONS) end

-- A played profile: the update to the second content version taken, the terms accepted, an account made, and a
-- login to the game server with the opening story read.
game.allow_error("")
game.wait_panel("OPVideoPanel")
game.tap("OPVideoPanel/btnSkip")
game.wait_panel("NoticePanel")
game.tap("NoticePanel/btnClose")
game.wait_panel("LoginPanel", 40)
game.tap("LoginPanel/btnJPAccept")
game.server.serve_update(true)
game.restart()
game.wait(update_message, "the update's question", 30)
game.advance(0.5)
game.tap(DIALOG .. "btnOK")
game.wait_for("LoginPanel/JapanLoginPanel")
game.tap("LoginPanel/BtnJapanTouchStartGame")
game.wait_panel("ServerPanel")
local account = vorda.AccountLogic.Instance():AccountID()
game.tap("ServerPanel/btnStartGame")
game.wait_panel("StoryPanel")
game.read_story("Hana")
game.wait_panel("HonJinPanel")
game.restart()
game.wait_for("LoginPanel/JapanLoginPanel")
game.profile.keep()
assert(game.profile.file(ACCOUNT_FILE), "the played profile has no account file")

--- Starts on the damaged profile and goes on until the server's screen, or until the game has said what is wrong.
--- Gives what it said, if anything.
local function start_and_sign_in(case)
  local said, touched, put_away, asked, closing = nil, false, nil, nil, nil
  return game.wait(function()
    local update = update_message()
    if update then
      assert(update ~= UPDATE_FAILED, case .. ": a local fault blamed on the connection")
      if matches(update, LAST_WORDS) then return update end
      assert(explains(update), case .. ": the update says " .. update)
      said = said or update
      game.advance(0.5)
      game.tap(DIALOG .. "btnOK")  -- the repair, or the fetch that it asks for
      return false
    end
    if ui() == nil then return false end
    if ui():GetPanel("OPVideoPanel") then ui():GetPanel("OPVideoPanel"):OnBtnSkipClick() return false end
    if game.find("NoticePanel/btnClose") then game.tap("NoticePanel/btnClose") return false end
    if game.find("DialogPanel/txtContent") then
      local text = game.text("DialogPanel/txtContent")
      if (text == put_away or text == asked) and ui():GetPanel("DialogPanel") == closing then return false end
      -- Asked whether to give the account up, the back key keeps it.
      if text:find("^Start a new account") then
        assert(put_away and not asked, case .. ": a new account asked for unbidden")
        asked = text
        game.key("Escape")
        return false
      end
      assert(explains(text), case .. ": the dialog says " .. text)
      -- A dialog that offers to give the account up: the back key asks whether to, and the sign-in stays.
      if not put_away and game.find("DialogPanel/btnCancel") and game.text("DialogPanel/btnCancel/_txt_cancel") == "Start a new account" then
        closing = ui():GetPanel("DialogPanel")
        game.key("Escape")
        put_away, touched = text, false
        return false
      end
      return text
    end
    local toast = game.find("TipsToolPanel/message") and game.text("TipsToolPanel/message")
    assert(not toast or not toast:find("server ran into trouble"), case .. ": a local fault blamed on the server")
    if ui() and ui():GetPanel("ServerPanel") then return said or "signed in" end
    if game.find("LoginPanel/rtfmJPLicense") then game.tap("LoginPanel/btnJPAccept") return false end
    if not touched and game.find("LoginPanel/JapanLoginPanel") and not ui():GetPanel("PlayerNetWorkBusying") then
      game.advance(0.3)
      game.tap("LoginPanel/BtnJapanTouchStartGame")
      touched = true
    end
    return false
  end, case .. ": the title and the sign-in", 240)
end

--- A start whose frame takes a second or more is a frozen game: the worst frame of an undamaged start takes about 5 ms.
local FROZEN_MS = 1000

--- Whether the damage leaves the profile's own folders taking no new files.
local function locks_the_profile(entry, damage)
  return damage == "read_only_folder" and (entry:match("^%w+/$") or entry:match("^%w+/[^/]+$")) ~= nil
end

--- Whether the damage leaves the settings, which lie in the data folder beside the account file, to be kept.
local function keeps_the_settings(entry) return entry:match("^cache/") or entry:match("^data/credentials/") end

local function check(case, outcome, entry, damage)
  assert(outcome ~= "signed in" or not locks_the_profile(entry, damage), case .. ": not a word that nothing is kept")
  assert(not (keeps_the_settings(entry) and outcome:find("settings")), case .. ": said that the settings are lost")
  if ui():GetPanel("ServerPanel") then
    -- Where the damage took the account file away altogether, the device is a new one, with a new account.
    local same = vorda.AccountLogic.Instance():AccountID() == account
    assert(same or not game.profile.damage_left_account_file(), case .. ": signed in as another account")
    if not same then outcome = outcome .. ", as a new device" end
  else
    local now = game.profile.file(ACCOUNT_FILE)
    assert(now == game.profile.damaged_account_file(), case .. ": the account file was rewritten")
  end
  local marker = game.profile.outside_marker()
  assert(#game.secrets_in_the_clear({marker}) == 0, case .. ": the log holds what lies outside the profile")
  assert(not game.profile.stand_in_records():find(marker, 1, true), case .. ": the server got what lies outside")
  game.shot((case:gsub("[/:.]", "_")))
  local worst = game.worst_frame()
  print(("%-60s %5.0f ms %6.0f MB  %s"):format(case, worst, game.resident_megabytes(), outcome))
  assert(worst < FROZEN_MS, ("%s: the game froze for %.0f ms"):format(case, worst))
end

local cases = {}
local only = os.getenv("DAMAGE_ONLY")
for index, entry in ipairs(game.profile.entries()) do
  local damages = entry:sub(-1) == "/" and FOLDER_DAMAGES or FILE_DAMAGES
  for turn = 0, #damages - 1 do
    local damage = damages[(index + turn) % #damages + 1]
    local case = entry .. ":" .. damage
    -- The sample gives each entry two damages, and each damage its turn over the entries.
    if (only and case == only) or (not only and (os.getenv("DAMAGE_ALL") or turn < 2)) then
      cases[#cases + 1] = {entry, damage, case}
    end
  end
end
print(("%d cases"):format(#cases))

print(("%-60s %8s %9s  %s"):format("case", "worst frame", "resident", "outcome"))
for _, item in ipairs(cases) do
  local entry, damage, case = table.unpack(item)
  game.worst_frame()
  local impossible = game.profile.restart_with_damage(entry, damage)
  if impossible then
    print(("%-60s skipped: %s"):format(case, impossible))
  else
    check(case, start_and_sign_in(case), entry, damage)
  end
end
-- A store of sign-ins that takes nothing keeps no phone's password or token for the next start, and says so once;
-- the sign-in goes on all the same.
if not only then
  local case = "data/credentials/:file, a phone's sign-in"
  game.profile.restart_with_damage("data/credentials/", "file")
  assert(explains(start_and_sign_in(case)), case)
  vorda.CBGameUIManager.Instance():CloseWindow("DialogPanel")
  vorda.LoginPanel.HideLoginPanel()
  vorda.SDKManager.Instance().SdkType = vorda.SDKManager.ESDKType.Quarbel
  vorda.LoginPanel.ShowLoginPanel()
  game.wait_for("LoginPanel/quarbelLogin")
  game.type("LoginPanel/inputPasswordTelNo", "09012345678")
  game.type("LoginPanel/inputPasswordPwd", "lantern")
  game.tap("LoginPanel/btntPasswordtLogin")
  game.wait(update_message, case .. ": a word that nothing is kept")
  assert(update_message():find("^The game cannot write some of its files on this device"), update_message())
  assert(not update_message():find("settings"), case .. ": said that the settings are lost")
  game.tap(DIALOG .. "btnOK")
  game.wait_panel("ServerPanel")
  assert(vorda.PlayerNetWork.Instance():UserData().username == "09012345678", case .. ": signed in as another")
  print(("%-60s %s"):format(case, "said that nothing is kept, and signed in"))
end
game.profile.restart_with_damage(ACCOUNT_FILE, "none")
