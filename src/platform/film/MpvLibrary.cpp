#include "platform/film/MpvLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

constexpr const char* libraryName = "libmpv.so.2";

std::optional<MpvLibrary> load() {
    // Never closed: its codecs leave threads and exit handlers behind.
    void* library = nullptr;
    auto code = Memory::MappedFiles::mappedBy(
        [&library] { library = dlopen(libraryName, RTLD_LAZY | RTLD_LOCAL); });
    if (!library) return std::nullopt;
    // Binding them read the tables of the library and of each that it needs, some MiB that are
    // not read again.
    code.handBack();

    const auto find = [library]<class Call>(Call& call, const char* name) {
        call = reinterpret_cast<Call>(dlsym(library, name));
        return call != nullptr;
    };
    MpvLibrary mpv{.code = std::move(code)};
    const bool complete =
        find(mpv.create, "mpv_create") && find(mpv.initialize, "mpv_initialize") &&
        find(mpv.destroy, "mpv_terminate_destroy") &&
        find(mpv.setOption, "mpv_set_option_string") && find(mpv.command, "mpv_command_async") &&
        find(mpv.observe, "mpv_observe_property") && find(mpv.waitEvent, "mpv_wait_event") &&
        find(mpv.requestLog, "mpv_request_log_messages") &&
        find(mpv.errorText, "mpv_error_string") &&
        find(mpv.createRenderer, "mpv_render_context_create") &&
        find(mpv.updateRenderer, "mpv_render_context_update") &&
        find(mpv.render, "mpv_render_context_render") &&
        find(mpv.freeRenderer, "mpv_render_context_free");
    return complete ? std::optional(mpv) : std::nullopt;
}

}  // namespace

const MpvLibrary* MpvLibrary::get() {
    static const auto library = load();
    if (!library) Log::warning("cannot load {}: install it to play songs and videos", libraryName);
    return library ? &*library : nullptr;
}

}  // namespace Nimbrook
