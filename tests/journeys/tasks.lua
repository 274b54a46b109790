-- The day's rounds of a new player: the check-in that greets her in the home base, and a task claimed in each of the
-- daily tasks, the achievements and the newbie tasks; a refused claim says why and gives nothing.
local game = require("journey")
game.log_in("rookie")
-- The loading after the sign-in brings her into the home base, as it does every player.
vorda.MainLoadingPanel.Show()

local store = vorda.PlayerResources.Instance()

-- The check-in greets her: its rewards come with the opening, and only then does OK close it.
local checkin = game.wait_panel("DailyCheckinPanel")
assert(checkin.data.TotalDays == 1, "her first day")
-- Whichever greeting is drawn, and the plain count, the first day reads in the singular, and her wishes count days.
local function T(key) return vorda.I18n.Instance():__(key) end
for _, key in ipairs({"DailyCheckin_TotalDay", "akari_wish_1", "akari_wish_2", "yuna_wish_1", "yuna_wish_2", "mio_wish_1",
    "mio_wish_2", "kaede_wish_1", "kaede_wish_2", "shion_wish_1", "shion_wish_2", "rin_wish_1", "rin_wish_2"}) do
  local line = T(key):gsub("{0}", "1")
  assert(line ~= key and not line:find("%f[%d]1 %a+s%f[%A]"), line)
  assert(key == "DailyCheckin_TotalDay" or line:find("%f[%a][Dd]ay 1%f[%D]"), "a wish that counts no day: " .. line)
