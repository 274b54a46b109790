#include "battle/units/choose_option.h"

namespace vorda {

void ChooseOption::OnAfterLoad() { exprCondition = ExpressionValue(condition); }

}  // namespace vorda
