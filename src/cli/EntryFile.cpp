// Reading the entry text: a directory, a missing or unreadable file is a clear message, never an empty entry.
#include "cli/EntryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace tavrix::cli {

namespace {

std::string ReadProblem(const std::string& path, const std::string& reason) {
    const std::string name = path == "-" ? std::string("стандартный ввод") : "«" + path + "»";
    return "tavrix-cli: не удаётся прочитать " + name + ": " + reason;
}

// Reads `file` to its end or to `limit` bytes; false, with errno set by the C
// library, on a read error.
bool ReadStream(std::FILE* file, std::string& text, std::size_t limit) {
    char buffer[1 << 16];
    while (text.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - text.size());
        const std::size_t got = std::fread(buffer, 1, want, file);
        text.append(buffer, got);
        if (got < want) return std::ferror(file) == 0;
    }
    return true;
}

} // namespace

std::string StreamErrorReason(int error) {
    switch (error) {
    case EISDIR:
        return "это каталог";
    case ENOENT:
        return "нет такого файла";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case ENOSPC:
        return "нет места на устройстве";
    case EBADF:
        return "поток закрыт";
    case EPIPE:
        return "канал закрыт";
    default:
        return "ошибка ввода-вывода (код " + std::to_string(error) + ")";
    }
}

bool ReadEntryFile(const std::string& path, std::string& text, std::string& problem, std::size_t limit) {
    errno = 0;
    if (path == "-") {
        // Standard input may be a directory too (`< /tmp`): its read fails with EISDIR.
        if (ReadStream(stdin, text, limit)) return true;
        problem = ReadProblem(path, StreamErrorReason(errno));
        return false;
    }
    // Some systems open a directory for reading and fail only on the first
    // read, others refuse to open it: either way the user learns it is one.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        problem = ReadProblem(path, StreamErrorReason(EISDIR));
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (file == nullptr || !ReadStream(file.get(), text, limit)) {
        problem = ReadProblem(path, StreamErrorReason(errno));
        return false;
    }
    return true;
}

} // namespace tavrix::cli
