// Runs one fuzz input: Tavrix's own exceptions are expected outcomes, anything else is a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/Exceptions.h"

namespace tavrix::fuzz {

template <typename Body> void Guarded(Body&& body) {
    try {
        body();
    } catch (const tavrix::Exception&) {
        // A refusal with one of Tavrix's messages: the expected outcome of bad input.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "foreign exception: %s\n", e.what());
        std::abort();
    }
}

} // namespace tavrix::fuzz
