/*
 * Checks that a handle stays empty once its object is destroyed, and that an event passes over
 * handlers whose owner died while it was being called.
 */
#include "platform/base/Callback.h"

namespace Nimbrook {
namespace {

TEST(Handle, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Handle<Tracked> handle = *first;
    first.reset();
    const Tracked second;
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, std::logic_error);
}

TEST(Event, SkipsHandlersWhoseOwnerWentDuringTheCall) {
    Tracked staying;
    auto leaving = std::make_unique<Tracked>();
    std::string calls;
    Event<> event;
    event.add(staying, [&] {
        calls += "a";
        leaving.reset();
        // Adding during the call must not extend that call, so "late" is missing from calls.
        event.add(staying, [&] { calls += "late"; });
    });
    event.add(*leaving, [&] { calls += "b"; });
    event();
    EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace Nimbrook
