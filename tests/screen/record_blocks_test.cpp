// Reading a record file in blocks: whole records only, from the record
// asked for, every record once, in order, across many blocks.
#include <gtest/gtest.h>

#include <string>

#include "screen/record_blocks.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::TestProgram;

// Records of `size` bytes, record i filled with the byte i % 251, then a
// partial record of `tail` bytes.
std::string Records(std::size_t size, long count, std::size_t tail) {
  std::string bytes;
  for (long i = 0; i < count; ++i) bytes.append(size, static_cast<char>(i % 251));
  bytes.append(tail, 'x');
  return bytes;
}

struct BlockCase {
  std::size_t RecordSize;
  long Count;
  std::size_t Tail;
  long First;
};

class RecordBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(RecordBlocks, EveryWholeRecordFromTheFirstAskedOnceInOrder) {
  const BlockCase c = GetParam();
  TestProgram t;
  t.WriteFile("DATA.FB", Records(c.RecordSize, c.Count, c.Tail));
  RecordBlockReader reader;
  ASSERT_TRUE(reader.Open(t.Dir / "DATA.FB", c.RecordSize, c.First)) << reader.LastError();
  long expected = c.First;
  int blocks = 0;
  for (auto block = reader.Next(); !block.empty(); block = reader.Next(), ++blocks) {
    ASSERT_EQ(block.size() % c.RecordSize, 0u);
    EXPECT_EQ(reader.BlockStart(), expected);
    for (std::size_t at = 0; at < block.size(); at += c.RecordSize, ++expected) {
      ASSERT_EQ(block[at], static_cast<unsigned char>(expected % 251)) << "record " << expected;
      ASSERT_EQ(block[at + c.RecordSize - 1], static_cast<unsigned char>(expected % 251));
      block[at] = 0xEE;  // the block is the reader's own: the file keeps its bytes
    }
  }
  EXPECT_FALSE(reader.Failed()) << reader.LastError();
  EXPECT_EQ(expected, std::max(c.Count, c.First));
  EXPECT_EQ(t.FileBytes("DATA.FB"), Records(c.RecordSize, c.Count, c.Tail));
  if (c.Count * static_cast<long>(c.RecordSize) > 200 * 1024) {
    EXPECT_GT(blocks, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, RecordBlocks,
                         testing::Values(BlockCase{2023, 300, 0, 1},     // a big day file, sheets only
                                         BlockCase{2023, 300, 1000, 0},  // a partial record at the end
                                         BlockCase{116, 5000, 5, 0},     // small records, many a block
                                         BlockCase{2023, 1, 0, 1},       // the blank alone: no sheets
                                         BlockCase{2023, 0, 0, 0},       // an empty file
                                         BlockCase{70000, 3, 0, 0}));    // a record above a block

TEST(RecordBlocksOpen, AMissingFileIsNamedInTheError) {
  TestProgram t;
  RecordBlockReader reader;
  EXPECT_FALSE(reader.Open(t.Dir / "NONE.FB", 2023, 1));
  EXPECT_NE(reader.LastError().find("NONE.FB"), std::string::npos);
  EXPECT_TRUE(reader.Next().empty());
}

}  // namespace
}  // namespace tolvar
