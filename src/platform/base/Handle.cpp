/*
 * Keeps one table of slot generations for all tracked objects. Each object leases a slot, handles
 * copy that lease, and a handle counts as alive only while its copy matches the table.
 */
#include "platform/base/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nimbrook {
namespace {

// A slot's generation moves on when its target goes, so old leases never match again.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;

}  // namespace

bool detail::Lease::alive() const {
    // Generation 0 marks a lease that was never given, so the default one must not look up slot 0.
    return generation != 0 && generations[slot] == generation;
}

void detail::throwEmptyHandle(const std::type_info& handleType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("an empty ") + (name ? name.get() : "handle") +
                           " was followed: set it in the scene, or test it first");
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    lease_ = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    expireHandles();
}

void Tracked::expireHandles() {
    if (!lease_.alive()) return;
    // After {0, 1} expires, slot 0 is at 2: old handles fail to match, and the slot's next object
    // gets {0, 2}.
    ++generations[lease_.slot];
    freeSlots.push_back(lease_.slot);
    // Clearing the lease makes the destructor's later call do nothing after an early expiry.
    lease_ = {};
}

}  // namespace Nimbrook
