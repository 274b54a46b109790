/*
 * Starts GoogleMock, isolates the tests and returns their joint result.
 */
#include <gmock/gmock.h>

#include "support/isolation.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  test::IsolateTests();
  return RUN_ALL_TESTS();
}
