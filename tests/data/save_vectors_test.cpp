// The save format against streams written by .NET's BinaryFormatter: each one reads to the
// values stored beside it, and the writer gives three of them back byte for byte.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/SaveFormat.h"

namespace {

const char* const kVectors[] = {
    "new_save",         "progress_save", "progress_save_other_library", "progress_save_long_library",
    "empty_lists",      "timer_full",    "shared_entry",                "long_lists",
};

std::string VectorName(const ::testing::TestParamInfo<const char*>& info) { return info.param; }

class SaveVectorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveVectorTest, ReadsToStoredValues) {
  const std::string name = GetParam();
  const Save expected = SaveFromJson(ReadFile(VectorPath(name + ".json")));
  const Save read = nrbf::DecodeSave(ReadVector(name + ".dat"));
  EXPECT_EQ(read, expected);
  // What we write of it reads back the same.
  EXPECT_EQ(nrbf::DecodeSave(nrbf::EncodeSave(read)), expected);
}

INSTANTIATE_TEST_SUITE_P(AllVectors, SaveVectorTest, ::testing::ValuesIn(kVectors), VectorName);

class SaveWriterVectorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveWriterVectorTest, WritesTheSameBytes) {
  const std::string name = GetParam();
  const Save values = SaveFromJson(ReadFile(VectorPath(name + ".json")));
  const std::vector<std::uint8_t> expected = ReadVector(name + ".dat");
  const std::vector<std::uint8_t> written = nrbf::EncodeSave(values);
  ASSERT_EQ(written.size(), expected.size());
  const auto [w, e] = std::mismatch(written.begin(), written.end(), expected.begin());
  EXPECT_EQ(w, written.end()) << "first difference at byte " << (w - written.begin());
}

INSTANTIATE_TEST_SUITE_P(BinaryFormatterShapes, SaveWriterVectorTest,
                         ::testing::Values("new_save", "progress_save", "empty_lists", "timer_full", "long_lists"),
                         VectorName);

}  // namespace
