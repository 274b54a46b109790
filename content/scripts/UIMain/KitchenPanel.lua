-- The window over the kitchen.
require("Utils/zoneWindow").install(self)
