-- The activities: from the hub's banner to an activity, a task claimed, today's sign-in stamping and claiming itself,
-- and the lock tip of an activity that has ended.
local game = require("journey")
game.log_in("veteran")
game.go_home()

local store = vorda.PlayerResources.Instance()
local FESTIVAL, SEVEN_LANTERNS, FOX_DANCE, BUSY_SEASON, ERRANDS, FESTIVAL_STAGES, LANTERNS, NIGHT_MARKET =
  1, 2, 3, 4, 6, 7, 8, 9

game.wait_for("BannerPanel/DragViewport")
game.advance(3)
game.shot("hub_banner")
game.tap("BannerPanel/DragViewport")
local screen = game.wait_panel("ActivityPanel")
game.wait_panel("ActivityTaskPanel")
game.advance(1)
game.shot("festival_tasks")

-- The task cells keep clear of the strip down the right of their list, where its scroll bar comes when they are many.
local function tasks_clear_of_their_scroll_bar(where)
  local grid = game.find("ActivityTaskPanel/gridTask"):GetTransform()
  local bar = game.bounds(grid:Find("_scrollBar"):GetGameObject())
  local content = grid:Find("Viewport/Content")
  local cells = 0
  for index = 0, content:ChildCount() - 1 do
    local cell = content:Child(index):GetGameObject()
    if cell:IsActiveSelf() then
      cells = cells + 1
      assert(game.bounds(cell)[3] < bar[1], where .. ": task " .. cell:Name() .. " runs under the scroll bar")
    end
  end
  assert(cells > 0, where .. ": the tasks are shown")
end
tasks_clear_of_their_scroll_bar(vorda.Screen.Width() .. "x" .. vorda.Screen.Height())

-- The first task waits to be claimed, and goes to the end of the list once it has been.
local function status(id)
  for _, task in ipairs(store:GetActivityTask(FESTIVAL)) do
    if task.config.id == id then return task.data.Status end
  end
end
assert(status(1) == 1, "the first task can be claimed")
game.tap("ActivityTaskPanel/btnReceive")
game.wait(function() return status(1) == 2 end, "the claim")
game.wait_panel("RewardPanel")
game.shot("task_reward")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
local tasks = game.wait_panel("ActivityTaskPanel").gridTask
assert(tasks:GetItemList()[1]:Data().config.id ~= 1, "the claimed task stays at the head of the list")

-- Today's sign-in stamps itself and is claimed.
local function signed() return store:GetSignOpData(LANTERNS).SignDay end
assert(signed() == 0)
screen:JumpOpration(LANTERNS)
local sign = game.wait_panel("ActivitySignOp")
game.wait(function() return signed() == 1 end, "the stamp's sign-in")
game.wait_panel("RewardPanel")
game.shot("sign_in_reward")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.advance(1)
game.shot("signed")
-- Her days fit the page with no scroll bar, each on a back of its own, as the cells that fill the week are.
assert(not game.find("ActivitySignOp/gridDayReward1Week/_scrollBar"), "the week's two rows show a scroll bar")
for _, day in ipairs(sign.gridDayReward1Week:GetItemList()) do
  if day:HasData() and day:Source():IsActiveInHierarchy() then
    assert(day.imgBgNo:IsActiveInHierarchy() or day.imgBgYes:IsActiveInHierarchy(), "a day stands on nothing")
  end
end
-- A signed day's stamp leaves its rewards and their counts to be read.
local function stamps_clear_of_rewards(grid)
  for _, day in ipairs(grid:GetItemList()) do
    local stamp = day.imgReceived:GetGameObject()
    if day:HasData() and stamp:IsActiveInHierarchy() then
      for i = 0, day.itemList:Count() - 1 do
        local reward = day.itemList:Item(i):Source()
        assert(not (reward:IsActiveInHierarchy() and game.overlap(game.bounds(stamp), game.bounds(reward))),
               "the stamp of " .. game.text(day.txtDay:GetGameObject()) .. " covers its reward " .. (i + 1))
      end
    end
  end
end
stamps_clear_of_rewards(sign.gridDayReward1Week)
-- The count of days signed stands over them, its first letter where the first day begins.
local count, first = game.bounds(sign.txtSigned:GetGameObject()), game.bounds(sign.gridDayReward1Week:GetItemList()[1]:Source())
local box, letter = sign.txtSigned:GetRectTransform():GetRect(), sign.txtSigned:CharacterRect(0)
local unit = (count[3] - count[1]) / box.width
local apart = (count[1] + (letter.x - box.x) * unit - first[1]) / unit
assert(math.abs(apart) < 12 and count[2] >= first[4], "the count of days signed begins " .. apart .. " units off the first day")

