-- Requests that spend or grant, each with the stand-in killed once it has kept the request and before it answers, and
-- started again on the same data: the game reconnects and sends the request again, and the stand-in answers it from
-- what it kept. Nothing is spent or granted twice, the player sees what she gained once, and the store matches the
-- account.
local game = require("journey")
game.allow_error("PlayerNetWork.onDisconnect")
game.allow_error("Sock.Receive ==== 0")
game.allow_error("engine::SocketError")
game.log_in("veteran")
game.go_home()
game.server.crash_after_keeping(true)

local MOON_TICKET = 10101
local MANUAL_ENTRY = 1008
local store = vorda.PlayerResources.Instance()
local ui = vorda.CBGameUIManager.Instance()

--- Waits, through the stand-in's death and restart, until the game is back with nothing awaited.
local function wait_back(crashes)
  game.wait(function() return game.server.crashes() > crashes end, "the stand-in to die")
  game.wait(function() return store._hasLogin and not ui:GetPanel("PlayerNetWorkBusying") end, "the game to be back", 60)
end

--- A draw from the moon pool, through its reveal; gives the cards drawn.
local function draw(button)
  local crashes = game.server.crashes()
  game.tap("LotteryPanel/banner/draws/" .. button)
  wait_back(crashes)
  local reveal = game.wait_panel("LotteryGetPanel")
  game.wait_for("LotteryGetPanel/chouka/btnNext")
  return game.finish_draw(reveal, {[MOON_TICKET] = button == "one/btnOne" and 1 or 10})
end

game.open_moon_pool()

for _, button in ipairs({"one/btnOne", "ten/btnTen"}) do
  local before = game.holdings()
  local gained = draw(button)
  game.expect_changed(before, gained)
  game.expect_store_to_match_account()
end

-- A draw whose reconnect's login is refused once, as a server that lost its sessions in the crash would refuse it:
-- the game logs in anew, sends the draw again, and is answered from what was kept.
game.expect_error("ClientCmds.LoginFailed, errorCode=7")
game.server.refuse_login(7, 1)
local before_refusal = game.holdings()
game.expect_changed(before_refusal, draw("one/btnOne"))
game.expect_store_to_match_account()
game.tap("LotteryPanel/btnBack")
game.wait_gone("LotteryPanel")

-- A purchase for diamonds.
local entry = vorda.StoreConfig._():GetData(MANUAL_ENTRY)
local before = game.holdings()
local answered
local crashes = game.server.crashes()
vorda.UtilGame.StoreConfirm(entry, 2, function(_, result) answered = result end, false)
game.wait_panel("ReconfirmPanel")
game.tap("ReconfirmPanel/btnOk")
wait_back(crashes)
game.wait(function() return answered end, "the purchase's answer")
assert(answered == vorda.ErrCode.SUCCESS, "the purchase answered " .. tostring(answered))
game.expect_changed(before, {[entry.itemId] = 2 * entry.itemCount, [1] = -2 * entry:currencyCount()})

game.wait_panel("RewardPanel")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")

-- A mail read: the mailbox, still open across the reconnect, shows it read.
game.tap("HonJinPanel/btnMail")
local box = game.wait_panel("MailPanel")
game.advance(1)
local unread
for index, cell in ipairs(box.gridMail:GetItemList()) do
  if cell:HasData() and not cell:Data().data.ReadFlag then unread = index break end
end
assert(unread, "an unread mail")
local read_id = box.gridMail:GetItemList()[unread]:Data().data.MailID
crashes = game.server.crashes()
game.tap(box.gridMail:GetItemList()[unread].btn:Source())
wait_back(crashes)
game.wait(function() return store.mailDic[read_id].data.ReadFlag end, "the mail to be read")
game.advance(0.5)
local shown
for _, cell in ipairs(box.gridMail:GetItemList()) do
  if cell:HasData() and cell:Data().data.MailID == read_id then shown = cell end
end
assert(shown and shown.imgRead:GetGameObject():IsActiveSelf(), "the read mail shows it read")
game.tap("MailPanel/btnBack")
game.wait_gone("MailPanel")

