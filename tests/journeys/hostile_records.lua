-- A broken server's record of the player, as her login brings it: a card of an id no table knows, cards with one
-- instance id, levels and stars below nothing and beyond any table, weapons' enhance levels so too, a weapon worn that
-- is not hers, a lineup of cards she does not have, items of unknown ids and of counts below nothing, no cards at all,
-- stays in the hot spring of an unknown heroine, of no place and of one place twice, and mails with one id, empty texts
-- and attachments of no known item. Each is kept in turn in place of her own, and the game signs in on it and opens the
-- heroines, a heroine's window, the bag, the mailbox and a stage's lineup, the hot spring for its stays and a weapon's
-- view for its levels: nothing crashes, every screen opens and closes, and shows what the store holds.
local game = require("journey")
game.log_in("veteran")
game.go_home()
game.close_greetings()

local INT_MAX, INT_MIN = 2147483647, -2147483648
local ui = vorda.CBGameUIManager.Instance
local own = vorda.Journey.StoredAccount()
local own_mails = vorda.Journey.StoredBesideAccount().mails

--- Opens a screen from the hub, lets it settle, and closes it with the back key.
local function visit(button, panel, inside)
  game.tap("HonJinPanel/" .. button)
  local opened = game.wait_panel(panel)
  game.advance(1)
  if inside then inside(opened) end
  game.key("Escape")
  game.wait_gone(panel)
end

local function tour(name)
  visit("btnCard", "HeroListPanel", function(list)
    if list.gridCard:GetItem(0) then
      game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
      game.wait_panel("GrowRoadDetailPanel")
      game.advance(1)
      game.shot(name .. "_card")
      game.key("Escape")
      game.wait_gone("GrowRoadDetailPanel")
    end
  end)
  visit("btnBag", "BackPackPanel")
  visit("btnMail", "MailPanel", function() game.shot(name .. "_mail") end)
  local map = game.open_chapter(0)
  game.tap(map.gridStage:GetItem(0).btnFolder:Source())
  game.advance(0.5)
  -- Without stamina the stage only says so.
  game.tap("BattleMapPanel/btnLineup")
  game.wait(function() return ui():GetPanel("LineupPanel") or ui():GetPanel("DialogPanel") end, "the lineup")
  game.advance(1)
  game.shot(name .. "_lineup")
  if ui():GetPanel("DialogPanel") then
    game.tap("DialogPanel/btnCancel")
    game.wait_gone("DialogPanel")
  else
    game.key("Escape")
    game.wait_gone("LineupPanel")
  end
  -- The chapter map goes back to its chapters, and then to the hub.
  game.wait(function()
    if not ui():GetPanel("BattleMapPanel") then return true end
    if game.find("BattleMapPanel/btnBack") then game.tap("BattleMapPanel/btnBack") end
    game.advance(1)
  end, "the hub again")
  game.wait_panel("HonJinPanel")
  game.expect_not_stuck()
end

local function copy(list)
  local copied = {}
  for index, value in ipairs(list) do copied[index] = value end
  return copied
end

