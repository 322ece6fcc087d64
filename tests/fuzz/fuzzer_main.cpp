// libFuzzer entry; VM_FUZZ_ENTRY names the target function.
#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::VM_FUZZ_ENTRY(data, size); }
