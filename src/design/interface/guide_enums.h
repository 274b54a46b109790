/*
 * Gives names to the numbers in the tutorial tables, whose cells are cast straight to these enums.
 */
#pragma once

namespace vorda {

/// The vocabulary that the tutorial's tables share with the tutorial itself.
struct GuideEnums {
  // The position fixes the number, so a cell of 3 means `StageID`; inserting a name in the middle
  // would shift the later ones.
  enum class StartCondition { None, MainStoryID, BigStepID, StageID, PlayerLevel, FunctionIDOpen };

  enum class EndCondition { SubStepOver, MainStoryID, BigStepID, ProtocolID, ServerNtfID, StageID, PlayerLevel };

  enum class TriggerType {
    NewPanel = 1,
    StageID,
    MainNPCLoaded,
    StoryID,
    Now,
    NowOrNewPanel,
    NowAndNoBlock,
    InitOver,
    InitTaskFinish,
    FunctionIDOpen,
    HonjinAreaLoadOver,
    StepLoop,
  };

  /// Bits.
  enum class OperateType {
    // The values add up: 5 is `Save` with `SkipIfBack`.
    Save = 1,
    SkipIfBreak = 2,
    SkipIfBack = 4,
    BackIfBreakHere = 8,
    BackStopHere = 16,
    IgnoreClickException = 32,
  };

  enum class SaveCondition { None, Story, Stage, Manual, ProtocolID, ServerNtfID };
};

}  // namespace vorda