local CASES = {
  {"unknown_card", function(player)
    local cards = player.Cards
    cards[#cards + 1] = cards[1]
    cards[#cards].CardID, cards[#cards].CardUID = 999999, 99999
    player.Cards = cards
  end},
  {"repeated_card_ids", function(player)
    local cards = player.Cards
    cards[2].CardUID = cards[1].CardUID
    player.Cards = cards
  end},
  {"levels_and_stars_out_of_range", function(player)
    local cards = player.Cards
    cards[1].CardLevel, cards[1].CardStar, cards[1].CardExp = INT_MAX, INT_MAX, -1
    cards[2].CardLevel, cards[2].CardStar = INT_MIN, -5
    cards[3].CardLevel, cards[3].CardStar = 0, 0
    player.Cards = cards
  end},
  {"weapon_levels_out_of_range", function(player)
    local equips = player.Equips
    local levels = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-1, -1}}
    for index, equip in ipairs(equips) do
      local level = levels[(index - 1) % #levels + 1]
      equip.EquipLevel, equip.EquipExp, equip.SoulLevel, equip.SkillLevel = level[1], level[2], level[1], level[2]
    end
    player.Equips = equips
  end, function(name)
    -- Her weapon's view shows its attack at that level.
    visit("btnCard", "HeroListPanel", function(list)
      game.tap(list.gridCard:GetItem(0).imgRarity:GetGameObject())
      game.wait_panel("GrowRoadDetailPanel")
      game.tap("GrowRoadDetailPanel/tab3")
      game.wait_panel("CardWeapon")
      game.advance(1)
      game.shot(name .. "_weapon")
      game.key("Escape")
      game.wait_gone("GrowRoadDetailPanel")
    end)
  end},
  {"weapon_not_hers", function(player)
    local cards = player.Cards
    cards[1].CardEquip = {424242}
    player.Cards = cards
  end},
  {"lineup_of_cards_she_lacks", function(player)
    local lineups = player.Lineup
    for _, lineup in ipairs(lineups) do
      lineup.CardUID = {77777, 77777, -1}
      lineup.LeadID = 88888
      lineup.AssistCardUID = {99999}
    end
    player.Lineup = lineups
  end},
  {"unknown_and_negative_items", function(player)
    local items = player.Items
    items[#items + 1] = items[1]
    items[#items].ItemID, items[#items].Count = 987654, 5
    for index = 1, #items - 1 do items[index].Count = -items[index].Count - 1 end
    player.Items = items
  end},
  {"no_cards", function(player) player.Cards = {} end},
  {"empty_texts", function(player) player.UserName, player.Sign = "", "" end},
  {"spa_stays_out_of_place", function(player)
    local heroine = player.Cards[1].CardID
    local hangs = player.Hangs
    hangs.HangDatas = {
      {HeroID = 999999, Pos = 1201, HangStartTime = 0, MaxHangTime = -1},
      {HeroID = heroine, Pos = -7, HangStartTime = 4102444800, MaxHangTime = INT_MAX},
      {HeroID = heroine, Pos = 1202, HangStartTime = -1, MaxHangTime = 0},
      {HeroID = heroine, Pos = 1202, HangStartTime = 1, MaxHangTime = 60},
    }
    player.Hangs = hangs
  end, function(name)
    game.tap("HonJinPanel/btnZones")
    game.wait_panel("HonjinMapPanel")
    game.tap("HonjinMapPanel/btnSpa")
    game.wait_panel("SpaPanel", 30)
    game.arrive("the hot spring")
    game.advance(2)
    game.shot(name .. "_spa")
    game.expect_not_stuck()
    -- The next case starts the game again.
  end},
}

local MAIL_CASES = {
  {"mails_with_one_id", function(mails)
    for _, mail in ipairs(mails) do mail.MailID = 1 end
    return mails
  end},
  {"mails_of_empty_texts_and_unknown_items", function(mails)
    for _, mail in ipairs(mails) do
      mail.Title, mail.Body, mail.Url = "", "", ""
      local attachments = mail.Attachment
      for _, attachment in ipairs(attachments) do attachment.ItemID, attachment.ItemCnt = 987654, -3 end
      mail.Attachment = attachments
    end
    return mails
  end},
}

--- Takes the items of every mail, by a tap on the mailbox's button, and taps away what shows.
local function collect_all()
  visit("btnMail", "MailPanel", function()
    game.tap("MailPanel/btnRewardAll")
    game.advance(1)
    if game.find("DialogTogglePanel/btnOk") then game.tap("DialogTogglePanel/btnOk") end
    game.advance(1)
    while ui():GetPanel("RewardPanel") do
      game.tap("RewardPanel/btnOk")
      game.advance(1)
    end
    game.advance(1)
  end)
end

local function play(name, keep, extra)
  print("Hostile record: " .. name)
  keep()
  game.restart()
  game.log_in("veteran")
  game.go_home()
  game.close_greetings()
  tour(name)
  if name:find("^mails") then collect_all() end
  if extra then extra(name) end
  vorda.Journey.StoreAccount(own)
  vorda.Journey.StoreMails(own_mails)
end

for _, case in ipairs(CASES) do
  play(case[1], function()
    local player = vorda.Journey.StoredAccount()
    case[2](player)
    vorda.Journey.StoreAccount(player)
  end, case[3])
end
for _, case in ipairs(MAIL_CASES) do
  play(case[1], function() vorda.Journey.StoreMails(case[2](copy(vorda.Journey.StoredBesideAccount().mails))) end)
end
