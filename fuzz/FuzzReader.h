// The fuzz input read as a stream of big-endian unsigned numbers.
#pragma once

#include <cstddef>
#include <cstdint>

// Reads bytes as they come, zero past the end.
struct Reader {
    const std::uint8_t* Data;
    std::size_t Size;
    std::uint64_t Take(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = value << 8 | (Size > 0 ? *Data : 0u);
            if (Size > 0) ++Data, --Size;
        }
        return value;
    }
};