end
game.wait_panel("RewardPanel")
game.shot("checkin_rewards")
-- Before her seventh day, the rewards are the day's one gift that the check-in shows.
assert(game.find("RewardPanel/girdItem"):GetComponent("GridList"):DataCount() == 1 and #checkin.data.ItemID == 1, "rewards besides the day's gift")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.advance(1)
game.shot("checkin")
assert(not store.DailyCheckinToday, "the day is checked in")
game.tap("DailyCheckinPanel/btnSupriseGiftPack")
game.wait_for("DailyCheckinPanel/detailGitf")
assert(game.text("DailyCheckinPanel/detailGitf/txtItem1Count") == "x100")
game.shot("checkin_pack")
game.tap({60, 60})
game.wait_gone("DailyCheckinPanel/detailGitf")
-- The back key closes the pack as a tap beside it does, and the check-in stays.
game.tap("DailyCheckinPanel/btnSupriseGiftPack")
game.wait_for("DailyCheckinPanel/detailGitf")
game.key("Escape")
game.wait_gone("DailyCheckinPanel/detailGitf")
assert(vorda.CBGameUIManager.Instance():GetPanel("DailyCheckinPanel"), "the check-in stays")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("checkin_wide")
game.resize()
game.tap("DailyCheckinPanel/btnOK")
game.wait_gone("DailyCheckinPanel")

-- The home base goes on to its next greetings, today's sign-ins, which she takes and closes.
game.close_greetings()
game.shot("hub")

-- The hub's task button opens the daily tasks; the first is done and waits to be claimed.
local TRAVEL, FIRST_HERO_TASK = 1, 101
local FINISH_DAILY_TASK, HEROTASK_AWARD = vorda.ServerCSCmdsCodes.FINISH_DAILY_TASK, vorda.ServerCSCmdsCodes.HEROTASK_AWARD
game.tap("HonJinPanel/btnTask")
local tasks = game.wait_panel("DailyTaskPanel")
game.advance(0.5)
game.shot("daily_tasks")
local function daily(index) return tasks.gridDaily:GetItemList()[index] end
-- A task under way shows its badge over its button, each clear of the other and within the cell.
local function expect_clear_states(cells, what)
  local checked = 0
  for _, cell in ipairs(cells) do
    local badge, jump = cell.imgAccept, cell.btnJump:Source()
    if badge:GetGameObject():IsActiveInHierarchy() and jump:IsActiveInHierarchy() then
      local card = game.bounds(cell:Source())
      local badge_at, jump_at = game.bounds(badge:GetGameObject()), game.bounds(jump)
      assert(not game.overlap(badge_at, jump_at), what .. ": the badge lies over the button")
      assert(badge_at[2] - jump_at[4] >= 8 * (card[4] - card[2]) / 128, what .. ": the badge touches the button")
      assert(game.inside(badge_at, card) and game.inside(jump_at, card), what .. ": the badge or the button leaves its cell")
      checked = checked + 1
    end
  end
  assert(checked > 0, what .. ": a task under way with a button")
end
-- A task shows how far it has come at every stage, and its in-progress badge only while it is under way; the bar and
-- its count keep clear of the claim button and the done badge. Some are under way beside one that is not. `under_way`
-- tells which a task is, and nil for one locked, which shows neither.
local function expect_progress_at_every_stage(cells, under_way, what)
  local counts = {[true] = 0, [false] = 0}
  for _, cell in ipairs(cells) do
    local going
    if cell:HasData() then going = under_way(cell:Data()) end
    if going ~= nil then
      local id = what .. " " .. cell:Data().config.id
      local bar, count = cell.imgProgress:GetGameObject(), cell.txtProcess:GetGameObject()
      assert(bar:IsActiveInHierarchy() and count:IsActiveInHierarchy(), id .. ": no bar or no count")
      assert(cell.imgAccept:GetGameObject():IsActiveSelf() == going, id .. ": the in-progress badge at the wrong stage")
      for _, badge in ipairs({cell.imgCanFinish:GetGameObject(), cell.imgFinish:GetGameObject()}) do
        if badge:IsActiveInHierarchy() then
          for _, part in ipairs({bar, count}) do
            assert(not game.overlap(game.bounds(part), game.bounds(badge)), id .. ": " .. part:Name() .. " under its badge")
          end
        end
      end
      counts[going] = counts[going] + 1
    end
  end
  assert(counts[true] > 0 and counts[false] > 0, what .. ": tasks under way beside one that is not")
end
local function hero_under_way(task)
  if not task.config.isValid then return nil end
  return task.status == vorda.HeroTaskState.HeroTaskState_None
end
expect_clear_states(tasks.gridDaily:GetItemList(), "daily tasks")
-- A task's goal comes from its row, so its description reads alike for one and for many: no count before a noun.
for _, cell in ipairs(tasks.gridDaily:GetItemList()) do
  local line = game.text(cell.txtDes:GetGameObject())
  assert(line ~= "" and not line:find("%d+ %a"), line)
end
assert(daily(1):Data().config.id == TRAVEL, "the task to claim leads")
local coins = store.Coin

-- A refused claim says why, and gives nothing.
game.server.refuse(FINISH_DAILY_TASK, vorda.ErrCode.ERR_TASK_ID_INVALID)
game.tap(daily(1).btnReceive:Source())
game.close_toast(vorda.I18n.Instance():__("ERR_TASK_ID_INVALID"), "daily_task_refused")
assert(not game.find("RewardPanel"), "no rewards for a refused claim")
game.server.refuse(FINISH_DAILY_TASK, nil)

game.tap(daily(1).btnReceive:Source())
game.wait_panel("RewardPanel")
game.shot("daily_task_reward")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
assert(store.dailyTaskDic[TRAVEL].status == vorda.DailyTaskState.DailyTaskState_Finish, "claimed")
assert(store.Coin == coins + 2000, "its coins")
game.advance(0.5)
game.shot("daily_task_claimed")
-- Its badge says it is done in the colour of every done task, not in that of a task under way.
local function colour(badge) return badge:GetGameObject():GetComponent("Image"):GetColor() end
local done, under_way = colour(daily(1).imgFinish), colour(daily(2).imgAccept)
assert(done.r ~= under_way.r or done.g ~= under_way.g or done.b ~= under_way.b, "a done task looks as one under way")

-- A heroine's task gives a skin, which she may then show.
game.tap("DailyTaskPanel/btnGroup/tabHero")
game.advance(0.5)
game.shot("hero_tasks")
expect_clear_states(tasks.gridHero:GetItemList(), "the heroines' tasks")
expect_progress_at_every_stage(tasks.gridHero:GetItemList(), hero_under_way, "the heroines' tasks")
for _, cell in ipairs(tasks.gridHero:GetItemList()) do
  if cell:HasData() then
    assert(store:GetHero(cell:Data().config.heroID), "a task of heroine " .. cell:Data().config.heroID .. ", who is not hers")
  end
end
-- The list's scroll bar runs beside its tasks, not over their right edges, on a wide screen as on this one.
for _, size in ipairs({{1334, 750}, {2160, 1080}}) do
  game.resize(size[1], size[2])
  game.advance(0.3)
  -- A heroine's tasks are hers once she is: a list that fits shows no bar.
  local bar = game.find("DailyTaskPanel/gridHero/_scrollBar")
  for _, cell in ipairs(bar and tasks.gridHero:GetItemList() or {}) do
    if cell:HasData() and cell:Source():IsActiveInHierarchy() then
      assert(not game.overlap(game.bounds(cell:Source()), game.bounds(bar)),
             "the scroll bar lies over a task at " .. size[1] .. "x" .. size[2])
    end
  end
end
game.resize()
local hero = tasks.gridHero:GetItemList()[1]
local claimed = hero:Data()
assert(claimed.config.id == FIRST_HERO_TASK)
game.tap(hero.btnReceive:Source())
game.wait_for("DailyTaskPanel/rtfmDialog")
game.shot("hero_task_skin")
-- The tip shows as the change goes out; a refusal then shows its text, and her picture stays.
local ui = vorda.CBGameUIManager.Instance()
local function tips_shown()
  local tips = ui:GetPanel("PopTipsPanel")
  return tips and tips:Source():GetTransform():ChildCount() - 1 or 0
end
local SHOWCARD_CHANGE = vorda.ServerCSCmdsCodes.SHOWCARD_CHANGE
game.server.refuse(SHOWCARD_CHANGE, vorda.ErrCode.ERR_INPUT_INVALID)
local tips_before = tips_shown()
game.tap("DailyTaskPanel/rtfmDialog/skinDialog/btnOk")
assert(tips_shown() > tips_before, "the tip as the change goes out")
game.close_toast(vorda.I18n.Instance():__("ERR_INPUT_INVALID"))
assert(store:GetHero(1):CurrentSkinID() ~= 90012, "her picture stays after a refusal")
game.server.refuse(SHOWCARD_CHANGE, nil)
-- The back key leaves the question by its close button, as its cancel does, and not the tasks.
tasks:ShowDialog(claimed)
game.wait_for("DailyTaskPanel/rtfmDialog")
game.key("Escape")
game.wait_gone("DailyTaskPanel/rtfmDialog")
assert(ui:GetPanel("DailyTaskPanel"), "the tasks stay")
tasks:ShowDialog(claimed)
game.wait_for("DailyTaskPanel/rtfmDialog")
game.tap("DailyTaskPanel/rtfmDialog/skinDialog/btnOk")
game.wait_gone("DailyTaskPanel/rtfmDialog")
game.wait(function() return store:GetHero(1):CurrentSkinID() == 90012 end, "the skin shown")
game.wait(function() return tips_shown() > 0 end, "the tip of the skin")
-- The claimed task goes down among the finished, where the wheel brings it into view.
local function in_view(cell)
  return cell:HasData() and cell:Data().config.id == FIRST_HERO_TASK and cell:Source():IsActiveInHierarchy() and
    game.inside(game.bounds(cell:Source()), game.bounds(game.find("DailyTaskPanel/gridHero/Viewport")))
end
game.wait(function()
  for _, cell in ipairs(tasks.gridHero:GetItemList()) do
    if in_view(cell) then return true end
  end
  game.scroll("DailyTaskPanel/gridHero", -1)
  game.advance(0.2)
end, "the claimed task in view", 10)
game.advance(0.5)
game.shot("hero_task_claimed")
expect_progress_at_every_stage(tasks.gridHero:GetItemList(), hero_under_way, "the heroines' tasks")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("hero_tasks_wide")
game.resize()
game.tap("DailyTaskPanel/btnBack")
game.wait_gone("DailyTaskPanel")

-- The achievements: the first group unfolds with its first member, whose first achievement waits to be claimed.
local STAGES_1 = 101
game.tap("HonJinPanel/R/btnAchievement")
local feats = game.wait_panel("AchievementPanel")
game.advance(0.5)
game.shot("achievements")
expect_clear_states(feats.gridAchievement:GetItemList(), "achievements")
local function feat(index) return feats.gridAchievement:GetItemList()[index] end
assert(feat(1):Data().config.id == STAGES_1, "the stages' first feat leads")
game.tap(feat(1).btnReceive:Source())
game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
assert(store.achievementDic[STAGES_1]:status() == vorda.AchievementState.AchievementState_Finish, "claimed")
game.advance(0.5)
game.shot("achievement_claimed")
expect_progress_at_every_stage(feats.gridAchievement:GetItemList(), function(feat)
  return feat:status() == vorda.AchievementState.AchievementState_None
end, "feats")
-- The second group unfolds in place of the first.
game.tap(feats.listGroup.childList[2].btnClass:Source())
game.advance(0.5)
assert(feats.listGroup.selectView == feats.listGroup.childList[2], "the second group is open")
game.shot("achievements_second_group")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("achievements_wide")
game.resize()
game.tap("AchievementPanel/btnBack")
game.wait_gone("AchievementPanel")

-- The newbie tasks: the class with a task to claim is chosen, and claiming it moves the milestones on.
local FIRST_LIGHT, CHAPTER = 1, 2
game.tap("HonJinPanel/R/btnNewbieTask")
local newbie = game.wait_panel("NewbieTaskPanel")
game.advance(0.5)
game.shot("newbie_tasks")
-- The window's bar, its title and its back button show: the object that hears the animation's events draws nothing
-- over them.
assert(not game.find("NewbieTaskPanel/animatorEvent"):GetComponent("Image"), "a blank sheet covers the window's bar")
assert(newbie.selectTask.config.id == FIRST_LIGHT, "the task to claim is shown")
game.tap("NewbieTaskPanel/detail/rtfmState/btnCanFinish")
game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel/btnOk")
game.advance(0.5)
assert(store.newbieTaskDic[FIRST_LIGHT].status == vorda.NewbieTaskState.NewbieTaskState_Finish, "claimed")
-- The next one opens, and since she has cleared the Lantern Road already, it waits to be claimed.
assert(store.newbieTaskDic[CHAPTER].status == vorda.NewbieTaskState.NewbieTaskState_CanFinish, "the next one opens")
assert(game.text("NewbieTaskPanel/milestones/txtFinished") == "1/25")
game.shot("newbie_claimed")
-- A chest not yet open shows what it holds and when it opens, and sends nothing.
game.tap(newbie.awardList:Item(0).btnClick:Source())
game.wait_panel("RewardDialogPanel")
game.shot("newbie_chest")
assert(game.text("RewardDialogPanel/dialog/_txt_reward_dialog_title") == "Rewards", "the chest's dialog has a title")
-- The back key leaves it, as a tap beside it does; it has no close button of its own.
assert(not game.find("RewardDialogPanel/dialog/btnClose"))
game.key("Escape")
game.wait_gone("RewardDialogPanel")
game.tap(newbie.awardList:Item(0).btnClick:Source())
game.wait_panel("RewardDialogPanel")
game.tap({60, 60})
game.wait_gone("RewardDialogPanel")
game.resize(2160, 1080)
game.advance(0.5)
game.shot("newbie_wide")
game.resize()
-- The great prize's note leaves by its close button, which the back key presses, and the first steps stay.
game.tap("NewbieTaskPanel/btnSSR")
game.wait_for("NewbieTaskPanel/btnSSRMask")
game.key("Escape")
game.wait_gone("NewbieTaskPanel/btnSSRMask")
assert(ui:GetPanel("NewbieTaskPanel"), "the first steps stay")
game.tap("NewbieTaskPanel/btnBack")
game.wait_gone("NewbieTaskPanel")
