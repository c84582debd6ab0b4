// Fuzz target: any bytes in the save file's place are read to a record or refused with a
// message, within the reader's bounds, never a crash; a record read is brought into the
// stored values' ranges, and stays there.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/SaveFormat.h"
#include "data/StoredRanges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const Save save = nrbf::DecodeSave(std::span(data, size));
    // What was read must write and read back to the same record.
    if (nrbf::DecodeSave(nrbf::EncodeSave(save)) != save) __builtin_trap();
    Save repaired = save;
    stored::RepairSave(repaired);
    if (stored::RepairSave(repaired) != 0) __builtin_trap();
  } catch (const nrbf::FormatError&) {
  }
  return 0;
}
