-- The scripts' start-up, a hot-fix and its removal, and a request that only scripts know.
local game = require("journey")

local channel = vorda.UtilForMacro.GetInstallChannel

assert(channel() == "unknown")
game.log_in("newcomer")
assert(channel() == "sample", "the hot-fix is not in place")

local SEND_BIRTHDAY = vorda.ServerCSCmdsCodes.SEND_BIRTHDAY

local function send_birthday(birthday)
  local packet = vorda.LuaNet.GetPacket()
  packet:PutInt(birthday)
  vorda.LuaNet.SendRPC(SEND_BIRTHDAY, packet)
  game.wait(function() return not vorda.PlayerNetWork.Instance():IsOpCodeUnAcked(SEND_BIRTHDAY) end, "the answer")
end

-- The push and the acknowledgement both reach the scripts, even a few bytes at a time.
game.server.split_frames(7)
send_birthday(20000401)
game.server.split_frames(nil)
assert(game.script("return playerData.birthday") == 20000401)
assert(game.script("return playerData.birthdayRefusal") == nil)

-- Only the low 16 bits of a result name its text, and a forbidden request is not reported at all.
game.server.refuse(SEND_BIRTHDAY, vorda.ErrCode.ERR_FORBID)
send_birthday(19990101)
assert(game.script("return playerData.birthdayRefusal") == nil)
game.server.refuse(SEND_BIRTHDAY, 0x10000 + vorda.ErrCode.ERR_UNKNOWN)
send_birthday(19990101)
assert(game.script("return playerData.birthdayRefusal") == vorda.LuaNet.ErrorCodeToName(vorda.ErrCode.ERR_UNKNOWN))
game.server.refuse(SEND_BIRTHDAY, nil)

-- A failing push handler is logged, and the session goes on to the acknowledgement.
game.expect_error("a broken handler")
game.script("hotfix(vorda.LuaProtocolHandler, 'HandleProtocol', function() error('a broken handler') end)")
send_birthday(19980202)
assert(game.script("return playerData.birthday") == 20000401 and game.script("return playerData.birthdayRefusal") == nil)

-- Going back to the login starts the scripts again in the same state, and takes the patches out in between.
game.script("marker = 'kept'; playerData:Clear()")
vorda.VordaLua.CleanSomethingForLua()
assert(channel() == "unknown", "the hot-fix was not removed")
vorda.UtilScene.LoadScene("StartupScene", vorda.SceneMode.Single, false)
game.start_scripts()
assert(channel() == "sample")
assert(game.script("return marker") == "kept" and game.script("return playerData.birthday") == nil)

game.restart()
assert(channel() == "unknown" and game.script("return marker") == nil)
