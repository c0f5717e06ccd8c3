// Every test runs in the floating-point environment that the program sets up at start.

#include <gtest/gtest.h>

#include "numtext/fpenv.h"

namespace {

class FloatingPointEnvironment : public testing::Environment {
public:
    void SetUp() override { fpenv::setUp(); }
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new FloatingPointEnvironment);

}  // namespace
