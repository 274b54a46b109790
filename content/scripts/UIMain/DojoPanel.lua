-- The window over the dojo.
require("Utils/zoneWindow").install(self)
-- TODO(DojoMgr): the training slots, their heroines and the journal button; until then the dojo is only a place to walk.
