/*
 * Chooses the log reader by build type, then runs the window on the scene table until it returns
 * the exit code.
 */
#include "app/SceneTable.h"
#include "platform/base/Log.h"
#include "platform/engine/Window.h"

int main() {
#ifdef NDEBUG
    constexpr bool released = true;
#else
    constexpr bool released = false;
#endif
    Nimbrook::Log::setReader(Nimbrook::Log::readerOfThisRun(released));
    return Nimbrook::runInWindow("Nimbrook", "cast/icon", Nimbrook::sceneTable());
}
