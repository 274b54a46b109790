#include "design/framework/table/row_dictionary.h"

#include "engine/object/log.h"

namespace vorda {

void ReportMissingDictionary() { Log::Error("please call InitDataDic function firstly"); }

template class RowDictionary<int>;
template class RowDictionary<std::string>;
template class RowDictionary<PairKey<int, int>>;

}  // namespace vorda
