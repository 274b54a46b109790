-- The reveal on LotteryGetPanel, as the global `LotteryAnimation`: the opening light while the draw is asked for, each
-- guest who arrives with her portrait, her card and her first words, and at the end the grid of all that was drawn.
-- A single draw, and a card gained elsewhere, present every card; a ten-draw presents those that are new or SR and
-- better, and the rest wait in the grid. A card tapped in the grid is presented again.

local LotteryAnimation = {}

local OPENING_SECONDS = 1.2
local PRESENTED_RARITY = 3 -- SR

-- The reveal that is open: its panel, the cards still to present, and whether the grid is up.
local current = nil

--- A part of the panel by its path, shown or not.
local function find(panel, path)
  return panel:Source():GetTransform():Find(path):GetGameObject()
end

local function onTap(panel, name, action)
  local button = find(panel, name):GetComponent("Button")
  button.onClick:Clear()
  button.onClick:Add(action)
end

local function play(panel, clip)
  panel:Source():GetComponent("Animator"):Play(clip)
end

local function showOnly(panel, shown)
  for _, name in ipairs({"opening", "reveal", "finish", "btnSkip"}) do
    find(panel, name):SetActive(shown[name] == true)
  end
end

--- The card's painting behind her detail.
local function showPortrait(panel, card)
  local series = card:defaultSeriesConfig()
  local sprite = series and vorda.UtilGame.LoadAtlasSprite(panel.lihui, "UIMain/Img/Bg/growroad/" .. series.name)
  if not sprite then return end
  panel.lihui:SetSprite(sprite)
end

--- Her first line: the first of her card's dialogues that has a text.
local function firstWords(card)
  for _, id in ipairs(card.dlgid) do
    local dialog = vorda.DialogConfig._():GetData(id)
    if dialog and dialog:Text() ~= "" then return dialog:Text() end
  end
  return ""
end

local function present(panel, card)
  panel:LoadCard(card)
  showPortrait(panel, card)
  panel.txtDlgCOnent:SetText(firstWords(card))
  showOnly(panel, {reveal = true, btnSkip = true})
  play(panel, "arrive")
end

--- The grid alone, a single card as the ten are: each has been presented, and a tap presents her again, whose skip
--- returns here.
local function finish(panel)
  current.queue = {}
  current.finished = true
  showOnly(panel, {finish = true})
  panel:FinishAnimator()
  play(panel, "finish")
end

local function presentNext(panel)
  if current.finished then return finish(panel) end
  local card = table.remove(current.queue, 1)
  if card then return present(panel, card) end
  finish(panel)
end

local function begin(panel, queue)
  current = {panel = panel, queue = queue, finished = false}
  onTap(panel, "reveal/btnNext", function() presentNext(panel) end)
  onTap(panel, "btnSkip", function() finish(panel) end)
  onTap(panel, "finish/btnOK", function() panel:Close() end)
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
  local new = {}
  for _, entry in ipairs(panel._itemList.LotteryDatas) do
    if entry.NewFlag then new[entry.ItemID] = true end
  end
  local queue = {}
  for _, card in ipairs(panel.cardConfigList) do
    if not panel.isTen or new[card.CardId] or card.Rarity >= PRESENTED_RARITY then table.insert(queue, card) end
  end
  begin(panel, queue)
end

--- A card gained outside a draw.
function LotteryAnimation.startPlayNewCard(panel)
  begin(panel, {panel.card})
end

--- A card tapped in the grid: presented again, and the next tap returns to the grid.
function LotteryAnimation.showCardProp(card)
  if not (current and isAlive(current.panel) and card) then return end
  present(current.panel, card)
end

function LotteryAnimation.close(panel)
  if current and current.panel == panel then current = nil end
end

return LotteryAnimation
