// All core events, with the recorder that takes them.
#pragma once

#include "battle/record/block_events.h"
#include "battle/record/checkpoint_events.h"
#include "battle/record/festra_core_env.h"
#include "battle/record/registration_events.h"
#include "battle/record/value_events.h"
