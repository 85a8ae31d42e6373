// The memory floor of a command's output: reads its standard input and keeps
// every byte in memory until it ends.
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int main() {
    std::string text;
    struct stat info {};
    if (fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode)) text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0) return 1;
        if (got == 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    // Every byte is read back, so the whole text stays resident.
    unsigned sum = 0;
    for (const char c : text)
        sum += static_cast<unsigned char>(c);
    std::printf("%zu bytes, checksum %u\n", text.size(), sum);
    return 0;
}
