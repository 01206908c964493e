// Word on the screen while a long operation works: the screen otherwise
// reaches the terminal only when a key is awaited, so during a pass over
// every record of a big file the answered question would stay on screen
// with nothing saying what happens. A box with a short message is shown at
// once; once the work has lasted a second, a count of what is done is
// brought up to date a few times a second. The box closes with the object.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvar {

class Host;

// Work over fewer records than this is over before a message could be
// read, and goes without one.
inline constexpr long kWorkMessageFrom = 1000;
// The count appears once the work has lasted this long, and changes at
// most this often.
inline constexpr std::chrono::milliseconds kWorkCountAfter{1000};
inline constexpr std::chrono::milliseconds kWorkCountEvery{250};

class WorkMessage {
 public:
  // `message` ("Writing the day file WEEK1.FB ...", at most 50
  // characters) for work over `total` records, counted as `unit`
  // ("  12000 of 32767 sheets"). Shows the box when the work is big enough.
  WorkMessage(Host& host, std::string_view message, long total, std::string_view unit);
  ~WorkMessage() { Close(); }
  WorkMessage(const WorkMessage&) = delete;
  WorkMessage& operator=(const WorkMessage&) = delete;

  // `done` of the records are done. Cheap enough for every record: the
  // clock is read only every few hundred records.
  void Progress(long done) {
    if (open_ && done >= nextClockCheck_) ShowCountWhenDue(done);
  }
  // Closes the box now (before a box that reports a problem, say).
  void Close();

  bool IsShown() const { return open_; }

 private:
  void ShowCountWhenDue(long done);

  Host& host_;
  long total_;
  std::string unit_;
  bool open_ = false;
  long nextClockCheck_ = 0;
  std::chrono::steady_clock::time_point countDue_;
};

}  // namespace tolvar
