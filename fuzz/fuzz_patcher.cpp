// fuzz_patcher: the patcher file loader with arbitrary text; what it makes is painted and saved.
#include "host.h"
#include "runtime.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runtime::init(QURVEL_ENTRY_POINT);
    runtime::reset();
    std::string why;
    runtime::patcher_load_text(std::string((const char *)data, size), why);
    runtime::after_step();
    runtime::reset();
    return 0;
}
