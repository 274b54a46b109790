-- Modifiers that the scripts give a card or a hero as their data is loaded, beside those of the tables. A patch can
-- replace these functions; the sample cards and heroes take none.
local modifier = {}

function modifier.load_card_modifiers(card) end

function modifier.load_hero_modifiers(hero) end

return modifier
