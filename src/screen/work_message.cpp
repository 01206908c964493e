#include "screen/work_message.hpp"

#include "screen/format.hpp"
#include "screen/host.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

// The box: centred under the title, wide enough for a day file's name.
constexpr int kBoxX = 12, kBoxY = 10, kBoxWidth = 56, kBoxHeight = 6;
// Records between two readings of the clock.
constexpr long kClockCheckEvery = 256;

}  // namespace

WorkMessage::WorkMessage(Host& host, std::string_view message, long total, std::string_view unit)
    : host_(host), total_(total), unit_(unit) {
  if (total < kWorkMessageFrom) return;
  OpenPopup(host_, kBoxX, kBoxY, kBoxWidth, kBoxHeight);
  WriteAt(host_, 4, 3, message);
  open_ = true;
  countDue_ = host_.Clock() + kWorkCountAfter;
  nextClockCheck_ = kClockCheckEvery;
  host_.ShowScreen();
}

void WorkMessage::ShowCountWhenDue(long done) {
  nextClockCheck_ = done + kClockCheckEvery;
  const auto now = host_.Clock();
  if (now < countDue_) return;
  countDue_ = now + kWorkCountEvery;
  WriteAt(host_, 4, 4, RightAlign(done, 6) + " of " + std::to_string(total_) + " " + unit_);
  host_.ShowScreen();
}

void WorkMessage::Close() {
  if (!open_) return;
  open_ = false;
  ClosePopup(host_);
}

}  // namespace tolvar
