-- The back key where a screen's way out goes by a name that other buttons share without leaving, on a battle's
-- results, its pause, the outing's report, in a story and on a growth tree's tips, and where it must do nothing, under
-- the word that the connection is lost and the blocker of a request on its way. Each screen is opened as the player
-- opens it, the key is pressed, and it must have done what the screen's own way out does, with the screen beneath
-- still standing.
local game = require("journey")

local ui, store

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

--- From the chapter map, turned to its first chapter, into the battle of its first stage.
local function into_first_stage(map)
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
  game.open_lineup()
  game.tap("LineupPanel/btnReady")
  game.wait_panel("DialogPanel")
  game.tap("DialogPanel/btnOk")
  game.wait(game.in_battle, "the battle to begin", 30)
end

game.log_in("rookie")
-- The loading after the sign-in brings her into the home base, where the day's check-in greets her.
vorda.MainLoadingPanel.Show()
ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()

press_back_on({
  {
    what = "an item's tip over the check-in is put away as a tap on its dim does",
    shot = "item_tip",
    open = function()
      game.wait_panel("DailyCheckinPanel")
      -- Its rewards come over it with the opening, and only then does OK close it.
      game.wait_panel("RewardPanel")
      game.advance(1)
      game.tap("RewardPanel/btnOk")
      game.wait_gone("RewardPanel")
      game.tap("DailyCheckinPanel/todayGift")
      game.wait_panel("CGoodItemTip")
    end,
    done = closed("CGoodItemTip"),
    stays = "DailyCheckinPanel",
  },
  {
    what = "the day's check-in closes as its OK does",
    shot = "checkin",
    open = function() end,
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
  {
    what = "two levels gained at once are put away as a tap beside them does",
    shot = "level_up",
    open = function()
      store:SetPlayerLevel(store:PlayerLevel() + 2)
      assert(vorda.PlayerLevelUpPanel.TryShowLimited())
      game.wait_for("PlayerLevelUpPanel/anyClickClose")
      -- Its prompt, at the foot, stands on a plate of its own over the label of the hub's shop.
      local shop = game.bounds(game.find("HonJinPanel/btnStore/_txt_home_store"))
      local plate = game.find("PlayerLevelUpPanel/_txt_continue/_plate")
      assert(plate and game.overlap(game.bounds(plate), shop), "the prompt stands on the label of the hub's shop")
    end,
    done = closed("PlayerLevelUpPanel"),
    stays = "HonJinPanel",
  },
})

game.restart()
game.log_in("veteran")
-- She has seen the opening story on this device, without which a battle has no pause button.
vorda.HeadStoryManager.SaveLocalID(vorda.HeadStoryManager.LastStoryID)
ui, store = vorda.CBGameUIManager.Instance(), vorda.PlayerResources.Instance()
game.go_home()

press_back_on({
  {
    what = "the gacha's reveal closes at its grid as its OK does",
    shot = "gacha_grid",
    open = function()
      game.open_moon_pool()
      game.tap("LotteryPanel/banner/draws/one/btnOne")
      -- The key skips her presentation to the grid, as the skip does, and returns there from her card tapped again.
      for _, presented in ipairs({"drawn", "tapped in the grid"}) do
        game.wait_for("LotteryGetPanel/btnSkip")
        game.advance(0.5)
        game.key("Escape")
        game.wait(function() return game.find("LotteryGetPanel/finish/btnOK") end,
                  "the grid by the back key from her card " .. presented)
        game.advance(0.5)
        local reveal = ui:GetPanel("LotteryGetPanel")
        if presented == "drawn" then game.tap(reveal.cardViewList:GetItemList()[1].imgFrameBg:GetGameObject()) end
      end
    end,
    done = closed("LotteryGetPanel"),
    check = function()
      assert(not ui:GetPanel("LotteryPanel").clickmask:IsActiveSelf(), "the pools are open to taps again")
      game.key("Escape")
      game.wait_gone("LotteryPanel")
    end,
    stays = "HonJinPanel",
  },
  {
    what = "the blocker of a request on its way holds the key, as it holds the taps",
    shot = "request_on_its_way",
    open = function()
      game.tap("HonJinPanel/btnMail")
      local box = game.wait_panel("MailPanel")
      game.advance(1)
      game.server.stall(true)
      -- Taking the first mail's items asks the server for them.
      game.tap("MailPanel/detailInfo/btnReward")
      game.wait_panel("PlayerNetWorkBusying")
    end,
    done = function() return true end,
    check = function()
      game.advance(1)
      assert(ui:GetPanel("MailPanel"), "the back key left the mail with a request on its way")
      game.server.stall(false)
      game.wait(closed("PlayerNetWorkBusying"), "the answer")
      game.wait_panel("RewardPanel")
      game.tap("RewardPanel/btnOk")
      game.wait_gone("RewardPanel/btnOk")
      game.key("Escape")
      game.wait_gone("MailPanel")
    end,
    stays = "HonJinPanel",
  },
  {
    what = "the word that the connection is lost holds the key, as both its answers leave for the login",
    shot = "connection_lost",
    open = function()
      game.tap("HonJinPanel/btnGrowRoad")
      game.wait_panel("GrowRoadPanel")
      answer = nil
      vorda.PlayerNetWorkPanel.Show("The connection was lost.", answers("ok"), answers("cancel"))
      game.wait_panel("PlayerNetWorkPanel")
    end,
    done = function() return true end,
    check = function()
      game.advance(1)
      assert(ui:GetPanel("PlayerNetWorkPanel"), "the back key closed the word that the connection is lost")
      assert(answer == nil, "the back key answered " .. tostring(answer))
      game.tap("PlayerNetWorkPanel/btnOk")
      game.wait_gone("PlayerNetWorkPanel")
      assert(answer == "ok", "its OK answered " .. tostring(answer))
    end,
    stays = "GrowRoadPanel",
  },
  {
    what = "a heroine's growth tree puts away the tips of its node first",
    shot = "growth_tree",
    open = function()
      local road = ui:GetPanel("GrowRoadPanel")
      game.tap(road.gridHero:GetItemList()[1].btn:Source())
      game.wait_panel("GrowRoadTree")
      game.wait_for("GrowTreeTipsPanel/btnStudy")
    end,
    done = function() return not game.find("GrowTreeTipsPanel/btnBlank") end,
    -- With the tips put away, the key leaves the tree, and then the road's list.
    check = function()
      assert(ui:GetPanel("GrowRoadTree"), "the back key left the tree with the tips up")
      game.key("Escape")
      game.wait_gone("GrowRoadTree")
      game.key("Escape")
      game.wait_gone("GrowRoadPanel")
    end,
    stays = "HonJinPanel",
  },
  {
    what = "the arena's result moves on to the team's as a tap on it does",
    shot = "arena_result",
    open = function()
      game.tap("HonJinPanel/btnBattle")
      game.wait_panel("BattleMapPanel")
      game.advance(1.5)
      game.tap("BattleMapPanel/btnPVP")
      local arena = game.wait_panel("PVPPanel")
      game.wait(function() return arena.EnemyPart:GetGameObject():IsActiveSelf() end, "the opponents")
      game.advance(0.5)
      game.tap("PVPPanel/btnReady")
      game.wait_panel("BattlePanel", 30)
      game.cast_until_over()
      game.wait_for("PVPFinishPanel/anyClick", 30)
    end,
    done = function() return ui:GetPanel("FinishPanel") and not ui:GetPanel("PVPFinishPanel") end,
    -- Its way back, which shows at once, leads to the arena, and the arena's to the map.
    check = function()
      game.wait_for("FinishPanel/accounts/ButtonGroup/backHome", 20)
      game.advance(0.5)
      while game.close_result_notice() do game.advance(0.5) end
      -- Its skip may be pressed at any time, and stays until it is.
      assert(game.find("FinishPanel/skipClick"), "the arena's result took its skip away")
      game.key("Escape")
      game.wait_panel("PVPPanel", 30)
      game.advance(0.5)
      game.key("Escape")
      game.wait_gone("PVPPanel")
    end,
    stays = "BattleMapPanel",
  },
  {
    what = "a battle's result moves on from its title as a tap on it does",
    shot = "result_title",
    open = function()
      local map = game.wait_panel("BattleMapPanel")
      game.tap(map.gridChapter:GetItem(0).btn:Source())
      game.advance(1)
      into_first_stage(map)
      game.win()
    end,
    done = function() return not game.find("FinishPanel/anyClick") end,
    stays = "FinishPanel",
  },
  {
    what = "a battle's result leaves by its back exit",
    shot = "result_exits",
    open = function()
      game.wait(function()
        if not game.close_result_notice() and game.find("FinishPanel/anyClick") then game.tap("FinishPanel/anyClick") end
        game.advance(0.2)
        return game.find("FinishPanel/accounts/ButtonGroup/backHome")
      end, "the exits", 30)
      -- The exits come with the rewards, and the back key leaves by them while the experience still counts up, which
      -- changes nothing that the account holds.
      while game.close_result_notice() do game.advance(0.5) end
      local counted = ui:GetPanel("FinishPanel").characterExp
      assert(not (counted:IsCardExpDone() and counted:IsPlayerExpDone()), "the experience had counted up before the exits came")
    end,
    done = closed("FinishPanel"),
    check = function()
      game.back_on_map()
      game.expect_store_to_match_account()
    end,
    stays = "BattleMapPanel",
  },
  {
    what = "a battle's pause fights on, never leaves",
    shot = "paused",
    open = function()
      into_first_stage(game.wait_panel("BattleMapPanel"))
      game.advance(1)
      game.tap("BattlePanel/pause")
      game.wait_for("BattlePanel/pauseInfo/btn_Continue")
    end,
    done = function() return not game.find("BattlePanel/pauseInfo") end,
    check = function()
      assert(not ui:GetPanel("DialogPanel"), "the back key asked whether to leave")
      local stage = vorda.StageManager.Instance()
      local before = stage:BattleElapsedTime()
      game.advance(1)
      assert(stage:BattleElapsedTime() > before, "the battle goes on")
    end,
    stays = "BattlePanel",
  },
  {
    what = "the outing's report of the favor gained moves on as its only button does",
    shot = "outing_favor",
    open = function()
      -- Out of the battle above by its pause's leave, and home.
      game.tap("BattlePanel/pause")
      game.tap(game.wait_for("BattlePanel/pauseInfo/btn_Quit"))
      game.wait_panel("DialogPanel")
      game.tap("DialogPanel/btnOk")
      game.back_on_map()
      -- The map's way back closes the stage's details first, then the map.
      game.wait(function()
        local back = game.find("BattleMapPanel/btnBack")
        if back then game.tap(back) end
        game.advance(0.5)
        return not ui:GetPanel("BattleMapPanel") and ui:GetPanel("HonJinPanel")
      end, "the way home")
      game.tap("HonJinPanel/btnOlla")
      local outing = game.wait_panel("OllaPanel")
      game.advance(1)
      game.tap("OllaPanel/btnEmptySelect")
      game.wait_for("OllaPanel/xuanwushi")
      game.advance(0.5)
      for _, cell in ipairs(outing.gridHero:GetItemList()) do
        if cell:HasData() and not cell:Data().isbusying then
          game.tap(cell.btn:Source())
          break
        end
      end
      game.wait_gone("OllaPanel/xuanwushi")
      game.tap("OllaPanel/btnGo")
      game.wait_for("OllaPanel/xuandifang")
      game.wait(function() return not ui:GetPanel("NewOpenDoorPanel") end, "the door to open")
      -- A step into the first area whose events end in a story, whose heroines gain favor on the way.
      local area = game.wait(function()
        for _, cell in ipairs(outing.gridZone:GetItemList()) do
          for _, event in ipairs(cell:HasData() and cell:Data()._oa.OllaEvent or {}) do
            if vorda.OllaEventConfig._():GetData(event.EventID).Type == 1 then return cell end
          end
        end
      end, "an area with a story")
      game.tap(area.btnIcon:Source())
      game.wait(function() return outing._isSceneLoaded and outing._isSceneLoadFinished end, "the area's zone")
      game.tap("OllaPanel/btGooo")
      game.wait_for("OllaPanel/yanchuxianshi/btncontinue", 30)
    end,
    done = function() return not game.find("OllaPanel/yanchuxianshi") end,
    -- The step goes on into its story, and the outing stays out.
    check = function()
      assert(ui:GetPanel("OllaPanel"), "the back key left the outing")
      game.wait_panel("StoryPanel", 30)
      game.read_story()
    end,
    stays = "OllaPanel",
  },
  {
    what = "a story asks whether to skip it, as its skip does",
    shot = "story",
    open = function()
      vorda.CStoryModel.Instance():CreateAVGStory(vorda.StoryClass.StoryClass_None, "main/10001", nil)
      game.wait_for("StoryPanel/btnSkip")
      game.wait(function() return not vorda.CProcess.IsPlayLoadingEffect end, "the end of the title")
    end,
    done = function() return ui:GetPanel("DialogPanelStory") end,
    -- The key closes the question again, which keeps reading.
    check = function()
      game.key("Escape")
      game.wait_gone("DialogPanelStory")
      assert(not ui:GetPanel("StoryPanel")._isSkipping, "the back key skipped the story")
    end,
    stays = "StoryPanel",
  },
})
