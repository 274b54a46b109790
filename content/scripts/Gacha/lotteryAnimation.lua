-- The reveal on LotteryGetPanel, as the global `LotteryAnimation`: the opening light while the draw is asked for, each
-- guest who arrives with her portrait, her card and her first words, and at the end the grid of all that was drawn.
-- A single draw, and a card gained elsewhere, present every card; a ten-draw presents those that are new or SR and
-- better, and the rest wait in the grid. A card tapped in the grid is presented again. A guest whom the player had
-- before is marked as another copy of her card, in her presentation and in the grid.

local LotteryAnimation = {}

local OPENING_SECONDS = 1.2
local PRESENTED_RARITY = 3 -- SR

-- The reveal that is open: its panel, the cards still to present, and whether the grid is up.
local current = nil

--- A part of the panel by its path, shown or not.
local function find(panel, path)
  return panel:Source():GetTransform():Find("UICanvas/" .. path):GetGameObject()
end

local function onTap(panel, name, action)
  local button = find(panel, name):GetComponent("Button")
  button.onClick:Clear()
  button.onClick:Add(action)
end

local function play(panel, clip)
  panel:Source():GetComponent("Animator"):Play(clip)
end

-- The share button goes with the grid, where the panel shows it once sharing is open.
local function showOnly(panel, shown)
  for _, name in ipairs({"opening", "chouka", "finish", "btnShare", "btnSkip"}) do
    find(panel, name):SetActive(shown[name] == true)
  end
end

--- The card's painting behind her detail.
local function showPortrait(panel, card)
  local series = card:defaultSeriesConfig()
  local sprite = series and vorda.UtilGame.LoadAtlasSprite(panel.lihui, "UIMain/Img/Bg/growroad/" .. series.name)
  if not sprite then return end
  panel.lihui:SetTexture(sprite.texture)
  panel.lihui:SetUvRect(sprite.uv)
end

--- Her first line: the first of her card's dialogues that has a text.
local function firstWords(card)
  for _, id in ipairs(card.dlgid) do
    local dialog = vorda.DialogConfig._():GetData(id)
    if dialog and dialog:Text() ~= "" then return dialog:Text() end
  end
  return ""
end

--- A guest: her card, and whether she is new to the collection; one whom the player had before comes as another copy
--- of her card, and the reveal says so.
local function present(panel, guest)
  panel:LoadCard(guest.card)
  showPortrait(panel, guest.card)
  panel.txtDlgCOnent:SetText(firstWords(guest.card))
  find(panel, "chouka/Dlg/copyNote"):SetActive(not guest.new)
  showOnly(panel, {chouka = true, btnSkip = true})
  play(panel, "arrive")
end

--- The guests of the result, in its order: each card that the panel prepared with the new flag of its entry.
local function guests(panel)
  local list, entries, at = {}, panel._itemList.LotteryDatas, 1
  for _, card in ipairs(panel.cardConfigList) do
    while entries[at] and entries[at].ItemID ~= card.CardId do at = at + 1 end
    local entry = entries[at]
    at = at + 1
    list[#list + 1] = {card = card, new = entry == nil or entry.NewFlag}
  end
  return list
end

--- Where a single card's grid stands: alone, as her detail is hidden by then, at the middle of where the ten stand.
local SINGLE_GRID = {x = -90, y = 29, z = 0}

--- The grid alone, a single card as the ten are: each has been presented, and a tap presents her again, whose skip
--- returns here.
local function finish(panel)
  current.queue = {}
  current.finished = true
  showOnly(panel, {finish = true})
  panel.gridPos2 = SINGLE_GRID
  panel:FinishAnimator()
  play(panel, "finish")
end

local function presentNext(panel)
  if current.finished then return finish(panel) end
  local guest = table.remove(current.queue, 1)
  if guest then return present(panel, guest) end
  finish(panel)
end

local function begin(panel, queue)
  current = {panel = panel, queue = queue, finished = false, guests = current and current.guests}
  onTap(panel, "chouka/btnNext", function() presentNext(panel) end)
  onTap(panel, "btnSkip", function() finish(panel) end)
  onTap(panel, "finish/btnOK", function() panel:Close() end)
  onTap(panel, "btnShare", function() vorda.SharePanel.Show(vorda.SharePanel.ShareType.Lottery) end)
  presentNext(panel)
end

--- The opening of a draw. The request goes once the light has grown; the reveal waits for the answer in `start`.
function LotteryAnimation.onReady(panel, send)
  current = {panel = panel, queue = {}, finished = false}
  showOnly(panel, {opening = true})
  play(panel, "opening")
  vorda.Tweens.DelayedCall(OPENING_SECONDS, function()
    if isAlive(panel) then send() end
  end)
end

--- A draw's result, prepared by the panel.
function LotteryAnimation.start(panel)
  local queue = {}
  current = {panel = panel, guests = guests(panel)}
  for _, guest in ipairs(current.guests) do
    if not panel.isTen or guest.new or guest.card.Rarity >= PRESENTED_RARITY then table.insert(queue, guest) end
  end
  begin(panel, queue)
end

--- A card gained outside a draw.
function LotteryAnimation.startPlayNewCard(panel)
  current = {panel = panel, guests = guests(panel)}
  begin(panel, current.guests)
end

--- A card tapped in the grid: presented again, and the next tap returns to the grid. She is another copy when no
--- guest of hers in this result is new.
function LotteryAnimation.showCardProp(card)
  if not (current and isAlive(current.panel) and card) then return end
  local new = false
  for _, guest in ipairs(current.guests or {}) do new = new or (guest.card.CardId == card.CardId and guest.new) end
  present(current.panel, {card = card, new = new})
end

function LotteryAnimation.close(panel)
  if current and current.panel == panel then current = nil end
end

return LotteryAnimation
