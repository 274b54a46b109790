-- A monkey plays a veteran's game, or on an even seed a new player's from her first visit to the hub: it taps, drags
-- and presses back at random on whatever answers on the screen, while the stand-in now and then refuses a request, goes
-- silent for a while, sends in dribs or drops the connection. Nothing may fail, log an error or leave the player
-- stuck: on a screen that nothing on it answers, or back on the home base with a window whose ways do not answer. At
-- the end the store holds what the stand-in keeps. It prints the panels that it reached, so that the walks of several
-- seeds can be joined.
--   MONKEY_SEED=7 MONKEY_STEPS=5000 build/release/bin/vorda-journey tests/journeys/monkey.lua
local game = require("journey")

local SEED = tonumber(os.getenv("MONKEY_SEED") or "") or 1
local STEPS = tonumber(os.getenv("MONKEY_STEPS") or "") or 200
--- A screen is stuck when it looks the same for this many steps of taps, drags and backs.
local STUCK_STEPS = 150
local FAULT_CHANCE = 0.01
--- A failure prints this many of the last steps.
local TRAIL_STEPS = tonumber(os.getenv("MONKEY_TRAIL") or "") or 40

math.randomseed(SEED)

-- What losing the connection logs on the way.
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
-- The spa's hint plays the state its box is entering, and outside a transition that is none, which the animator
-- reports.
game.allow_error("SpaChoosePanel/hint has no state \"0\"")
-- The back key can put the tutorial's target away under its ring, and the ring's tap is then sent to a target that
-- takes no clicks: the guide reports that and closes, as it is made to.
game.allow_error("OnPointerClick has no receiver")

