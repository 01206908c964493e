// What the fuzz targets share: a check that stops the run loudly, bytes as
// a string, and key presses made from bytes for the scripted keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "screen/input.hpp"
#include "screen/keys.hpp"
#include "pool/program.hpp"
#include "support/scripted_backend.hpp"

// A failed check aborts, so libFuzzer keeps the input that broke it. Not
// assert(): it must hold in every build type.
#define FUZZ_CHECK(condition)                                                              \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                        \
    }                                                                                      \
  } while (0)

namespace tolvar::fuzz {

// A run over no folder, for the targets that read only keys: making and
// removing a temporary folder would cost more than the keys themselves.
struct KeyboardRun {
  KeyboardRun() { Keys.KeepScreens(false); }
  test::ScriptedBackend Keys;
  Program Run{Keys, {}};
};

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Key presses as the keyboard delivers them: a 0 byte followed by a byte is
// the extended key of that scan code, any other byte the key of that
// character code. A 0 at the very end is a lone extended key of scan code 0.
inline std::vector<KeyEvent> KeysFromBytes(const std::uint8_t* data, std::size_t size) {
  std::vector<KeyEvent> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      keys.push_back(KeyEvent::Scan(i + 1 < size ? data[++i] : 0));
    } else {
      keys.push_back(KeyEvent::Char(data[i]));
    }
  }
  return keys;
}

inline void AddKeys(test::ScriptedBackend& backend, const std::vector<KeyEvent>& keys) {
  for (const KeyEvent& k : keys) {
    if (k.Extended) backend.Scan(k.Code);
    else backend.Char(k.Code);
  }
}

// One line as the line input builds it from key presses, for comparing
// with what it returns: Enter ends it, Backspace and Delete (127) take the
// last character back, Escape clears it, a character from the blank up is
// added while the line has room, everything else is ignored. `echoed` tells
// whether a key changed what the line shows.
struct TypedLine {
  std::string Text;
  bool Ended = false;
  bool Echoed = false;
  std::size_t KeysUsed = 0;
};

inline TypedLine TypeLine(const std::vector<KeyEvent>& keys, std::size_t from) {
  TypedLine line;
  for (std::size_t i = from; i < keys.size(); ++i) {
    const KeyEvent k = keys[i];
    ++line.KeysUsed;
    if (k.Extended) continue;
    if (k.Code == key::Enter) {
      line.Ended = true;
      break;
    }
    if (k.Code == key::Backspace || k.Code == 127) {
      if (!line.Text.empty()) line.Text.pop_back();
    } else if (k.Code == key::Escape) {
      line.Text.clear();
    } else if (k.Code >= 32 && line.Text.size() < kMaxLineLength) {
      line.Text.push_back(static_cast<char>(k.Code));
    } else {
      continue;
    }
    line.Echoed = true;
  }
  return line;
}

}  // namespace tolvar::fuzz