-- A card locked: her window, still open across the reconnect, shows her locked.
game.tap("HonJinPanel/btnCard")
local list = game.wait_panel("HeroListPanel")
game.advance(0.5)
game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
local window = game.wait_panel("GrowRoadDetailPanel")
game.advance(1)
local locked_id, was_locked = window:card().instanceID, window:card().IsLock
crashes = game.server.crashes()
game.tap("GrowRoadDetailPanel/btnLock")
wait_back(crashes)
game.wait(function() return store:GetCard(locked_id).IsLock ~= was_locked end, "the lock to change")
game.advance(0.5)
assert(window:card().IsLock ~= was_locked, "the window shows her lock as it is")
game.shot("card_locked_through_a_crash")

--- Waits until the request of that code is answered; a reconnect's login can bring what it changed before the answer.
local function wait_answer(code, what)
  local net = vorda.PlayerNetWork.Instance()
  game.wait(function() return not net:IsOpCodeUnAcked(code) and not ui:GetPanel("PlayerNetWorkBusying") end, what, 30)
end

-- A star step, through the stand-in's death with her login refused after it, and with another device signing in to
-- her account: the step is taken once, and paid for once.
local CARD_STAR_UPGRADE = 11001
game.tap("GrowRoadDetailPanel/tab2")
game.wait_panel("CardStarUp")
game.advance(0.5)
for _, after_crash in ipairs({"refused_login", "another_device"}) do
  local climber
  for index, card in ipairs(window:Cards()) do
    if card:CanStarUp() then climber = index - 1 break end
  end
  assert(climber, "a card that can take a step")
  window:Fresh(window:Cards(), climber, nil)
  game.advance(0.5)
  local id = window:card().instanceID
  local steps = store:GetCard(id).StarLevel
  local cost = store:GetCard(id):GetCardStarUpgrade(steps)
  local paid = {}
  if cost.gold then paid[cost.gold.ItemID] = -cost.gold.Count end
  for _, item in ipairs(cost.itemList) do paid[item.ItemID] = (paid[item.ItemID] or 0) - item.Count end
  game.server.crash_after_keeping(true, after_crash)
  local before = game.holdings()
  crashes = game.server.crashes()
  game.tap("CardStarUp/btnOk")
  wait_back(crashes)
  wait_answer(CARD_STAR_UPGRADE, "the star step's answer")
  assert(store:GetCard(id).StarLevel == steps + 1,
         "after " .. after_crash .. " the step took her from " .. steps .. " to " .. store:GetCard(id).StarLevel .. " stars")
  game.expect_changed(before, paid)
  game.expect_store_to_match_account()
  game.wait(function()
    if not ui:GetPanel("CardStarUpDisplay") then return not game.find("CardStarUp/starupPropTip") end
    if game.find("CardStarUpDisplay/btnBlank") then game.tap("CardStarUpDisplay/btnBlank") end
    game.advance(0.5)
  end, "the step's show to end", 30)
end
game.server.crash_after_keeping(true)

-- A skill advance: the result that follows the answer shows her block skill risen, though the reconnect's login brought
-- her card anew before it.
window:Fresh(window:Cards(), 0, nil)
game.advance(0.5)
local advanced, square, squareLevel = game.open_skill_upgrade(window)
crashes = game.server.crashes()
game.tap("CardSkillUpgrade/btnAdvance")
wait_back(crashes)
game.wait_panel("CardSkillUp")
assert(store:GetCard(advanced):GetSkillLevel(square) == squareLevel + 1, "her block skill rose once")
assert(game.find("CardSkillUp/txt_success"), "the result shows her skills risen")
game.shot("skill_advance_through_a_crash")
game.tap("CardSkillUp/btn_close")
game.wait_gone("CardSkillUp")
game.expect_store_to_match_account()

-- A star chest of the first chapter: the map, still open across the reconnect, shows it taken.
game.go_home()
game.tap("HonJinPanel/btnBattle")
local map = game.wait_panel("BattleMapPanel")
game.advance(1.5)
game.tap(map.gridChapter:GetItem(0).btn:Source())
game.advance(1)
local chest = map.rewardList:Item(0)
assert(chest.reward.state == vorda.RewardState.CanGet, "the first chest can be opened")
crashes = game.server.crashes()
game.tap(chest.btnClick:Source())
wait_back(crashes)
game.wait_panel("RewardPanel")
game.wait(function() return chest.reward.state == vorda.RewardState.Got end, "the chest to be shown taken")
game.tap("RewardPanel/btnOk")
game.wait_gone("RewardPanel")
game.advance(0.5)
game.shot("chest_taken_through_a_crash")

