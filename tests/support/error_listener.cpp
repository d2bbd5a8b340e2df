#include <gtest/gtest.h>

#include "playtest/error_watch.h"

namespace Kolvane {
namespace {

// Fails any test, whatever its fixture, that logs an error which it did not name with ExpectError.
class ErrorListener final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ErrorWatch::Start(); }

  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& problem : ErrorWatch::Problems()) ADD_FAILURE() << problem;
  }
};

const bool kInstalled = (testing::UnitTest::GetInstance()->listeners().Append(new ErrorListener), true);

}  // namespace
}  // namespace Kolvane
