// Where the program's shipped data (the college team list) is found: the
// installed data folder beside the program, then the user's and the
// system's data folders, and last the source tree, but only for a run from
// the build tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvar {

// The facts the search depends on, gathered by ProgramDataFolders(); given
// directly in tests.
struct DataFolderFacts {
  std::filesystem::path Executable;             // the running program's file
  std::optional<std::string> XdgDataHome;       // $XDG_DATA_HOME
  std::optional<std::string> XdgDataDirs;       // $XDG_DATA_DIRS
  std::optional<std::string> Home;              // $HOME
};

// The build writes this file beside the programs it builds, holding the
// source tree's data folder; an installed program has none beside it.
inline constexpr const char* kBuildTreeMarker = "tolvar-source-data";

// In order: <program's folder>/../share/tolvar, $XDG_DATA_HOME/tolvar
// (~/.local/share/tolvar), each of $XDG_DATA_DIRS (/usr/local/share,
// /usr/share) + /tolvar, then the folder the build tree marker names.
// Relative entries of the variables are ignored, as the XDG rules say.
std::vector<std::filesystem::path> ProgramDataFolders(const DataFolderFacts& facts);
std::vector<std::filesystem::path> ProgramDataFolders();

}  // namespace tolvar