-- A heroine leaves the hot spring: the reconnect's login no longer holds her stay when her leaving is answered, and
-- her story and the card that sums up her stay show all the same, with the favor that she gained once.
local MIO, BATH = 3, 1201
local spa = vorda.SpaMgr.Instance()
game.go_home()
game.advance(1)
game.tap("HonJinPanel/btnZones")
game.wait_panel("HonjinMapPanel")
game.tap("HonjinMapPanel/btnSpa")
game.wait_panel("SpaPanel", 30)
game.arrive("the hot spring")
crashes = game.server.crashes()
spa:Hang(MIO, vorda.CardHangOP.HangOP_Start, BATH)
wait_back(crashes)
game.wait(function() return spa.dicSlotSDAgent[BATH] end, "her chibi in the water")
game.advance(20 * 60)
local chibi = spa.dicSlotSDAgent[BATH]
local feet = chibi:GetTransform():Position()
local body = vorda.HonJinManager._:ControllerCamera():WorldToScreenPoint(
  {feet.x, feet.y + chibi.peakheightoffset.y * 0.5, feet.z})
game.tap({body.x, body.y})
game.wait_for("SpaChoosePanel/exittop")
-- The blur behind her way out lets the screens take touches again a frame or two after the tap.
game.wait(function() return pcall(vorda.Journey.PointOn, game.find("SpaChoosePanel/exittop/exitButton")) end, "the way out")
game.tap("SpaChoosePanel/exittop/exitButton")
game.wait_for("SpaChoosePanel/spachuyu")
local gain = game.text("SpaChoosePanel/spachuyu/dialog/gains/lineFavor/favorvalueadd")
local favor = store:GetHero(MIO).FavorLevel * 1000 + store:GetHero(MIO).FavorNum
crashes = game.server.crashes()
game.tap("SpaChoosePanel/spachuyu/dialog/spachuyuok")
wait_back(crashes)
game.wait_panel("StoryPanel")
game.read_story()
game.wait_panel("CommitPanel")
game.advance(1)
game.shot("spa_stay_through_a_crash")
assert(game.text("CommitPanel/dialog/lines/lineFavor/txtFavor") == gain, "the card shows " ..
  game.text("CommitPanel/dialog/lines/lineFavor/txtFavor") .. " where the preview gave " .. gain)
assert(not spa:SlotAt(BATH), "her bath is free")
local mio = store:GetHero(MIO)
assert(mio.FavorLevel * 1000 + mio.FavorNum > favor, "her favor rose")
game.tap("CommitPanel/dialog/btnOk")
game.wait_gone("CommitPanel")
game.wait(function() return not ui:GetPanel("FavorUpPanel") end, "the favor level's notice", 30)
game.wait(function()
  if not ui:GetPanel("PaintingPanel") then return true end
  if game.find("PaintingPanel/btnBack") then game.tap("PaintingPanel/btnBack") end
  game.advance(0.5)
end, "her portrait to close", 30)

-- A first step on the far shore: the screen, still open across the reconnect, follows the layer that the login brought
-- anew, and the team lands on the fork, whose story plays. The stamina is spent once.
game.tap("SpaPanel/btnBack")
game.wait_panel("HonJinPanel", 30)
game.arrive("the way out")
game.advance(1)
game.open_chapter(0)
game.tap("BattleMapPanel/btnBack")
game.advance(1)
game.tap("BattleMapPanel/btnTokoyo")
game.wait_panel("TokoyoPlaysPanel")
game.tap("TokoyoPlaysPanel/btnDaily")
game.wait_panel("PlayTokoyoSelect")
game.advance(1)
game.tap("PlayTokoyoSelect/btnEnter")
local shore = game.wait_panel("PlayTokoyoPanel")
game.advance(1)
game.tap(shore.gridTeam:Item(0).imgRarity:Source())
local lineup = game.wait_panel("LineupPanel")
game.advance(0.5)
for position = 0, 2 do
  game.tap(lineup.teamPositionList:Item(position).transCard:Source())
  local cards = game.wait_panel("HeroListPanel")
  game.advance(0.5)
  crashes = game.server.crashes()
  game.tap(cards.gridCard:GetItem(position).imgRarity:GetGameObject())
  wait_back(crashes)
  game.wait(function() return not ui:GetPanel("HeroListPanel") end, "the list to close")
