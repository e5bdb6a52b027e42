// fuzz_input.h: reads a fuzzer's bytes as the choices of a session.
#pragma once

#include "host_api.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// Sampled dumps are kept to this many samples in every target (see keep_samples_few).
const long MAX_SAMPLES = 4096;

struct FuzzInput {
    const uint8_t *data;
    size_t size;
    size_t pos = 0;

    bool done() const { return pos >= size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    // Two bytes, high first (the operands of one expression are read in no fixed order).
    uint16_t word()
    {
        uint16_t high = byte();
        return (uint16_t)(high << 8 | byte());
    }
    // A number a patcher might send, biased toward the interesting ones.
    double number()
    {
        switch (byte() % 12) {
        case 0: return 0.0;
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return std::numeric_limits<double>::quiet_NaN();
        case 4: return 1e300;
        case 5: return -1e-300;
        case 6: return (double)(int8_t)byte();
        case 7: return (double)(int16_t)word() * 0.1;
        default: return ((double)word() / 65535.0) * 1200.0 - 100.0;
        }
    }
    void atom(t_atom *a)
    {
        static const char *const words[] = { "l", "b0", "b1", "foo", "", "fix", "clear",
                                             "list", "x y", "A" };
        switch (byte() % 4) {
        case 0: atom_setlong(a, (t_atom_long)(int8_t)byte()); break;
        case 1: {
            uint32_t high = byte(), mid = byte();
            atom_setlong(a, (t_atom_long)(int32_t)(high << 24 | mid << 16 | byte()));
            break;
        }
        case 2: atom_setfloat(a, number()); break;
        default: atom_setsym(a, gensym(words[byte() % (sizeof(words) / sizeof(words[0]))])); break;
        }
    }
};
