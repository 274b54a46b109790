// Dishes, recipes and cooking trials.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// One owned dish.
struct FoodData {
  int32_t FoodID = 0;  // key of ItemConfig and FoodConfig
  int32_t FoodUID = 0;
  int32_t CondimentID = 0;  // condiment cooked into the dish (key of CondimentConfig)
  int32_t Count = 0;

  WIRE_RECORD;
};

/// One recipe's progress.
struct RecipeData {
  int32_t RecipeID = 0;
  int32_t RecipeLevel = 0;
  int32_t RecipeExp = 0;

  WIRE_RECORD;
};

/// Cooking a recipe.
struct MakeFoodReq {
  int32_t RecipeID = 0;
  int32_t CondimentID = 0;  // condiment chosen (key of CondimentConfig)
  int32_t MakeCount = 0;

  WIRE_RECORD;
};

/// The result of cooking.
struct MakeFoodResult {
  int32_t RecipeID = 0;
  int32_t AddExp = 0;
  std::vector<ItemData> Foods;

  WIRE_RECORD;
};

/// One material put into a trial slot.
struct TryMakeFoodMaterialData {
  int32_t MaterialId = 0;  // material item id (key of FoodTryMaterialConfig)
  int32_t Num = 0;

  WIRE_RECORD;
};

/// A cooking trial.
struct TryMakeFoodData {
  std::vector<TryMakeFoodMaterialData> Materials;  // the materials in slot order

  WIRE_RECORD;
};

/// The result of a cooking trial.
struct TryMakeFoodResultData {
  bool Success = false;
  bool Great = false;
  bool Unlock = false;
  int32_t RecipeID = 0;
  int32_t FoodUID = 0;
  int32_t FoodCount = 0;
  int32_t AddExp = 0;

  WIRE_RECORD;
};

/// A shorter form of the trial result; no message carries it.
struct TryMakeFoodResult {
  int16_t Result = 0;
  int32_t FoodUID = 0;
  int32_t FoodCnt = 0;
  int32_t UnlockRecipeID = 0;
  int32_t AddExp = 0;

  WIRE_RECORD;
};

/// One recorded trial.
struct TryMakeFoodRecordData {
  std::vector<TryMakeFoodMaterialData> Materials;
  int32_t RecipeID = 0;
  int64_t Time = 0;
  bool Great = false;

  WIRE_RECORD;
};

struct TryMakeFoodRecordListData {
  std::vector<TryMakeFoodRecordData> Records;

  WIRE_RECORD;
};

/// A trial record shared by another player.
struct TryMakeFoodRecordShareData {
  TryMakeFoodRecordData Record;
  std::string UserName;  // name of the player who made it

  WIRE_RECORD;
};

struct TryMakeFoodRecordShareListData {
  std::vector<TryMakeFoodRecordShareData> Records;

  WIRE_RECORD;
};

}  // namespace Game
