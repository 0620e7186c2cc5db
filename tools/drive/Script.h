// The command language of `drive`; docs/drive.md lists it.
#pragma once

#include <iosfwd>

namespace Nimbrook {

class Remote;

// Runs one command a line until `quit` or the end, and gives the exit status. The first command
// that fails is reported on `errors` with its line number.
int runScript(Remote& app, std::istream& script, std::ostream& answers, std::ostream& errors);

}  // namespace Nimbrook
