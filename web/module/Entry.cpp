// The one function the WebAssembly module exports to the page: a request as a
// JSON object in, the answer as JSON out (shell/PageProtocol.h says which).
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/PageProtocol.h"

extern "C" {

// Answers the request of `size` bytes at `request` (UTF-8 JSON). The answer is
// NUL-terminated (JSON escapes every NUL inside its strings) and valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* tavrix_request(const char* request, std::size_t size) {
    static tavrix::PageSession session;
    static std::string answer;
    try {
        answer = session.Respond(std::string_view(request, size));
    } catch (...) {
        // Not even the answer could be made: no exception may reach the page.
        return "{\"error\":\"out of memory\"}";
    }
    return answer.c_str();
}

} // extern "C"
