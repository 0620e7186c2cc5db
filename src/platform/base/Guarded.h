// The frame loop calls game code through this, so that one failed step never ends the app.
#pragma once

#include <exception>

#include "platform/base/Log.h"

namespace Nimbrook {

// False if the call threw, which is logged as a defect.
template <class Call>
bool guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        Log::defect("{}", failure.what());
        return false;
    }
}

}  // namespace Nimbrook
