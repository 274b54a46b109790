-- The back key where a screen's way out goes by a name that other buttons share without leaving. Each screen is
-- opened as the player opens it, the key is pressed, and it must have done what the screen's own way out does, with
-- the screen beneath still standing.
local game = require("journey")

local ui

--- Presses the back key on each case's screen: `open` brings it up, pictured as `shot`, `done` holds once the key has
--- done its work, `check` looks at what followed, and the panel `stays` must still stand.
local function press_back_on(cases)
  for _, case in ipairs(cases) do
    case.open()
    game.advance(1)
    game.shot(case.shot)
    game.key("Escape")
    game.wait(case.done, case.what .. " by the back key")
    if case.check then case.check() end
    assert(ui:GetPanel(case.stays), case.what .. ": " .. case.stays .. " stays")
  end
end

local function closed(name) return function() return not ui:GetPanel(name) end end

--- The answer that a two-choice dialog gave.
local answer = nil
local function answers(name) return function() answer = name end end
local function answered_left() assert(answer == "left", "the back key answered " .. tostring(answer)) end

game.log_in("rookie")
-- The loading after the sign-in brings her into the home base, where the day's check-in greets her.
vorda.MainLoadingPanel.Show()
ui = vorda.CBGameUIManager.Instance()

press_back_on({
  {
    what = "the day's check-in closes as its OK does",
    shot = "checkin",
    open = function()
      game.wait_panel("DailyCheckinPanel")
      -- Its rewards come over it with the opening, and only then does OK close it.
      game.wait_panel("RewardPanel")
      game.advance(1)
      game.tap("RewardPanel/btnOk")
      game.wait_gone("RewardPanel")
    end,
    done = closed("DailyCheckinPanel"),
    -- The home base goes on to its other greetings, as after OK.
    check = game.close_greetings,
    stays = "HonJinPanel",
  },
  {
    what = "a question whose answers the caller names is answered by its left one, its no",
    shot = "question",
    open = function()
      vorda.DialogDynamic.Show("Take the night off?", "Work on", answers("left"), "Rest", answers("right"))
      game.wait_panel("DialogDynamic")
    end,
    done = closed("DialogDynamic"),
    check = answered_left,
    stays = "HonJinPanel",
  },
  {
    what = "the question whether to download is answered later",
    shot = "download",
    open = function()
      answer = nil
      vorda.DialogDownload.Show(48 * 1024, answers("left"), answers("right"))
      game.wait_panel("DialogDownload")
    end,
    done = closed("DialogDownload"),
    check = answered_left,
    stays = "HonJinPanel",
  },
})

game.restart()
game.log_in("veteran")
ui = vorda.CBGameUIManager.Instance()
game.go_home()

press_back_on({
  {
    what = "the gacha's reveal closes at its grid as its OK does",
    shot = "gacha_grid",
    open = function()
      game.tap("HonJinPanel/btnLottery")
      game.wait_panel("LotteryPanel")
      game.advance(1)
      game.tap("LotteryPanel/pages/page2")
      game.advance(0.5)
      game.tap("LotteryPanel/banner/draws/one/btnOne")
      game.tap(game.wait_for("LotteryGetPanel/btnSkip"))
      game.wait_for("LotteryGetPanel/finish/btnOK")
    end,
    done = closed("LotteryGetPanel"),
    check = function()
      assert(not ui:GetPanel("LotteryPanel").clickmask:IsActiveSelf(), "the pools are open to taps again")
      game.key("Escape")
      game.wait_gone("LotteryPanel")
    end,
    stays = "HonJinPanel",
  },
})
