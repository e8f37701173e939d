#pragma once

namespace varrowby {

// Lets the program hold as many files open as the system allows the user: a
// horizontal join reads all its large inputs side by side.
void raiseOpenFileLimit();
// How many files the program may hold open at once.
int openFileLimit();
// How many files the program holds open now.
int openFileCount();

}  // namespace varrowby
