/*
 * Builds the ordered list of folders to search for the shipped data. The overload without
 * arguments reads the environment and the link to the running program, then hands these facts to
 * the other, which does the work and touches the disk only for the build tree marker. Folders are
 * listed without checking that they exist, and one may appear twice.
 */
#include "screen/data_folders.hpp"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace tolvar {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "tolvar";

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// An empty or relative base adds nothing, so callers pass entries unchecked.
void AddAbsolute(std::vector<fs::path>& folders, std::string_view base) {
  const fs::path path(base);
  if (path.is_absolute()) folders.push_back(path / kProgramFolder);
}

// The source data folder the marker beside the program names; none for an
// installed program.
std::optional<fs::path> BuildTreeDataFolder(const fs::path& executable) {
  std::ifstream marker(executable.parent_path() / kBuildTreeMarker);
  std::string line;
  if (!marker || !std::getline(marker, line) || line.empty()) return std::nullopt;
  const fs::path folder(line);
  if (!folder.is_absolute()) return std::nullopt;
  // Returned as written in the marker, without the program's subfolder added.
  return folder;
}

}  // namespace

std::vector<fs::path> ProgramDataFolders(const DataFolderFacts& facts) {
  std::vector<fs::path> folders;
  if (facts.Executable.is_absolute()) {
    // Two steps up, from file to folder to prefix: /opt/x/bin/prog gives /opt/x/share/tolvar.
    folders.push_back((facts.Executable.parent_path().parent_path() / "share" / kProgramFolder).lexically_normal());
  }
  // An empty variable counts as unset.
  if (facts.XdgDataHome && !facts.XdgDataHome->empty()) {
    AddAbsolute(folders, *facts.XdgDataHome);
  } else if (facts.Home && !facts.Home->empty()) {
    AddAbsolute(folders, (fs::path(*facts.Home) / ".local" / "share").string());
  }
  const std::string dirs =
      facts.XdgDataDirs && !facts.XdgDataDirs->empty() ? *facts.XdgDataDirs : "/usr/local/share:/usr/share";
  // A view into dirs, which must outlive the loop. An empty entry, as in "/a::/b", is dropped by
  // AddAbsolute.
  std::string_view rest = dirs;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    AddAbsolute(folders, rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  if (facts.Executable.is_absolute()) {
    if (std::optional<fs::path> source = BuildTreeDataFolder(facts.Executable)) folders.push_back(*source);
  }
  return folders;
}

std::vector<fs::path> ProgramDataFolders() {
  DataFolderFacts facts;
  std::error_code ec;
  // On failure the path is empty, hence not absolute, and both folders found through the program
  // are skipped; the error code form keeps this from throwing.
  facts.Executable = fs::read_symlink("/proc/self/exe", ec);
  facts.XdgDataHome = Environment("XDG_DATA_HOME");
  facts.XdgDataDirs = Environment("XDG_DATA_DIRS");
  facts.Home = Environment("HOME");
  return ProgramDataFolders(facts);
}

}  // namespace tolvar
