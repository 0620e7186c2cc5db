// The calls of libmpv that the decoder needs. The library is opened on first use, because linking
// it would slow down every start, and the app must run without it.
#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include "platform/base/Memory.h"

namespace Nimbrook {

struct MpvLibrary {
    // Null, with a log line, where the library is not installed.
    static const MpvLibrary* get();

    decltype(&mpv_create) create;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) destroy;
    decltype(&mpv_set_option_string) setOption;
    decltype(&mpv_command_async) command;
    decltype(&mpv_observe_property) observe;
    decltype(&mpv_wait_event) waitEvent;
    decltype(&mpv_request_log_messages) requestLog;
    decltype(&mpv_error_string) errorText;
    decltype(&mpv_render_context_create) createRenderer;
    decltype(&mpv_render_context_update) updateRenderer;
    decltype(&mpv_render_context_render) render;
    decltype(&mpv_render_context_free) freeRenderer;
    // The library's code and its codecs', tens of MiB that a film reads in.
    Memory::MappedFiles code;
};

}  // namespace Nimbrook
