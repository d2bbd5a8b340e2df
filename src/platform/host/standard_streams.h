#pragma once

namespace Kolvane {

// Makes the standard input, output and error safe to use for as long as the program runs, however it was started.
// One that was closed at launch is opened on /dev/null, so that no file or connection opened later takes its number
// and receives what was meant for the terminal. A write to a pipe or a socket that nobody reads any more (a launcher
// that has closed, a display that is gone) fails instead of ending the program, which would end it before it saves.
// Where /dev/null cannot be opened (a container or a chroot without it), throws an Error that names the descriptor
// closed, since the game must not start with a number that its own files would take. Called first thing in main.
void SecureStandardStreams();

}  // namespace Kolvane
