/*
 * Holds one empty test that passes whenever the test program builds.
 */
#include <gtest/gtest.h>
TEST(Ui, Builds) {}
