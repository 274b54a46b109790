-- The window over the smithy.
require("Utils/zoneWindow").install(self)
