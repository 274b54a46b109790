-- The developer's tools, which no screen opens: the console over the hub, and the performance overlay, whose buttons
-- open and close the shop and make and destroy a test panel object.
local game = require("journey")
game.log_in("veteran")
game.go_home()

vorda.DevTools.Start(true, true)
game.advance()
local console = vorda.Scenes.FindObject("DebugConsole"):GetComponent("DebugConsole")
local overlay = vorda.Debugger._()

--- A point of the tools' layout, whose y runs down from the top, as the journey's screen point.
local function at(x, y) return {x, vorda.Screen.Height() - y} end

--- The messages of the console that begin with the text.
local function logged(prefix)
  local found = {}
  for _, entry in ipairs(console:Entries()) do
    if entry.message:sub(1, #prefix) == prefix then found[#found + 1] = entry.message end
  end
  return found
end

-- The back-quote key opens the console, which has heard the log since it came.
game.key("`")
assert(console.show, "the key opens the console")
game.script([[print("A line for the console")]])
game.advance(1)
assert(#logged("A line for the console") == 1)
game.shot("dev_console")

-- The overlay reads the frame rate twice a second.
game.wait(function() return overlay.FPSAAA ~= "" end, "a frame rate")
assert(overlay.sUserMemory:find("AllMemory:"), overlay.sUserMemory)

-- Its buttons: the shop opens and closes, and the test object logs its life.
game.key("`")
game.tap(at(760, 265))
game.wait_panel("StorePanel")
game.advance(0.5)
game.shot("dev_overlay_store")
game.tap(at(660, 265))
game.wait(function() return not vorda.CBGameUIManager.Instance():GetPanel("StorePanel") end, "the shop closed")

game.tap(at(360, 365))
game.wait(function() return #logged("++++++++++++++TestA open") == 1 end, "the test object made")
assert(overlay:TestObjectCount() == 1)
game.tap(at(460, 365))
game.wait(function() return #logged("--------------TestA close") == 1 end, "the test object destroyed")

game.resize(2160, 1080)
game.key("`")
game.advance(1)
game.shot("dev_console_wide")

-- The "clearCache" button hides the overlay, which cannot bring itself back.
game.key("`")
game.tap(at(560, 165))
assert(not overlay.OnMemoryGUI, "the overlay is hidden")
