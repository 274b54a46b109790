#include "devtools/test_a.h"

#include "design/shop/store_config.h"
#include "engine/object/log.h"

namespace vorda {
namespace {

constexpr int kShop = 1;
constexpr int kSubShop = 101;

}  // namespace

// Each line is followed at once by the object's text, its instance number.
TestA::TestA() { Log::Info("++++++++++++++TestA open{}", InstanceId()); }

TestA::~TestA() { Log::Info("--------------TestA close{}", InstanceId()); }

void TestA::OnReady() {
  CBBridgePanelBase::OnReady();
  std::optional<std::vector<int>> currencies;
  srvItems->SetData(StoreConfig::_()->GetItems(kShop, kSubShop, currencies), 0);
}

TestB::TestB() {
  Log::Info("++++++++++++++TestB open{}", InstanceId());
  p = this;
}

TestB::~TestB() { Log::Info("--------------TestB close{}", InstanceId()); }

}  // namespace vorda
