#pragma once

#include "pack/node.h"

namespace pack {

/// Has the labels of an expanded template localised when it is instantiated: each one whose text is a "_txt_" key is
/// marked with that key, and `root` gets the component that applies the marks.
void BindLabels(Node& root);

}  // namespace pack
