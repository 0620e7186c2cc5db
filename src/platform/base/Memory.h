// The process's memory as the system sees it.
#pragma once

namespace Nimbrook::Memory {

// Hands the pages of freed blocks back to the system, from the heaps of every thread. The C library
// keeps them for later blocks otherwise, so that what a scene or a film let go of stays resident.
// Takes a few milliseconds: call it when much has just been freed.
void giveFreedBack();

// In bytes, of memory that is not a file's.
double residentAnonymousBytes();

}  // namespace Nimbrook::Memory
