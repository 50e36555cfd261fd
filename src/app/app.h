// Starts the viewer's window and runs it until it closes.
#pragma once

namespace velo::app {

// The whole command line goes to QApplication first, which takes its own
// options (-platform, -style, ...); what remains is parsed again: an option
// neither Qt nor the viewer knows ends the program with status 2, a file
// named there is loaded as Open loads a slot.
int RunWindow(int argc, char** argv);

}  // namespace velo::app
