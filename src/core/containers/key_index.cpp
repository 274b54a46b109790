/*
 * Compiles the `KeyIndex` instantiations that the header declares `extern`; each needs its match
 * here.
 */
#include "core/containers/key_index.h"

namespace vorda {

template class KeyIndex<int>;
template class KeyIndex<std::string>;
template class KeyIndex<PairKey<int, int>>;

}  // namespace vorda