end
game.tap("LineupPanel/btnReady")
game.wait(function() return not ui:GetPanel("LineupPanel") end, "the lineup to close")
game.advance(1)
local stamina = store.Stamina
game.tap("PlayTokoyoPanel/btnExplore")
game.wait_panel("DialogPanel")
crashes = game.server.crashes()
game.tap("DialogPanel/btnOk")
wait_back(crashes)
game.wait_panel("PlayTokoyoCross")
game.wait_gone("PlayTokoyoCross", 30)
assert(store.tokoyoDic[1].CurPoint.NodeName == "crossroad", store.tokoyoDic[1].CurPoint.NodeName)
game.wait_panel("StoryPanel", 20)
game.read_story()
assert(store.Stamina == stamina - 5, "the step cost " .. (stamina - store.Stamina))
game.shot("far_shore_step_through_a_crash")

-- An arena fight, with the stand-in dying at its start and at its end. With another device signing in meanwhile, the
-- game comes back to each answer; with her login refused, it logs in anew for the start, and at the end, where a new
-- login would not take the battle up again, it says that her session has ended and she signs in again. Either way one
-- ticket is spent, and the win's score and coins are hers once.
local GET_PVP_TARGET = 11038
local TICKET, SCORE, ARENA_COINS = 7, 6, 11
local WON = {[TICKET] = -1, [SCORE] = 30, [ARENA_COINS] = 20}
game.go_home()
game.arrive("the home base")
game.advance(1)
game.tap("HonJinPanel/btnBattle")
game.wait_panel("BattleMapPanel")
game.advance(1.5)
for _, after_crash in ipairs({"another_device", "refused_login"}) do
  -- The arena's first opening makes her opponents, and the stand-in keeps that too.
  game.server.crash_after_keeping(false)
  game.tap("BattleMapPanel/btnPVP")
  local arena = game.wait_panel("PVPPanel")
  game.wait(function() return arena.EnemyPart:GetGameObject():IsActiveSelf() end, "the opponents")
  wait_answer(GET_PVP_TARGET, "the offer's answer")
  game.advance(0.5)
  game.server.crash_after_keeping(true, after_crash)
  local before = game.holdings()
  crashes = game.server.crashes()
  game.tap("PVPPanel/btnReady")
  wait_back(crashes)
  game.wait_panel("BattlePanel", 30)
  game.wait(function() return not ui:GetPanel("StageLoadingPanel") end, "the loading screen to leave the battle")
  crashes = game.server.crashes()
  game.cast_until_over()
  game.wait(function() return game.server.crashes() > crashes end, "the stand-in to die at the fight's end")
  if after_crash == "refused_login" then
    game.wait(function() return game.find("PlayerNetWorkPanel/btnOk") end, "the word that her session has ended", 60)
    assert(game.text("PlayerNetWorkPanel/txtContent") == "Your session has ended. Please sign in again.",
           game.text("PlayerNetWorkPanel/txtContent"))
    game.tap("PlayerNetWorkPanel/btnOk")
    game.wait_panel("LoginPanel")
    game.log_in("veteran")
    -- A new session has a store and screens of its own.
    store, ui = vorda.PlayerResources.Instance(), vorda.CBGameUIManager.Instance()
    game.go_home()
  else
    game.wait(function() return store._hasLogin and not ui:GetPanel("PlayerNetWorkBusying") end, "the game to be back", 60)
    game.wait_panel("PVPFinishPanel", 30)
    game.wait_for("PVPFinishPanel/anyClick", 20)
    game.advance(1)
    game.shot("arena_fight_through_a_crash")
    assert(game.text("PVPFinishPanel/gradeLevelUpAdd") == "+30", game.text("PVPFinishPanel/gradeLevelUpAdd"))
    game.tap("PVPFinishPanel/anyClick")
    game.wait_for("FinishPanel/accounts/ButtonGroup/backHome", 30)
    game.advance(0.5)
    while game.close_result_notice() do game.advance(0.5) end
    game.tap("FinishPanel/accounts/ButtonGroup/backHome")
    game.wait_panel("PVPPanel", 30)
    game.wait(vorda.SwitchSceneHelper.IsDisposed, "the way back's end")
    game.tap("PVPPanel/btnBack")
    game.wait_panel("BattleMapPanel")
    game.advance(1)
  end
  game.expect_changed(before, WON)
  game.expect_store_to_match_account()
end
game.server.crash_after_keeping(true)

game.server.crash_after_keeping(false)
print("the stand-in died " .. game.server.crashes() .. " times")
game.expect_store_to_match_account()
