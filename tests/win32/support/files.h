// Files and folders for the Win32 tests: the temporary folder, and a tree
// removed with all that is in it.
#pragma once

#include <string>

namespace tempovex::testing {

// The system's temporary folder, ending in a backslash.
std::wstring TemporaryFolder();
// Removes a file, or a folder and everything in it; nothing where there is
// nothing.
void RemoveTree(const std::wstring& path);

}  // namespace tempovex::testing