-- The weekly check-in's day stamps itself too.
local function checked() return store.weeklyData and store.weeklyData.CheckID or 0 end
local before = checked()
screen:JumpOpration(SEVEN_LANTERNS)
game.wait_panel("WeeklySignPanel")
game.wait(function() return checked() == before + 1 end, "the weekly day's claim")
game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.shot("weekly")

-- A page of pictures names its activity in them: those in view are its own, drawn at the shape of the page on this
-- screen. A strip of pictures covers the page's own.
local function pictured_as_its_own(page)
  local view = game.find(page .. "/ScrollView") or game.find(page)
  local window = game.bounds(view)
  local pictures = 0
  local function walk(transform)
    local shown = transform:GetGameObject()
    if not shown:IsActiveInHierarchy() then return end
    local image = shown:Name():match("^BgImage") and shown:GetComponent("Image")
    local frame = image and game.bounds(shown)
    if frame and frame[1] < window[3] - 1 and frame[3] > window[1] + 1 then
      local sprite = image:GetSprite()
      assert(sprite and sprite:Name():match("^page_"), page .. " shows the backdrop " .. (sprite and sprite:Name() or "nil"))
      local drawn, own = (frame[3] - frame[1]) / (frame[4] - frame[2]), sprite.size.x / sprite.size.y
      assert(math.abs(drawn / own - 1) < 0.02, page .. "'s picture " .. sprite:Name() .. " is stretched")
      pictures = pictures + 1
    end
    for index = 0, transform:ChildCount() - 1 do walk(transform:Child(index)) end
  end
  walk(view:GetTransform())
  assert(pictures > 0, page .. " shows a picture")
  -- Its help and its way onwards stand on its pictures.
  for _, button in ipairs({"btnHelp", "btnGoto"}) do
    local shown = game.find(page .. "/" .. button)
    if shown then assert(game.inside(game.bounds(shown), window), page .. "'s " .. button .. " stands off its pictures") end
  end
end

-- Pages of several pictures: a swipe moves to the next, and its dot lights.
screen:JumpOpration(FESTIVAL_STAGES)
local pages = game.wait_panel("ActivityMultiPagePanel")
game.advance(1)
game.shot("multi_page")
pictured_as_its_own("ActivityMultiPagePanel")
-- Half the strip's width, as it stands on this screen.
local strip = game.bounds(game.find("ActivityMultiPagePanel/ScrollView"))
local camera = vorda.CBGameUIManager.Instance():UICamera()
local width = camera:WorldToScreenPoint({strip[3], strip[2], 0}).x - camera:WorldToScreenPoint({strip[1], strip[2], 0}).x
game.drag("ActivityMultiPagePanel/ScrollView", {-width / 2, 0})
game.advance(1)
assert(pages.ScrollView.currentPageIndex == 1, "the strip has turned to the second row")
game.shot("multi_page_second")
-- The second row leads on by a go button of its own, to the chapter map where the festival's stages are played.
local strip_rows = game.find("ActivityMultiPagePanel/ScrollView/Viewport/Content"):GetTransform()
local second = strip_rows:Child(strip_rows:ChildCount() - 1):GetGameObject()
local go = second:FindInTree("m_btnGoto1")
assert(go:IsActiveInHierarchy(), "the second row of the festival's stages shows no go button")
game.tap(go)
game.wait_panel("BattleMapPanel")
game.wait_gone("ActivityPanel")
game.tap("BattleMapPanel/btnBack")
game.wait_gone("BattleMapPanel")
game.wait_for("HonJinPanel/btnActivity")
game.tap("HonJinPanel/btnActivity")
screen = game.wait_panel("ActivityPanel")
screen:JumpOpration(ERRANDS)
game.wait_panel("ActivityEventPvpOp")
game.advance(1)
game.shot("pictures_page")
pictured_as_its_own("ActivityEventPvpOp")
screen:JumpOpration(NIGHT_MARKET)
game.wait_panel("ActivityHiddenTreasureOp")
game.advance(1)
game.shot("treasure_page")
pictured_as_its_own("ActivityHiddenTreasureOp")

