// Starts the viewer's window and runs it until it closes.
#pragma once

namespace velo::app {

// The whole command line goes to QApplication first, which takes its own
// options (-platform, -style, ...); what remains is parsed again: an option
// neither Qt nor the viewer knows ends the program with status 2, a file
// named there (the file system's bytes as given) is loaded as Open loads a
// slot. Returns 2 with a message when there is no display, and 128 + the
// signal's number when SIGTERM, SIGINT or SIGHUP ended the window (the width
// file is written, the farewell left out).
int RunWindow(int argc, char** argv);

}  // namespace velo::app
