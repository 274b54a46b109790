-- The window over the bath house.
require("Utils/zoneWindow").install(self)
-- TODO(SpaMgr): the bath's slots, their heroines and the milk; until then the bath house is only a place to walk.
