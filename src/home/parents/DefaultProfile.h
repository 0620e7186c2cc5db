// The profile that a first visit to a section leaves behind when no child has made one: profile 1,
// a boy with the default look. Without a profile, back does nothing, so every way into a section
// other than the avatars' has to make sure there is one.
#pragma once

namespace Nimbrook {

// Does nothing while any profile exists.
void createDefaultProfile();

}  // namespace Nimbrook