-- The rewards that an activity adds to the daily tasks, and the activity's help.
screen:JumpOpration(BUSY_SEASON)
game.wait_panel("ActivityExtraDailyTaskOp")
game.advance(1)
game.shot("daily_tasks_up")
pictured_as_its_own("ActivityExtraDailyTaskOp")
game.tap("ActivityExtraDailyTaskOp/btnHelp")
game.wait_panel("HelpInfoPanel")
assert(game.text("HelpInfoPanel/txtContent") == "Daily tasks also give Festival Charms.")
game.shot("activity_help")
game.tap("HelpInfoPanel/Button")
game.wait_gone("HelpInfoPanel/Button")

-- An activity that has ended keeps its page until the list is next drawn, and its way onwards tells why it is shut.
screen:JumpOpration(FOX_DANCE)
game.wait_panel("ActivityBaseChildPanel")
pictured_as_its_own("ActivityBaseChildPanel")
local running = store.operationList
local ids = running.Operations
for index, id in ipairs(ids) do
  if id == FOX_DANCE then table.remove(ids, index) break end
end
running.Operations = ids
store.operationList = running
assert(not vorda.ActivityHelper.IsActivityOpen(FOX_DANCE), "the fox dance has ended")
game.tap("ActivityBaseChildPanel/m_btnGoto1")
game.close_toast(vorda.I18n.Instance():__("activity_locked"), "lock_tip")
assert(game.find("ActivityPanel"), "the screen stays")

-- On a wide screen.
game.resize(2160, 1080)
game.tap("ActivityPanel/btnClose")
game.wait_gone("ActivityPanel")
game.tap("HonJinPanel/btnActivity")
screen = game.wait_panel("ActivityPanel")
game.advance(1)
game.shot("wide_sign_in")
screen:JumpOpration(FESTIVAL)
game.wait_panel("ActivityTaskPanel")
game.advance(1)
game.shot("wide_tasks")
tasks_clear_of_their_scroll_bar("2160x1080")
-- The task page says what its activity is, on a plate as tall as its description, the second line of a long one too.
local function about_fits(page, name)
  assert(game.text(page .. "/about/txtTitle") == name, game.text(page .. "/about/txtTitle"))
  assert(game.text(page .. "/about/txtDes") ~= "", name .. " says what it is")
  local description = game.find(page .. "/about/txtDes")
  local label, plate = description:GetComponent("Text"), game.find(page .. "/about")
  assert(label:RenderedSize().y <= label:GetRectTransform():Size().y + 0.5
    and game.inside(game.bounds(description), game.bounds(plate)), name .. "'s description runs out of its plate")
end
about_fits("ActivityTaskPanel", "Lantern Festival")
-- The other pages leave the name to their pictures and the list's entry.
local function shows(page, words)
  local function walk(transform)
    local shown = transform:GetGameObject()
    if not shown:IsActiveInHierarchy() then return false end
    local label = shown:GetComponent("Text")
    if label and label:GetText() == words then return true end
    for index = 0, transform:ChildCount() - 1 do
      if walk(transform:Child(index)) then return true end
    end
    return false
  end
  return walk(game.find(page):GetTransform())
end
for _, page in ipairs({{FESTIVAL_STAGES, "ActivityMultiPagePanel", "multi_page", "The Festival Stages"},
                       {SEVEN_LANTERNS, "WeeklySignPanel", "weekly"},
                       {FOX_DANCE, "ActivityBaseChildPanel", "fox_dance", "The Fox Dance"},
                       {BUSY_SEASON, "ActivityExtraDailyTaskOp", "daily_tasks_up", "Busy Season"},
                       {ERRANDS, "ActivityEventPvpOp", "pictures_page", "Festival Errands"},
                       {NIGHT_MARKET, "ActivityHiddenTreasureOp", "treasure_page", "Night Market"}}) do
  screen:JumpOpration(page[1])
  game.wait_panel(page[2])
  game.advance(1)
  game.shot("wide_" .. page[3])
  if page[2] ~= "WeeklySignPanel" then pictured_as_its_own(page[2]) end
  if page[4] then assert(not shows(page[2], page[4]), page[2] .. " writes the name of " .. page[4]) end
end
-- A page has no way out of its own: the back key leaves by the screen's.
game.key("Escape")
game.wait_gone("ActivityPanel")
game.advance(2)
game.shot("wide_hub")