local function pick(list) return list[math.random(#list)] end

--- The last steps, each with what it touched and the faults that began: the road to a failure.
local trail, trailNext = {}, 1

--- Gives the line's place, where it can be added to.
local function remember(line)
  local at = trailNext
  trail[at] = line
  trailNext = trailNext % TRAIL_STEPS + 1
  return at
end

local function print_trail()
  print("The monkey's last steps:")
  for k = 0, TRAIL_STEPS - 1 do
    local line = trail[(trailNext + k - 1) % TRAIL_STEPS + 1]
    if line then print("  " .. line) end
  end
end

local function ui() return vorda.CBGameUIManager.Instance() end

local function open_panels()
  local names = {}
  for index, panel in ipairs(ui() and ui():GetActivePanels() or {}) do names[index] = panel:Name() end
  return table.concat(names, ",")
end

-- Faults

local REFUSALS = {vorda.ErrCode.ERR_UNKNOWN, vorda.ErrCode.ERR_FORBID, vorda.ErrCode.ERR_ITEM_NOT_ENOUGH}

--- Each starts a fault and gives what ends it.
local FAULTS = {
  refuse = function()
    local code = pick(game.server.requests())
    game.server.refuse(code, pick(REFUSALS))
    return function() game.server.refuse(code, nil) end
  end,
  stall = function()
    game.server.stall(true)
    return function() game.server.stall(false) end
  end,
  dribble = function()
    game.server.split_frames(math.random(1, 16))
    return function() game.server.split_frames(nil) end
  end,
  cut = function()
    game.server.cut()
    return function() end
  end,
}
local FAULT_NAMES = {"refuse", "stall", "dribble", "cut"}

--- `heldBack` stays on from a fault's end until the answers that it held back have come.
local fault = {name = nil, ends = nil, left = 0, heldBack = false}
local faultCounts = {}

--- Whether the game still waits for the answer to a request.
local function awaits_an_answer()
  local net = vorda.PlayerNetWork.Instance()
  for _, code in ipairs(game.server.requests()) do
    if net:IsOpCodeUnAcked(code) then return true end
  end
  return false
end

local function end_fault()
  if fault.ends then fault.ends() end
  fault.name, fault.ends, fault.left, fault.heldBack = nil, nil, 0, true
end

--- Whether a fault of the stand-in holds an answer back: while it lasts, and after it until the game waits for no
--- answer, since what it held back comes in its own time and may set off requests of its own, whose answers may show
--- again what a tap took away, as a refusal does.
local function answers_held_back()
  fault.heldBack = fault.name ~= nil or (fault.heldBack and awaits_an_answer())
  return fault.heldBack
end

local function maybe_fault()
  if fault.name then
    fault.left = fault.left - 1
    if fault.left <= 0 then end_fault() end
  elseif math.random() < FAULT_CHANCE then
    local name = pick(FAULT_NAMES)
    fault.name, fault.ends, fault.left = name, FAULTS[name](), math.random(5, 40)
    faultCounts[name] = (faultCounts[name] or 0) + 1
    remember(("fault %s for %d steps"):format(name, fault.left))
  end
end

-- Moves

local moveCounts = {}

--- How often each control has been touched: the monkey favours those it has touched least, so that it leaves a screen
--- whose every control it has tried rather than spend its steps there.
local touches = {}
--- Where the tutorial's ring points, this step: never passed over for having been touched before.
local guided = nil
--- What this step's move touched.
local touched = nil

local function pick_control(controls)
  local weights, total = {}, 0
  for index, control in ipairs(controls) do
    weights[index] = control == guided and 1 or 1 / (1 + (touches[control.object:Path()] or 0))
    total = total + weights[index]
  end
  local roll = math.random() * total
  for index, control in ipairs(controls) do
    roll = roll - weights[index]
    if roll <= 0 or index == #controls then
      local path = control.object:Path()
      touches[path] = (touches[path] or 0) + 1
      touched = path
      return control
    end
  end
end

local MOVES = {
  {weight = 70, name = "tap", run = function(controls)
    if #controls == 0 then return false end
    -- A control that answers only a second tap fails, where no fault of the stand-in holds an answer back.
    local control = pick_control(controls)
    if answers_held_back() then
      game.tap(control.point)
    else
      game.expect_first_tap(control.point, control.object:Path())
    end
  end},
  {weight = 12, name = "drag", run = function(controls)
    if #controls == 0 then return false end
    game.drag(pick_control(controls).point, {math.random(-400, 400), math.random(-300, 300)}, math.random(2, 12))
  end},
  {weight = 5, name = "hold", run = function(controls)
    if #controls == 0 then return false end
    game.hold(pick_control(controls).point, math.random() * 1.5)
  end},
  {weight = 6, name = "tap anywhere", run = function()
    local size = vorda.Screen.Size()
    game.tap({math.random(0, size.x - 1), math.random(0, size.y - 1)})
  end},
  {weight = 5, name = "back", run = function() game.key("Escape") end},
  {weight = 2, name = "wait", run = function() game.advance(math.random() * 3) end},
}
--- The longer the same panels stay open, the likelier the back key, up to this much more weight, so that a screen with
--- long lists to try does not keep the monkey from the others.
local MAX_EXTRA_BACK = 30

--- A move drawn by weight, after so many steps among the same open panels.
local function random_move(stepsOnPanels)
  local function weight(move)
    return move.name == "back" and move.weight + math.min(MAX_EXTRA_BACK, stepsOnPanels // 4) or move.weight
  end
  local total = 0
  for _, move in ipairs(MOVES) do total = total + weight(move) end
  local roll = math.random(total)
  for _, move in ipairs(MOVES) do
    roll = roll - weight(move)
    if roll <= 0 then return move end
  end
end

--- What the player sees, as far as telling one screen from another goes.
local function look(controls)
  local paths = {}
  for index, control in ipairs(controls) do paths[index] = control.object:Path() end
  return open_panels() .. "|" .. table.concat(paths, ";")
end

--- Where the tutorial's ring points: it answers a tap, though what it rings may be on the scene rather than a control.
local function guide_spot()
  local ring = game.find("GuidePanel/lightCircleTrans")
  if not ring then return nil end
  local corners = ring:GetComponent("RectTransform"):WorldCorners()
  local low = ui():UICamera():WorldToScreenPoint(corners[1])
  local high = ui():UICamera():WorldToScreenPoint(corners[3])
  return {object = ring, point = {(low.x + high.x) / 2, (low.y + high.y) / 2}}
end

-- Roads that end

--- Fails on a screen on which nothing answers a tap and the back key does nothing, and on the home base come back
--- with a window whose ways do not answer. A fault under way may hold the screen for a while, so neither is asked then.
local function expect_a_road_on(controls)
  if fault.name then return controls end
  if #controls == 0 and not guide_spot() then
    game.expect_not_stuck()
    controls = game.controls()
  end
  game.expect_home_ways()
  return controls
end

-- The walk

if SEED % 2 == 0 then
  -- She has read the opening story and chosen her name; the tutorial waits on the hub.
  game.log_in("newcomer")
  game.read_story("Hana")
else
  game.log_in("veteran")
end
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
-- The hub's ways take their places as it opens.
game.wait(function() return vorda.SwitchSceneHelper.IsDisposed() end, "the way home")

--- The panels that have been open after a step, by name.
local reached = {}

local function note_panels()
  for _, panel in ipairs(ui() and ui():GetActivePanels() or {}) do reached[panel:Name()] = true end
end

local lastLook, sameFor = nil, 0
local lastPanels, onPanelsFor = nil, 0
local function walk()
  for step = 1, STEPS do
    maybe_fault()
    local controls = expect_a_road_on(game.controls())
    guided = guide_spot()
    controls[#controls + 1] = guided
    local seen = look(controls)
    sameFor = seen == lastLook and sameFor + 1 or 0
    lastLook = seen
    local panels = open_panels()
    onPanelsFor = panels == lastPanels and onPanelsFor + 1 or 0
    lastPanels = panels
    if sameFor >= STUCK_STEPS and not fault.name then
      error(("Stuck at step %d: the screen has not changed for %d steps\n%s"):format(step, sameFor, seen))
    end
    local move = random_move(onPanelsFor)
    touched = nil
    local line = remember(("%d %s on %s"):format(step, move.name, panels))
    if move.run(controls) == false then move = MOVES[#MOVES - 1]; move.run(controls) end
    trail[line] = ("%d %s %s on %s"):format(step, move.name, touched or "", panels)
    moveCounts[move.name] = (moveCounts[move.name] or 0) + 1
    game.advance(math.random() * 0.4)
    note_panels()
    if step % 1000 == 0 then print(("Monkey seed %d: step %d on %s"):format(SEED, step, open_panels())) end
  end
end
local walked, failure = xpcall(walk, function(message)
  print_trail()
  return debug.traceback(message, 2)
end)
if not walked then error(failure, 0) end

-- Everything settles: the faults end, the answers come, and the store is the stand-in's account.
end_fault()
game.wait(function() return not awaits_an_answer() and not ui():GetPanel("PlayerNetWorkBusying") end,
  "the answers to come", 60)
game.advance(1)

local function counts(list)
  local parts = {}
  for name, n in pairs(list) do parts[#parts + 1] = name .. " " .. n end
  table.sort(parts)
  return table.concat(parts, ", ")
end
local reachedNames = {}
for name in pairs(reached) do reachedNames[#reachedNames + 1] = name end
table.sort(reachedNames)
print(("Monkey seed %d: %d steps (%s); faults: %s; ended on %s"):format(SEED, STEPS, counts(moveCounts),
  counts(faultCounts), open_panels()))
print(("Monkey seed %d reached %d panels: %s"):format(SEED, #reachedNames, table.concat(reachedNames, " ")))
if vorda.PlayerResources.Instance()._hasLogin then game.expect_store_to_match_account() end
